#pragma once

#include <optional>

#include "engine/resources/Asset.h"

namespace orehold {

class AudioMixer;

/// One group of a mixer, or none.
class AudioMixerGroup {
 public:
  AudioMixerGroup() = default;
  AudioMixerGroup(Handle<AudioMixer> mixer, std::size_t index) : mixer(mixer), index(index) {}

  /// Content names a group of the game's mixer as FindMatchingGroups takes it.
  static AudioMixerGroup FromData(const Data& data);
  Data ToData() const;

  explicit operator bool() const { return static_cast<bool>(mixer); }
  /// As in "Master/Background".
  const std::string& Path() const;
  /// What its own level and those of the groups above it multiply a sound by.
  float Gain() const;

 private:
  Handle<AudioMixer> mixer;
  std::size_t index = 0;
};

/// A tree of groups that sounds play into. Each has a level in decibels, which it may expose as a named parameter.
class AudioMixer : public Asset {
 public:
  static constexpr std::string_view kGameMixerPath = "AudioMixer/M_O_AudioMixer";

  static void Describe(TypeBuilder<AudioMixer>& type);

  /// The groups whose path holds `subPath`, in written order.
  std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view subPath);
  /// Where a source that names no group plays.
  AudioMixerGroup DefaultGroup() { return {this, defaultIndex}; }

  /// False when no group exposes the parameter.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;

 private:
  friend class AudioMixerGroup;

  struct Group {
    static void Describe(TypeBuilder<Group>& type);

    float decibels = 0;
    std::string parameter;
    std::optional<std::size_t> parent;
  };

  void OnLoaded(const Data& document) override;
  std::optional<std::size_t> IndexOf(std::string_view path) const;

  Named<Group> groups;
  std::string defaultGroup;
  std::size_t defaultIndex = 0;
};

}  // namespace orehold
