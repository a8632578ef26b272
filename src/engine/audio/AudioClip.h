#pragma once

#include <memory>

#include "engine/resources/Asset.h"

namespace orehold {

/// A sound, loaded by a path such as "Audio/Swiping". Its samples stay on disk until the host first plays it.
class AudioClip : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// In seconds.
  float Length() const { return length; }
  const std::string& File() const { return file; }

 private:
  static std::unique_ptr<Object> Load(std::string_view path);

  std::string file;
  float length = 0;
};

}  // namespace orehold
