/*
 * Fills a bar by elapsed time alone, then opens the main screen and removes itself. SetProgress
 * writes to the same slider, so while the timer runs the next Update overwrites its value.
 */
#include "ui/system/LoadingPanel.h"

#include "engine/core/Time.h"
#include "engine/widgets/Slider.h"
#include "foundation/panels/UIManager.h"
#include "ui/hud/HUDPanel.h"

namespace orehold {
namespace {

constexpr int kMainScreenLayer = 3;

}  // namespace

OREHOLD_TYPE(LoadingPanel, BaseUI);

void LoadingPanel::Describe(TypeBuilder<LoadingPanel>& type) {
  type.Field("slider", &LoadingPanel::slider)
      .Field("loadingTime", &LoadingPanel::loadingTime)
      .Method("SetProgress", &LoadingPanel::SetProgress);
}

void LoadingPanel::Update() {
  // Once t has reached loadingTime this returns early, so OnComplete runs only in the frame that
  // crosses it.
  if (t >= loadingTime) return;
  slider->SetValue(t / loadingTime);
  t += Time::Delta();
  if (t >= loadingTime) OnComplete();
}

void LoadingPanel::OnComplete() {
  UIManager::Instance().Show<HUDPanel>(kMainScreenLayer, false, true, false);
  DestroySelf();
}

void LoadingPanel::SetProgress(float progress) { slider->SetValue(progress); }

void LoadingPanel::AdCalllBack(bool /*ret*/) { DestroySelf(); }

}  // namespace orehold
