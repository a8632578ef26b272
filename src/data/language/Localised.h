#pragma once

#include <string>

#include "data/language/I18NMgr.h"
#include "foundation/messages/EventMgr.h"

namespace orehold::ExtensionX {

/// A widget that shows the entry of its key, from its start on and again after each switch of the language.
template <class Widget>
class Localised : public Widget {
 public:
  template <class Self>
  static void Describe(TypeBuilder<Self>& type) {
    type.Field("_key", &Localised::_key).Field("_enabledLanguage", &Localised::_enabledLanguage);
  }

  const std::string& Key() const { return _key; }
  /// It shows from the next refresh on.
  void SetKey(std::string key) { _key = std::move(key); }
  bool EnabledLanguage() const { return _enabledLanguage; }
  void SetEnabledLanguage(bool enabled) { _enabledLanguage = enabled; }
  static I18NMgr& I18nMgr() { return I18NMgr::Instance(); }

  virtual void RefreshLanguage() = 0;

 protected:
  void Start() override {
    Widget::Start();
    RefreshLanguage();
    _evtId = EventMgr::Instance().Add(ExtensionEventList::ChangeLangEvent, Bind(this, &Localised::OnChangLanguage));
  }

  void OnDestroy() override {
    if (_evtId) EventMgr::Instance().RemoveSingle(*_evtId);
    Widget::OnDestroy();
  }

 private:
  void OnChangLanguage() { RefreshLanguage(); }

  std::string _key;
  bool _enabledLanguage = false;
  std::optional<std::int64_t> _evtId;
};

}  // namespace orehold::ExtensionX
