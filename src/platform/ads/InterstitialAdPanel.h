#pragma once

#include <string>

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Animation;

/// Announces a full-screen video and then plays it. It is shown with the name of the panel that it follows and a
/// placement key, and its template closes it.
class InterstitialAdPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<InterstitialAdPanel>& type);

 private:
  void OnShow(const Args& arg) override;
  void ShowAd();
  void OnResult(bool ret);

  Handle<Animation> animation;

  std::string panelName;
  std::string adName;
  int level = 0;
  int historyHighestUnlockLevel = 0;
};

}  // namespace orehold
