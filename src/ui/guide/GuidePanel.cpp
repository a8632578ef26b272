/*
 * Starts the tutorial chapters that the save does not mark as done, one second after the panel
 * shows, and destroys the panel when none is left to start. Done chapters are bits of one saved
 * number, which Trigger reads and HideGuide extends. The global currentRunning names the chapter
 * under way, and the castle's fall uses it to find which one to end.
 */
#include "ui/guide/GuidePanel.h"

#include "data/save/PlayerData.h"
#include "engine/trees/BehaviorTree.h"
#include "foundation/messages/MsgCenter.h"

namespace orehold {

OREHOLD_TYPE(GuidePanel, BaseUI);

void GuidePanel::KeyValue::Describe(TypeBuilder<KeyValue>& type) {
  type.Field("type", &KeyValue::type).Field("guide", &KeyValue::guide);
}

void GuidePanel::Describe(TypeBuilder<GuidePanel>& type) {
  type.Field("guides", &GuidePanel::guides)
      .Field("hideGroups", &GuidePanel::hideGroups)
      .Field("deadProc", &GuidePanel::deadProc);
}

void GuidePanel::OnShow(const Args& arg) {
  BaseUI::OnShow(arg);
  // Set before the wait in Trigger, or Update would destroy the panel before the chapters were
  // looked at.
  hasGuides = true;
  StartSequence(Trigger());
}

void GuidePanel::OnEnable() { Observe(this).On(MsgType::BattlefieldDead, &GuidePanel::OnBattlefieldDead); }

void GuidePanel::OnDisable() { RemoveObservers(this); }

void GuidePanel::Update() {
  if (!hasGuides) DestroySelf();
}

Sequence GuidePanel::Trigger() {
  co_await WaitSeconds{1};
  // From here to the end of the loop nothing waits, so Update sees only the final value.
  hasGuides = false;
  const int done = PlayerData::Instance().GetGuides();
  for (const KeyValue& chapter : guides) {
    // With 5 saved, chapters of type 1 and 4 are skipped and one of type 2 starts, as 5 & 2 is 0.
    if ((done & static_cast<int>(chapter.type)) != 0 || !chapter.guide) continue;
    chapter.guide->SetActive(true);
    hasGuides = true;
  }
}

void GuidePanel::OnBattlefieldDead() {
  if (!deadProc) return;
  const int running = Service<GlobalVariables>().Get<int>("currentRunning");
  for (const KeyValue& chapter : guides) {
    if (static_cast<int>(chapter.type) == running) return HideGuide(chapter.type, chapter.guide);
  }
}

void GuidePanel::HideGuide(GuideType type, Handle<Node> guide) {
  for (const Handle<Node> group : hideGroups) {
    if (group) group->SetActive(false);
  }
  PlayerData& save = PlayerData::Instance();
  // The bit is added with OR, so chapters finished earlier stay marked.
  save.SetGuides(save.GetGuides() | static_cast<int>(type));
  // A tree stopped half way cannot say that it no longer runs, and what waits for the tutorial would wait for ever.
  GlobalVariables& globals = Service<GlobalVariables>();
  if (globals.Get<int>("currentRunning") == static_cast<int>(type)) {
    globals.Set("guideRunning", false);
    globals.Set("currentRunning", 0);
  }
  if (guide) {
    if (const Handle<BehaviorTree> tree = guide->GetComponent<BehaviorTree>()) tree->DisableBehavior();
  }
}

}  // namespace orehold
