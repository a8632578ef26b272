#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"

namespace orehold {

/// Short tips above everything else.
class Toast : public BaseUI {
 public:
  static void Describe(TypeBuilder<Toast>& type);

  /// Works from anywhere, also after a defeat has hidden the panel.
  static void Show(std::string_view tip);
  void Tip(std::string_view text);

 private:
  void Awake() override;
  void OnHide() override;

  Handle<Node> tip;
  /// The copies of `tip`. An inactive one is free.
  std::vector<Handle<Node>> list;
};

/// One tip, which frees itself when its time is up.
class ToastTip : public Component {
 public:
  static void Describe(TypeBuilder<ToastTip>& type);

 private:
  void OnEnable() override { StartSequence(Linger()); }
  Sequence Linger();

  float seconds = 2;
};

}  // namespace orehold
