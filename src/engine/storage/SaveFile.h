#pragma once

#include <functional>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueFile.h"

namespace orehold {

/// The place on disk of a KeyValueFile. Whenever the process or the power stops, the file is whole, and the save before
/// it lies beside it as NAME.bak. A save that cannot be used is kept as NAME.damaged-N.
class SaveFile {
 public:
  /// Throws UnusableSave for values that the game cannot start from.
  using Check = std::function<void(const KeyValueFile&)>;

  SaveFile(Files& files, std::string path);

  /// The save; if that cannot be used, the one before it; failing that, nothing. An error in the log says which.
  KeyValueFile Load(const Check& check = {});
  /// A failure is logged, and leaves the old save as it was.
  bool Write(const KeyValueFile& values);
  /// Removes the save and the one before it. What was kept as damaged stays.
  void Delete();

  const std::string& Path() const { return path; }

 private:
  /// What the next write must do with the file that it replaces.
  enum class Replaced { BecomesBackup, MustBeSetAside, IsSetAside };

  std::optional<KeyValueFile> Read(const std::string& file, const Check& check, std::string& fault);
  void SetAsideWhatIsUnusable();
  std::string UnusedName(const std::string& file, const char* label);

  Files* files;
  std::string path, backupPath;
  Replaced replaced = Replaced::BecomesBackup;
  /// Set while the backup is one that must not be overwritten: the word that its new name gets.
  const char* backupLabel = nullptr;
};

}  // namespace orehold
