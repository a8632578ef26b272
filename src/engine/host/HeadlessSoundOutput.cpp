#include "engine/host/HeadlessSoundOutput.h"

#include <algorithm>

namespace orehold {

void HeadlessSoundOutput::Play(VoiceId voice, const std::string& file, float gain, bool loop) {
  if (played.size() == kRemembered) played.pop_front();
  // Cut by hand: a path object would take a copy of the whole name for every sound.
  std::string_view name = file;
  name.remove_prefix(std::min(name.size(), name.find_last_of('/') + 1));
  if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
    name = name.substr(0, dot);
  played.push_back({voice, std::string(name), gain, loop});
}

void HeadlessSoundOutput::SetGain(VoiceId voice, float gain) {
  if (Played* found = Find(voice)) found->gain = gain;
}

void HeadlessSoundOutput::Stop(VoiceId voice) {
  if (Played* found = Find(voice)) found->stopped = true;
}

int HeadlessSoundOutput::TimesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played, name, &Played::name));
}

HeadlessSoundOutput::Played* HeadlessSoundOutput::Find(VoiceId voice) {
  // From the back, because the ids begin again when the game restarts.
  const auto found = std::ranges::find(played.rbegin(), played.rend(), voice, &Played::voice);
  return found == played.rend() ? nullptr : &*found;
}

}  // namespace orehold
