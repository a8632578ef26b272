#pragma once

#include <span>
#include <vector>

#include "battle/objects/BaseObject.h"
#include "battle/skills/SkillData.h"
#include "data/config/BattleRecords.h"

namespace orehold::Skill {

/// Something that selects the battle objects in a box around it and hits them, or spawns further skills that do.
class BaseSkill : public Component {
 public:
  using Selection = std::vector<Handle<BaseObject>>;

  static void Describe(TypeBuilder<BaseSkill>&) {}

  virtual void Init(const SkillConfig& config, Handle<BaseSkillData> data, ObjectGroup side);

  virtual int Atk() const { return cfg->atk; }
  virtual void SetAtk(int) {}

  const SkillConfig& Cfg() const { return *cfg; }
  const BaseSkillData& Asset() const { return *asset; }
  /// The side that it fights for.
  ObjectGroup Group() const { return group; }
  /// Absent when it was aimed at a point.
  Handle<BaseObject> SelectObject() const { return selectObject; }
  Vec3 SelectPos() const { return selectPos; }
  /// Where its target is now, or else the point that it was aimed at.
  Vec3 GetTarget() const;
  /// The node that shows it.
  Handle<Node> Root() const { return root; }
  /// Absent for the castle's skills.
  Handle<BaseObject> Owner() const { return owner; }
  float Speed() const { return speed; }
  Vec3 Position() const { return GetNode().Position(); }

  /// The layers of those that it is meant for.
  int GetMask() const;
  /// Takes as many as its row allows, its target first. Without repeat it never takes the same one again.
  void BoxSelect(Selection& selects, Vec3 halfExtents, bool useRepeatSelect);
  void BoxSelect(Selection& selects, bool useRepeatSelect, float scale);
  bool HasBoxSelect(bool useRepeatSelect) const;

  /// Selects and hits, in the way of its kind.
  virtual void Hit() = 0;
  void Hit(bool useRepeatSelect);
  /// Leaves the list empty.
  void Hit(Selection& select);
  void HitObject(Handle<BaseObject> obj);

  /// Its moment has come: it spawns, or it rolls its buff and hits.
  virtual void CompleteEvent();
  void Destory();

  /// The launch directions of a fan of `num` arrows, from the middle outwards.
  void GetForward(Vec3 forward, int num, std::vector<Vec3>& list) const;

 protected:
  /// The most colliders that one query looks at.
  static constexpr std::size_t kMostResults = 99;

  /// Gives back what it has borrowed, as its manager destroys it.
  virtual void OnDismissed() {}
  void DrawBox(Guides& guides, Color color) const;
  static void PlaySound(const std::string& path);

  Handle<BaseObject> selectObject;
  Vec3 selectPos;
  Handle<Node> root;
  float speed = 0;
  Selection selectObjs;

 private:
  friend class SkillManager;

  /// Good until the next query of any skill.
  std::span<Handle<Collider>> Overlap(Vec3 halfExtents) const;
  /// The collider's battle object, if this skill may take it.
  Handle<BaseObject> Selectable(const Collider& collider, bool useRepeatSelect) const;
  void RollBuff();

  void CreateSub();
  void CreateArrow(Vec3 pos, Vec3 target, float flightSpeed, int num);
  void CreateRandomInSky(int num);
  void CreateDrop(int num);
  void CreateRay(int num);

  const SkillConfig* cfg = nullptr;
  Handle<BaseSkillData> asset;
  ObjectGroup group{};
  Handle<BaseObject> owner;
  /// Those that it has taken without repeat.
  Selection record;
  /// The storage of the list that the last hit went through.
  Selection spareSelection;
  std::vector<Vec3> tempVec3;
};

}  // namespace orehold::Skill
