#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace orehold {

/// The name of a saved value, hashed when it is made: a constant's by the compiler. It may be a stem with an id or a
/// text behind it, and refers to those texts instead of joining them.
class KeyName {
 public:
  constexpr KeyName(std::string_view name) : stem(name), hash(Mix(kHashSeed, name)) {}
  constexpr KeyName(const char* name) : KeyName(std::string_view(name)) {}
  KeyName(const std::string& name) : KeyName(std::string_view(name)) {}

  KeyName(const KeyName& prefix, std::string_view tail) : stem(prefix.stem), tail(tail), hash(Mix(prefix.hash, tail)) {}
  KeyName(const KeyName& prefix, int id) : stem(prefix.stem) {
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), id).ptr;
    digitCount = static_cast<std::uint8_t>(end - digits.data());
    hash = Mix(prefix.hash, Tail());
  }

  constexpr std::uint64_t Hash() const { return hash; }
  constexpr std::string_view Stem() const { return stem; }
  std::string ToString() const { return std::string(stem).append(Tail()); }
  bool Spells(std::string_view name) const { return name.starts_with(stem) && name.substr(stem.size()) == Tail(); }

 private:
  static constexpr std::uint64_t kHashSeed = 0xCBF29CE484222325;

  static constexpr std::uint64_t Mix(std::uint64_t hash, std::string_view text) {
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    return hash;
  }

  std::string_view Tail() const { return digitCount ? std::string_view(digits.data(), digitCount) : tail; }

  std::string_view stem, tail;
  std::array<char, 11> digits{};
  std::uint8_t digitCount = 0;
  std::uint64_t hash = 0;
};

/// One saved value: its name, its type, and what it reads as until it is first stored.
template <class T, class Fallback = T>
struct SaveKey {
  KeyName name;
  Fallback fallback{};
};

/// Saved values that differ by what follows their prefix: `key_summoner_line[3]`.
template <class T, class Id = int>
struct SaveKeyFamily {
  SaveKey<T> operator[](Id id) const { return {{prefix, id}, fallback}; }

  KeyName prefix;
  T fallback{};
};

}  // namespace orehold
