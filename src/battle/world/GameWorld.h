#pragma once

#include <vector>

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Args;
class BaseLine;
class Battlefield;
class Camera;
class FetterLine;
class ProduceLine;
class SpriteRenderer;
enum class MsgType;

/// Builds the mine and runs the game: it opens the lines that are due, and sees a run through defeat, revive and
/// reborn.
class GameWorld : public MonoSingleton<GameWorld> {
 public:
  static void Describe(TypeBuilder<GameWorld>& type);

  Handle<orehold::Battlefield> Battlefield() const { return battlefield; }
  int LineCount() const { return static_cast<int>(produceLines.size()); }
  /// Counting from 1.
  Handle<ProduceLine> Line(int lineID) const { return produceLines.at(static_cast<std::size_t>(lineID - 1)); }
  /// Whether a line has been started since the last revive or reborn.
  bool LineRunning() const { return curUnlockLevel > 0; }

  /// The gold per second of the lines that run.
  double GetLinesGoldOutput() const;
  /// The diamonds that the fetter lines pay per period, and those that wait to be collected.
  void GetLinesDiamodOutput(int& output, int& collect) const;

  // Bring a line into view, gliding or at once.
  bool ToLine(int lineID);
  bool ToLineNoWait(int lineID);
  /// From the top of the mine down to the foot of the next line to unlock, so it is negative.
  float GetUnlockLineLength() const;

  /// Deletes the stored preferences.
  void Clear();

  /// Set while the reborn animation plays, when a defeat makes no revive offer.
  bool IsReborning = false;

  /// Writes the heroes, the castle's buffs and the save now, as the game does whenever it is paused.
  void SaveAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void InitWorld();
  template <class Band>
  Handle<Band> AddBand(const std::string& res, std::string name);
  void StackBands();

  void OnGameStart();
  void OnBegin();
  void OnUpdate();
  void StartDueLines();
  void PlayerUpgrade();
  void OnTaskEvent(MsgType, const Args& args);
  void AnnounceHP() const;
  static void ShowCheckpointBar();

  static void RecordDefeat();
  Sequence DeathSequence();
  void OnRevive(MsgType, const Args& args);
  static void PayForFreeRevive();
  void Revive();
  void OnReborn() { Reborn(); }
  void Reborn();

  Handle<SpriteRenderer> crust;
  /// Stretched with the crust.
  Handle<SpriteRenderer> lift;
  /// Put at the foot of the stack.
  Handle<Node> bedrock;
  float space = 3;
  /// The top of the stack.
  Handle<Node> lineNodes;
  Handle<Camera> worldCamera;
  Handle<orehold::Battlefield> battlefield;
  Handle<Node> ground;
  float factor = 0.45f;

  std::vector<Handle<ProduceLine>> produceLines;
  std::vector<Handle<FetterLine>> fetterLines;
  /// Both kinds, from the top down.
  std::vector<Handle<BaseLine>> lines;
  /// How many lines have been started.
  int curUnlockLevel = 0;
  bool isInit = false;
  SequenceId deathSequence;
};

}  // namespace orehold
