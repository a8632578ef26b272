#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Args;
class Creature;
enum class MsgType;

/// The overlay of the field: hit-point bars over the creatures, a button on each free or locked hero position of the
/// castle, and a finger that points at a monster when the player has not swiped for a while.
class HUDManager : public Component {
 public:
  static void Describe(TypeBuilder<HUDManager>& type);

  void OnOpenCastlePanel();

  void OnMonsterCreate(Handle<Creature> creature);
  void OnMonsterInjured(Handle<Creature> creature);
  void OnCreatureDead(Handle<Creature> creature);

  /// The position buttons on show, in the order of their positions.
  const std::vector<Handle<Button>>& PositionButtons() const { return addBtns; }
  /// The bar of a creature, absent when it has none.
  Handle<Slider> BarOf(Handle<Creature> creature) const;
  bool ShowsHint() const { return showTip; }

 private:
  enum class Kind { Monster, Hero, Boss };
  struct Hud {
    Handle<Creature> creature;
    Handle<Slider> bar;
    Kind kind;
    /// The bar's rectangle on the overlay, last measured.
    RectTransform::Measure drawn;
  };

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnStarGame();
  void OnStoryMonstory(MsgType, const Args& args);
  void OnRefreshHeroBtn();
  void RefreshHeroBtn();
  void SetUpButton(Handle<Button> button, int index, bool unlocked, bool has);
  void Track(Handle<Creature> creature, Handle<Slider> bar, Kind kind);
  void Remove(Handle<Creature> creature);
  bool HasBar(Handle<Creature> creature) const;
  void UpdateBars();
  void KeepUnderCeilings(Node& bar, RectTransform::Measure& last) const;
  void UpdateHint();
  void OnInput();

  Handle<Slider> hpTemplate;
  Handle<Slider> heroHp;
  Handle<Slider> bossHp;
  Handle<Button> addHeroBtn;
  Handle<Node> finger;
  /// The rectangles of the interface above the field. A bar that would reach into one is lowered to stand just under
  /// it, so that the bars of posts high on the castle stay in sight.
  std::vector<Handle<Node>> ceilings;
  /// Where the ceilings lie on the overlay in this frame.
  std::vector<Rect> ceilingRects;

  bool isRunning = false;
  std::vector<Handle<Button>> addBtns;
  std::vector<Hud> huds;
  ComponentPool<Slider> hpPool;
  ComponentPool<Slider> heroHpPool;
  ComponentPool<Button> addHeroPool;
  bool showTip = false;
  float tipTime = 0;
  int bossCount = 0;
};

}  // namespace orehold
