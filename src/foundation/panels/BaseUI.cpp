/*
 * Forwards a panel's requests to show, hide or destroy itself to UIManager, and describes these
 * methods by name.
 */
#include "foundation/panels/BaseUI.h"

#include "foundation/panels/UIManager.h"

namespace orehold::ExtensionX {

OREHOLD_TYPE(BaseUI, Component);

void BaseUI::Describe(TypeBuilder<BaseUI>& type) {
  type.Method("Show", &BaseUI::Show).Method("Hide", &BaseUI::Hide).Method("DestroySelf", &BaseUI::DestroySelf);
}

void BaseUI::Show() { UIManager::Instance().Show(this); }
void BaseUI::Hide() { UIManager::Instance().Hide(this); }
void BaseUI::DestroySelf() { UIManager::Instance().DestroyUI(this); }

}  // namespace orehold::ExtensionX
