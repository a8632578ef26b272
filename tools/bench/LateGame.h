#pragma once

#include <filesystem>
#include <optional>

#include "playtest/Harness.h"

namespace orehold {

class Battlefield;
class DropManager;

/// How much there is on the field and in the mine.
struct Crowd {
  /// Each at its top level.
  int lines = 30;
  int heroes = 6;
  int monsters = 40;
};

/// A data folder of its own, removed again when this goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

/// Writes the save of a player far into the game, with that many lines, into `folder`.
void WriteLateSave(const std::filesystem::path& folder, int lines);

/// The real game, headless, far into it: its lines at the top level, heroes on the walls and a crowd of monsters that
/// is kept up to its number. The waves of the checkpoints are held, so that only the top-ups bring monsters in.
class LateGame {
 public:
  explicit LateGame(Crowd crowd);

  /// Brings the monsters back up to their number and heals the castle. Returns whether anything was spawned.
  bool TopUp();
  /// Every creature on the field, the dying among them.
  static int Creatures();
  static int Monsters();
  static int Miners();

  Harness& Game() { return *game; }
  const Crowd crowd;

 private:
  ScratchFolder folder;
  std::optional<Harness> game;
  /// Found once, since looking through the scene costs more than a frame.
  Handle<DropManager> drops;
  Handle<Battlefield> castle;
};

}  // namespace orehold
