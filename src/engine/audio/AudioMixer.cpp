/*
 * Keeps the mixer's groups as a flat list whose paths describe a tree. Loading turns each path
 * into the index of the group above, and Gain climbs by those indices. An AudioMixerGroup holds
 * just the mixer and an index, so it reads the levels afresh each time and a SetFloat shows in the
 * next Gain.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Resources.h"

namespace orehold {

AudioMixerGroup AudioMixerGroup::FromData(const Data& data) {
  if (data.IsNull()) return {};
  // Part of a path is enough, so "Background" finds "Master/Background". When several match, the
  // first written wins.
  const auto matches = Resources::Load<AudioMixer>(AudioMixer::kGameMixerPath)->FindMatchingGroups(data.AsText());
  if (matches.empty()) data.Expected("a group of the mixer");
  return matches.front();
}

Data AudioMixerGroup::ToData() const { return mixer ? Data::OfText(Path()) : Data(); }

const std::string& AudioMixerGroup::Path() const { return mixer->groups.at(index).first; }

float AudioMixerGroup::Gain() const {
  if (!mixer) return 1;
  float decibels = 0;
  for (std::optional at = index; at;) {
    // Adding decibels multiplies the factors: -6 under a parent of -14 makes -20, a gain of 0.1.
    const AudioMixer::Group& group = mixer->groups.at(*at).second;
    decibels += group.decibels;
    at = group.parent;
  }
  return std::pow(10.0f, decibels / 20);
}

OREHOLD_TYPE(AudioMixer, Asset);

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Field("groups", &AudioMixer::groups).Field("defaultGroup", &AudioMixer::defaultGroup);
}

void AudioMixer::Group::Describe(TypeBuilder<Group>& type) {
  type.Field("decibels", &Group::decibels).Field("parameter", &Group::parameter);
}

void AudioMixer::OnLoaded(const Data& document) {
  for (auto& [path, group] : groups) {
    // "Master/Music/Boss" belongs under "Master/Music", and a path without a slash is a root. The
    // parent may be written later in the list. Its path is always shorter, so the climb in Gain
    // cannot go round in a circle.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) continue;
    group.parent = IndexOf(std::string_view(path).substr(0, slash));
    if (!group.parent) document.At("groups").At(path).Fail("the group above '" + path + "' is missing");
  }
  const std::optional<std::size_t> found = IndexOf(defaultGroup);
  if (!found) document.At("defaultGroup").Expected("the path of a group");
  defaultIndex = *found;
}

std::optional<std::size_t> AudioMixer::IndexOf(std::string_view path) const {
  const auto found = std::ranges::find(groups, path, &Named<Group>::value_type::first);
  return found == groups.end() ? std::nullopt : std::optional<std::size_t>(found - groups.begin());
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view subPath) {
  std::vector<AudioMixerGroup> matches;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].first.find(subPath) != std::string::npos) matches.emplace_back(this, i);
  }
  return matches;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  // GetFloat also turns down an empty name, which would otherwise match all the groups that expose
  // no parameter.
  if (!GetFloat(parameter)) return false;
  for (auto& [path, group] : groups) {
    // Groups that share a parameter change together, and GetFloat answers with the first of them.
    if (group.parameter == parameter) group.decibels = decibels;
  }
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  for (const auto& [path, group] : groups) {
    if (!parameter.empty() && group.parameter == parameter) return group.decibels;
  }
  return std::nullopt;
}

}  // namespace orehold
