#pragma once

#include "foundation/panels/BaseUI.h"

namespace orehold {

class Slider;

/// The bar shown at start-up. When it is full it opens the main screen and removes itself.
class LoadingPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<LoadingPanel>& type);

  void SetProgress(float progress);
  void AdCalllBack(bool ret);

 private:
  void Awake() override { t = 0; }
  void Update() override;
  void OnComplete();

  Handle<Slider> slider;
  float loadingTime = 5;
  float t = 0;
};

}  // namespace orehold
