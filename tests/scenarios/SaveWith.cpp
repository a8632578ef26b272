/*
 * Builds a save as a map from key to a ready-made JSON entry, which ToJson joins into one object.
 * The typed setters all end in Raw, and a later call for a key replaces the earlier one, so a test
 * can override any default by naming it again.
 */
#include "scenarios/SaveWith.h"

#include <fmt/format.h>

namespace orehold {

SaveWith::SaveWith() {
  // The fourteen lowest bits set, stored as 16383.
  constexpr int kEveryChapter = 0x3FFF;
  Int("key_story", 1).Int("key_guides", kEveryChapter).Int("key_sign_flag", 1);
  // A save without a last login counts as a new day.
  Text("key_last_login_time", "2027-01-04T08:00:00");
}

SaveWith SaveWith::Nothing() {
  SaveWith save;
  // With no entries left, ToJson returns an empty string; any setter called afterwards makes it a
  // save again.
  save.entries.clear();
  return save;
}

SaveWith& SaveWith::Raw(const std::string& key, const std::string& kind, const std::string& json) {
  entries[key] = fmt::format(R"({{"kind": "{}", "value": {}}})", kind, json);
  return *this;
}

SaveWith& SaveWith::Without(const std::string& key) {
  entries.erase(key);
  return *this;
}

SaveWith& SaveWith::Int(const std::string& key, int value) { return Raw(key, "int", std::to_string(value)); }

SaveWith& SaveWith::Bool(const std::string& key, bool value) { return Raw(key, "bool", value ? "true" : "false"); }

SaveWith& SaveWith::Text(const std::string& key, const std::string& value) {
  // The value goes between the quotes unchanged, so a quote or backslash must come already
  // escaped.
  return Raw(key, "text", fmt::format("\"{}\"", value));
}

SaveWith& SaveWith::Ints(const std::string& key, const std::vector<int>& values) {
  return Raw(key, "int[]", fmt::format("[{}]", fmt::join(values, ", ")));
}

SaveWith& SaveWith::Diamonds(int count) { return Int("key_player_diamond", count); }

SaveWith& SaveWith::Lines(int count, int level) {
  // Lines(2) writes key_summoner_line_1 and key_summoner_line_2, and 2 as both highest levels.
  for (int line = 1; line <= count; ++line) Int(fmt::format("key_summoner_line_{}", line), level);
  return Int("key_highest_unlock_level", count).Int("key_history_highest_unlock_level", count);
}

SaveWith& SaveWith::PlayerLevel(int level) {
  return Int("key_player_level", level).Int("key_player_highest_level", level);
}

SaveWith& SaveWith::Checkpoint(int number) { return Int("key_checkpoint", number); }

std::string SaveWith::ToJson() const {
  std::string json;
  // An empty string marks the first entry, which opens the brace; the others begin with a comma.
  for (const auto& [key, entry] : entries) json += fmt::format("{}\"{}\": {}", json.empty() ? "{" : ",\n", key, entry);
  return json.empty() ? json : json + "}";
}

}  // namespace orehold
