/*
 * Shows short tips on copies of one template node, taking an inactive copy when there is one and
 * making another only when all are busy. The static Show brings up the panel and hands the text to
 * Tip, which activates a copy. A ToastTip switches its own node off after a delay, which frees it.
 */
#include "ui/system/Toast.h"

#include "engine/widgets/Text.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

constexpr int kToastLayer = 20;

}  // namespace

OREHOLD_TYPE(Toast, BaseUI);
OREHOLD_TYPE(ToastTip, Component);

void Toast::Describe(TypeBuilder<Toast>& type) { type.Field("tip", &Toast::tip).Method("Tip", &Toast::Tip); }

void Toast::Show(std::string_view tip) {
  const Handle<Toast> toast = UIManager::Instance().Show<Toast>(kToastLayer, false, true, false);
  if (toast) toast->Tip(tip);
}

void Toast::Tip(std::string_view text) {
  const auto free = std::ranges::find_if(list, [](Handle<Node> made) { return !made->IsActive(); });
  const Handle<Node> chosen = free != list.end() ? *free : list.emplace_back(Instantiate(tip, GetNode()));
  // A reused copy is still inactive here, so the search has to include inactive nodes.
  chosen->GetComponentInChildren<Text>(Include::Inactive)->SetText(text);
  chosen->SetAsLastSibling();
  // Comes last, so the tip appears with its new text already set.
  chosen->SetActive(true);
}

void Toast::Awake() { tip->SetActive(false); }

void Toast::OnHide() {
  // Otherwise old tips would come back with the panel.
  for (const Handle<Node> made : list) made->SetActive(false);
}

void ToastTip::Describe(TypeBuilder<ToastTip>& type) { type.Field("seconds", &ToastTip::seconds); }

Sequence ToastTip::Linger() {
  co_await WaitSeconds{seconds};
  GetNode().SetActive(false);
}

}  // namespace orehold
