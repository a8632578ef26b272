#pragma once

#include "engine/storage/SaveKind.h"

namespace orehold {

/// Who is playing, as far as the playtime limiter cares.
enum class Role { None = 0, Adult = 1, Child = 2 };

template <>
struct SaveKind<Role> {
  static std::string Name() { return "Role"; }
  static void Write(std::string& json, Role role) { SaveKind<int>::Write(json, static_cast<int>(role)); }
  static bool Read(const Data& data, Role& role) {
    int number = 0;
    if (!SaveKind<int>::Read(data, number)) return false;
    role = static_cast<Role>(number);
    return true;
  }
};

}  // namespace orehold
