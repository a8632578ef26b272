#pragma once

#include <map>
#include <string>
#include <vector>

namespace orehold {

/// The save that a scenario starts from. Unless told otherwise it is that of a player who has seen the story and the
/// tutorial, and has already been in and signed in today.
class SaveWith {
 public:
  SaveWith();
  /// No save file at all.
  static SaveWith Nothing();

  SaveWith& Int(const std::string& key, int value);
  SaveWith& Bool(const std::string& key, bool value);
  SaveWith& Text(const std::string& key, const std::string& value);
  SaveWith& Ints(const std::string& key, const std::vector<int>& values);
  /// `json` is the value as it stands in the file.
  SaveWith& Raw(const std::string& key, const std::string& kind, const std::string& json);
  SaveWith& Without(const std::string& key);

  SaveWith& Gold(const std::string& digits) { return Text("key_gold_num", digits); }
  SaveWith& Diamonds(int count);
  /// So many lines unlocked, each at that level.
  SaveWith& Lines(int count, int level = 1);
  SaveWith& PlayerLevel(int level);
  SaveWith& CastleLevel(int level) { return Int("key_battlefield_lv", level); }
  SaveWith& CastleHp(int hp) { return Int("key_battlefield_hp", hp); }
  SaveWith& Checkpoint(int number);

  /// Empty for Nothing.
  std::string ToJson() const;

 private:
  std::map<std::string, std::string> entries;
};

}  // namespace orehold
