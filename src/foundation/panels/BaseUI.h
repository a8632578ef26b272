#pragma once

#include "engine/scene/Node.h"
#include "foundation/messages/Args.h"

namespace orehold {
namespace ExtensionX {

/// The base of every panel. Its template is "UI/" followed by the name of its class.
///
/// A first showing runs Awake, OnEnable, OnCreate and OnShow; a later one OnEnable and OnShow. Hiding runs OnHide and
/// then OnDisable.
class BaseUI : public Component {
 public:
  static void Describe(TypeBuilder<BaseUI>& type);

  /// Shows this instance on the usual layer, masked and exclusive.
  void Show();
  void Hide();
  void DestroySelf();

 protected:
  /// The manager destroys it while it shows. Runs after OnHide.
  virtual void OnDestroySelf() {}
  virtual void OnCreate(const Args& /*arg*/) {}
  virtual void OnHide() {}
  virtual void OnShow(const Args& /*arg*/) {}

 private:
  friend class UIManager;

  void InternalDestroySelf() { OnDestroySelf(); }
  void InternalCreate(const Args& arg) { OnCreate(arg); }
  void InternalHide() { OnHide(); }
  void InternalShow(const Args& arg) { OnShow(arg); }
};

}  // namespace ExtensionX

using ExtensionX::BaseUI;

}  // namespace orehold
