#include "engine/host/HeadlessSoundOutput.h"

#include <algorithm>
#include <filesystem>

namespace orehold {

void HeadlessSoundOutput::Play(VoiceId voice, const std::string& file, float gain, bool loop) {
  if (played.size() == kRemembered) played.pop_front();
  played.push_back({voice, std::filesystem::path(file).stem().string(), gain, loop});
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
