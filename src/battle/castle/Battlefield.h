#pragma once

#include "battle/objects/BaseObject.h"
#include "economy/modifiers/CastleLink.h"

namespace orehold {

class Animation;
class Args;
class BoxCollider;
class PolygonPoint;
class SpriteRenderer;
enum class MsgType;

/// The castle: what the monsters come for and the heroes stand on. Its level and hit points live in the save.
class Battlefield : public BaseObject, public CastleLink {
 public:
  static void Describe(TypeBuilder<Battlefield>& type);

  /// Shows the castle as it was saved, with its lasting buffs but no heroes yet.
  void Init() override;
  /// Starts the run: the heroes take their places, unless a defeat is pending.
  void Play();
  /// Both rebuild it whole, and man it.
  void Revive();
  void Reborn() { Revive(); }

  /// Restores a share of its maximum hit points. That does not undo a fall.
  void Heal(float ratio) override;
  void GiveBuff(int buffId) override;
  /// True from its fall until it is rebuilt, whatever has healed it since. A defeat goes by this.
  bool HasFallen() const { return fallen || IsDead(); }

  /// Counting from 1.
  Vec3 GetHeroPos(int index) const { return heroPos->Child(index - 1)->Position(); }
  /// Puts a hero on a position, counting from 0. A fallen castle takes none.
  void CreateHero(int id, int index);
  void UnloadHero(int id);

  Handle<SpriteRenderer> CasterRenderer() const { return casterRenderer; }

  Handle<SkeletonAnimation> Animation() const override { return {}; }
  ObjectGroup Group() const override { return ObjectGroup::Battlefiled; }
  /// A random point of its face.
  Vec3 AttackedPos() const override;
  Handle<Node> AttackedNode() const override { return hit; }
  Handle<Node> Root() const override { return castle; }
  bool CanBeAttacked() const override { return true; }
  Vec3 GetNearestPos(Vec3 pos) const override;

  /// What one attacker keeps of its last look at the walls: the point found, and all that it was found from.
  struct Aim {
    Handle<BoxCollider> walls;
    Mat4 placement{0};
    Vec3 center;
    Vec3 size;
    Vec3 from;
    Vec3 nearest;
  };
  /// The same point as GetNearestPos, taken from `aim` while the position and the walls are still those it was
  /// found from, bit for bit. A monster that stands at the walls asks for it each frame.
  Vec3 GetNearestPos(Vec3 pos, Aim& aim) const;
  void OnInjured(int hurt, int flag) override;
  void PlayHitAnimation() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpgrde();
  void OnChooseHero(MsgType, const Args& args);
  void OnUnloadHero(MsgType, const Args& args);

  void LoadSaved();
  void StoreHP(int value);
  void AnnounceHP() const;
  void OnDead();

  void ShowModel(const std::string& model, const std::string& backdrop);
  void CreateCastle();
  void UpgradeCastle();
  void ChangeDeadCastle();

  void InitHeros();
  void UnloadAndKillAllHeros();

  Handle<Node> castleRoot;
  Handle<SpriteRenderer> background;
  /// The model on show, be it the ruin.
  Handle<Node> castle;

  // Parts of the intact model. A ruin has none of its own.
  Handle<Node> heroPos;
  Handle<SpriteRenderer> casterRenderer;
  Handle<Node> shakeEffect;
  Handle<PolygonPoint> polygon;
  Handle<orehold::Animation> animator;
  Handle<Node> hit;

  /// The timer that brings on the ruin, or 0.
  int timerID = 0;
  int battlefieldLevel = 1;
  bool fallen = false;
};

}  // namespace orehold
