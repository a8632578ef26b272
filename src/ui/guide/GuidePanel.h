#pragma once

#include <vector>

#include "data/enums/GuideType.h"
#include "foundation/panels/BaseUI.h"

namespace orehold {

/// Holds the tutorial's chapters. It starts those that are not yet done, each a tree that decides for itself when it
/// acts, and it lets go of the one under way when the castle falls. With nothing left to teach it goes.
class GuidePanel : public BaseUI {
 public:
  struct KeyValue {
    static void Describe(TypeBuilder<KeyValue>& type);

    GuideType type = GuideType::None;
    /// Carries the chapter's tree, and stays inactive until the chapter starts.
    Handle<Node> guide;
  };

  static void Describe(TypeBuilder<GuidePanel>& type);

  /// Ends a chapter as done: its hints go, its bit is saved, and its tree stops.
  void HideGuide(GuideType type, Handle<Node> guide);

 private:
  void OnShow(const Args& arg) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  Sequence Trigger();
  void OnBattlefieldDead();

  std::vector<KeyValue> guides;
  std::vector<Handle<Node>> hideGroups;
  bool deadProc = true;
  bool hasGuides = false;
};

}  // namespace orehold
