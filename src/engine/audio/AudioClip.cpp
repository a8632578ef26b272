/*
 * Loads a sound by finding its .wav file and working out its length from the header, without
 * reading the samples.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <fstream>

#include "engine/resources/Resources.h"

namespace orehold {
namespace {

/// Reads only the header, which the sound packer always lays out alike.
float WavSeconds(const std::string& file) {
  constexpr std::size_t kKindAt = 8, kByteRateAt = 28, kDataAt = 36, kDataSizeAt = 40;
  // Starts as zeros, so a file too short to reach the data mark fails the check below.
  std::array<char, 44> bytes{};
  std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
  const std::string_view header(bytes.data(), bytes.size());
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0x10 0x27 0 0 gives 10000. The unsigned cast keeps bytes above
    // 127 from turning negative.
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(header[at + i])} << (8 * i);
    return value;
  };
  if (!header.substr(kKindAt).starts_with("WAVEfmt ") || !header.substr(kDataAt).starts_with("data") ||
      number(kByteRateAt) == 0) {
    throw ContentError(file + ": expected a plain WAV file");
  }
  // 176400 bytes at 88200 a second last 2 seconds.
  return static_cast<float>(number(kDataSizeAt)) / static_cast<float>(number(kByteRateAt));
}

}  // namespace

OREHOLD_TYPE(AudioClip, Asset);

void AudioClip::Describe(TypeBuilder<AudioClip>& type) { type.Loader(&AudioClip::Load); }

std::unique_ptr<Object> AudioClip::Load(std::string_view path) {
  const std::optional<std::string> found = Resources::FindFile(std::string(path) + ".wav");
  // An absent file gives null, while one with an unexpected header throws.
  if (!found) return nullptr;
  auto clip = std::make_unique<AudioClip>();
  clip->file = *found;
  clip->length = WavSeconds(*found);
  return clip;
}

}  // namespace orehold
