#pragma once

#include <functional>
#include <map>
#include <set>

#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"
#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

class Camera;
class Canvas;

namespace ExtensionX {

/// Shows panels by class name on numbered layers, and keeps hidden ones for reuse.
///
/// Of the exclusive panels only those on the highest layer are seen. The latest masked panel that is seen dims, and
/// shields from touches, all that lies below it.
class UIManager : public MonoSingleton<UIManager> {
 public:
  static constexpr int kDefaultLayer = 4;
  static constexpr int kNotShowing = -999;

  static void Describe(TypeBuilder<UIManager>& type);

  /// With `useInstance`, a panel that already shows comes back untouched and a hidden one is reused. Without a
  /// template it logs an error and gives nothing.
  Handle<BaseUI> Show(std::string_view uiName, int layer = kDefaultLayer, bool useMask = true, bool useInstance = true,
                      bool exclusive = true, const Args& param = {});
  template <std::derived_from<BaseUI> T>
  Handle<T> Show(int layer = kDefaultLayer, bool useMask = true, bool useInstance = true, bool exclusive = true,
                 const Args& param = {}) {
    return Show(TypeOf<T>().name, layer, useMask, useInstance, exclusive, param).template As<T>();
  }
  /// Shows an instance that exists, unless it already shows.
  void Show(Handle<BaseUI> bi, int layer = kDefaultLayer, bool useMask = true, bool exclusive = true,
            const Args& param = {});

  /// The usual flags, with an argument.
  Handle<BaseUI> ShowWith(std::string_view uiName, const Args& param, int layer = kDefaultLayer) {
    return Show(uiName, layer, true, true, true, param);
  }
  template <std::derived_from<BaseUI> T>
  Handle<T> ShowWith(const Args& param, int layer = kDefaultLayer) {
    return Show<T>(layer, true, true, true, param);
  }

  void Hide(Handle<BaseUI> bi);
  void Hide(std::string_view uiName);
  void HideAllExcept(const std::vector<std::string>& except);
  void DestroyUI(Handle<BaseUI> bi);
  /// Destroys the showing panels that are not spared.
  void DestoryAllUI();
  void SetDontDestoryUI(Handle<BaseUI> bi, bool value);
  void ChangeLayer(Handle<BaseUI> bi, int layer);

  /// The top-most showing panel of that class.
  Handle<BaseUI> FindUI(std::string_view uiName) const;
  template <std::derived_from<BaseUI> T>
  Handle<T> FindUI() const {
    return FindUI(TypeOf<T>().name).template As<T>();
  }
  /// Top-most first.
  std::vector<Handle<BaseUI>> FindUIs(std::string_view uiName) const;
  template <std::derived_from<BaseUI> T>
  std::vector<Handle<T>> FindUIs() const {
    std::vector<Handle<T>> all;
    for (const Handle<BaseUI> panel : FindUIs(TypeOf<T>().name)) all.push_back(panel.As<T>());
    return all;
  }
  /// The layer of a showing panel, or kNotShowing.
  int FindUILayerInfo(Handle<BaseUI> bi) const;
  /// Appends the class names of the showing panels, oldest first.
  void GetCurrentShowPanel(std::vector<std::string>& list) const;
  int ShowCount() const { return static_cast<int>(showingList.size()); }

  Handle<Canvas> MainCanvas();
  Handle<Camera> UICamera();
  /// The inactive holder of hidden panels and free shells.
  Handle<Node> HideGroup();
  /// The one dimming image.
  Handle<Node> MaskLayer();

 private:
  /// One entry of the showing stack.
  struct UIInfo {
    Handle<BaseUI> ui;
    Handle<Canvas> shell;
    int layer = 0;
    bool exclusive = false;
    bool mask = false;

    bool IsNamed(std::string_view uiName) const { return ui && ui->Type().name == uiName; }
    void Active() const;
  };

  enum class Fate { Keep, Destroy };

  void Awake() override;
  void Update() override;

  int IndexOfShowingUI(Handle<BaseUI> bi) const;
  int IndexOfShowingUI(std::string_view uiName) const;
  Handle<BaseUI> FindPoolUI(std::string_view uiName) const;
  Handle<Node> LoadPanel(std::string_view uiName) const;
  static Handle<BaseUI> CreateUI(Handle<Node> ui, Handle<Canvas> shell);
  UIInfo AddShowList(Handle<BaseUI> bi, int layer, bool exclusive, bool mask, Handle<Canvas> shell);
  void RefreshShowing();

  void Close(Handle<BaseUI> bi, Fate fate);
  /// Takes the chosen entries off the stack, and then closes their panels from the top down.
  void CloseShowing(const std::function<bool(const UIInfo&)>& chosen, Fate fate);
  void PutAway(Handle<BaseUI> bi, Fate fate);

  void CreateShellTemplate();
  Handle<Canvas> GetShell(int layer);
  Handle<Canvas> GetLayer(int layer);
  void SetLayer(UIInfo& info, int layer);
  void RecycleShell(const UIInfo& info);
  void RecycleCanvas(Handle<Canvas> canvas);
  void RecycleLayerIfEmpty(int layer);

  std::string _uiPath = "UI/";
  float maskAlpha = 0.3f;
  Handle<Node> hideGroup;
  std::vector<UIInfo> showingList;
  std::set<Handle<BaseUI>> hidePool;
  std::set<Handle<BaseUI>> inoperationUI;
  std::map<int, Handle<Canvas>> layers;
  UObjectPool<Canvas> shellPool;
  Handle<Canvas> mainCanvas;
  Handle<Node> maskLayer;
};

}  // namespace ExtensionX

using ExtensionX::UIManager;

}  // namespace orehold
