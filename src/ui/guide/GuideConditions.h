#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/trees/SharedVariable.h"
#include "engine/trees/Task.h"

namespace orehold {
class HUDPanel;
class Monster;
}  // namespace orehold

/// The questions that the tutorial's trees ask of the game. Each answers at once, from the save and the world as they
/// stand.
namespace orehold::GameGuide {

using SharedMonster = Shared<Handle<Monster>>;

/// The castle stands in the world and has fallen.
/// The node carries a button that a tap would press now.
class ButtonReadyCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<ButtonReadyCondition>& type);
  TaskStatus OnUpdate() override;

  Shared<Handle<Node>> btnNode;
};

class CastleDeadCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<CastleDeadCondition>&) {}
  TaskStatus OnUpdate() override;
};

/// The castle's level lies from the first bound up to, not including, the second.
class CastleLevelCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<CastleLevelCondition>& type);
  TaskStatus OnUpdate() override;

  int castleMinLevel = 0;
  int castleMaxLevel = 0;
};

class DiamondCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<DiamondCondition>& type);
  TaskStatus OnUpdate() override;

  int diamond = 0;
};

/// The cash earned, in cents, is exactly this.
class DollarCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<DollarCondition>& type);
  TaskStatus OnUpdate() override;

  int dollar = 0;
};

class GoldCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<GoldCondition>& type);
  TaskStatus OnUpdate() override;

  double gold = 0;
};

/// At least this many heroes are unlocked.
class HasHeroCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<HasHeroCondition>& type);
  TaskStatus OnUpdate() override;

  int num = 0;
};

/// A hero has gathered at least this many fragments towards his unlock.
class HeroDebrisCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<HeroDebrisCondition>& type);
  TaskStatus OnUpdate() override;

  int heroID = 0;
  int num = 0;
};

/// A hero has the fragments to be unlocked.
class HeroSynthesizeCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<HeroSynthesizeCondition>& type);
  TaskStatus OnUpdate() override;

  int heroID = 0;
};

/// The deepest unlocked line is this one.
class HighestUnlockLevelCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<HighestUnlockLevelCondition>& type);
  TaskStatus OnUpdate() override;

  int line = 0;
};

/// The player's level lies from the first bound up to, not including, the second.
class LevelCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<LevelCondition>& type);
  TaskStatus OnUpdate() override;

  int playerMinLevel = 0;
  int playerMaxLevel = 0;
};

/// The monster has no more than this many hit points left.
class MonsterCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<MonsterCondition>& type);
  TaskStatus OnUpdate() override;

  int hp = 0;
  SharedMonster monster;
};

/// None of `exclude` shows, and all of `showList` do.
class PanelOpenCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<PanelOpenCondition>& type);
  TaskStatus OnUpdate() override;

  std::vector<std::string> exclude;
  std::vector<std::string> showList;
};

/// The opening story has been seen to its end, or, without `isComplate`, not yet.
class StoryCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<StoryCondition>& type);
  TaskStatus OnUpdate() override;

  bool isComplate = false;
};

/// The main screen's limited chest waits to be opened.
class ChestCondition final : public Conditional {
 public:
  static void Describe(TypeBuilder<ChestCondition>&) {}
  TaskStatus OnUpdate() override;

 private:
  Handle<HUDPanel> hud;
};

/// Brings the first line to the top of the mine's view at once.
class ToTop final : public Conditional {
 public:
  static void Describe(TypeBuilder<ToTop>&) {}
  TaskStatus OnUpdate() override;
};

}  // namespace orehold::GameGuide
