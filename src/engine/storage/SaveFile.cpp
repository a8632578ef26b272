/*
 * Replaces a save in steps, so that an interruption between them leaves a whole file under a known
 * name. A write goes to a draft, then the old save becomes the backup, and then the draft takes
 * the save's name. Load falls back on that backup when the save is unusable, and notes in
 * `replaced` and `backupLabel` what the next Write must set aside before it overwrites anything.
 */
#include "engine/storage/SaveFile.h"

#include <fmt/core.h>

#include <filesystem>
#include <system_error>

#include "engine/core/EngineLog.h"

namespace orehold {

SaveFile::SaveFile(Files& files, std::string path)
    : files(&files), path(std::move(path)), backupPath(this->path + ".bak") {}

KeyValueFile SaveFile::Load(const Check& check) {
  std::string fault, backupFault;
  if (std::optional<KeyValueFile> values = Read(path, check, fault)) return std::move(*values);

  std::optional<KeyValueFile> backup = Read(backupPath, check, backupFault);
  if (!backupFault.empty()) backupLabel = "damaged";
  if (fault.empty()) {
    // No write leaves the name empty, so somebody removed the save to begin anew. They may yet regret it.
    if (backup) backupLabel = "earlier";
    return {};
  }

  replaced = Replaced::MustBeSetAside;
  std::string outcome = "starting from the last good save, " + backupPath;
  if (!backup) {
    outcome = "starting fresh, as " +
              (backupFault.empty() ? "there is no earlier save" : "the one before it is no better: " + backupFault);
  }
  LogError(fmt::format("The save {} cannot be used: {}. Moving it aside as {}.damaged-N, and {}.", path, fault,
                       std::filesystem::path(path).filename().string(), outcome));
  KeyValueFile values = backup ? std::move(*backup) : KeyValueFile();
  Write(values);
  return values;
}

// No values and an empty `fault` mean that there is no such file; a filled one says why the file
// is unusable. Load tells a removed save from a damaged one by this, so `fault` must come in
// empty.
std::optional<KeyValueFile> SaveFile::Read(const std::string& file, const Check& check, std::string& fault) {
  try {
    const std::optional<std::string> json = files->Read(file);
    if (!json) return std::nullopt;
    KeyValueFile values = KeyValueFile::Parse(*json);
    if (check) check(values);
    return values;
  } catch (const UnusableSave& error) {
    fault = error.what();
  } catch (const std::system_error& error) {
    fault = error.what();
  }
  return std::nullopt;
}

bool SaveFile::Write(const KeyValueFile& values) {
  const std::string draft = path + ".new";
  try {
    SetAsideWhatIsUnusable();
    files->Write(draft, values.ToJson());
    files->Flush(draft);
    // The old save gains its second name before it loses its first, so both names always lead to a whole file.
    if (replaced == Replaced::BecomesBackup && files->Exists(path)) {
      const std::string backupDraft = backupPath + ".new";
      // Duplicate may remove its target before making it anew. Working on a draft name and
      // renaming it keeps the previous backup in place until the new one is whole.
      files->Duplicate(path, backupDraft);
      files->Rename(backupDraft, backupPath);
    }
    files->Rename(draft, path);
    // The file at `path` is now one that was written here, so the next write may keep it as the
    // backup.
    replaced = Replaced::BecomesBackup;
    files->Flush(std::filesystem::path(path).parent_path());
    return true;
  } catch (const std::system_error& error) {
    LogError(fmt::format("Saving {} failed, and will be tried again: {}", path, error.what()));
    return false;
  }
}

void SaveFile::SetAsideWhatIsUnusable() {
  if (backupLabel) {
    if (files->Exists(backupPath)) files->Rename(backupPath, UnusedName(backupPath, backupLabel));
    backupLabel = nullptr;
  }
  if (replaced != Replaced::MustBeSetAside) return;
  if (files->Exists(path)) {
    const std::string aside = UnusedName(path, "damaged");
    try {
      // It stays in place until it is replaced, so that a start after a kill just here turns to the backup again.
      files->Duplicate(path, aside);
    } catch (const std::system_error&) {
      files->Rename(path, aside);
    }
  }
  // The unusable file may still lie at `path`, but in this state Write does not turn it into the
  // backup, so the good backup survives.
  replaced = Replaced::IsSetAside;
}

std::string SaveFile::UnusedName(const std::string& file, const char* label) {
  for (int number = 1;; ++number) {
    // With save.json.damaged-1 taken, the next name is save.json.damaged-2.
    std::string name = fmt::format("{}.{}-{}", file, label, number);
    if (!files->Exists(name)) return name;
  }
}

void SaveFile::Delete() {
  try {
    // The backup goes first: if the second removal fails, the save itself is left, rather than a
    // backup without one.
    files->Remove(backupPath);
    files->Remove(path);
  } catch (const std::system_error& error) {
    LogError(error.what());
  }
}

}  // namespace orehold
