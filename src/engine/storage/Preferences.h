#pragma once

#include <string>
#include <string_view>

/// Small settings that are kept apart from the save, in preferences.json. A change reaches the disk within a second,
/// and at once when the application pauses or ends. A key that is absent or of another kind reads as the fallback.
namespace orehold::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes any changes now.
void Save();

}  // namespace orehold::Preferences
