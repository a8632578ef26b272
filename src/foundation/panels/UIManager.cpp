/*
 * Shows panels from templates and keeps track of those on screen. Each showing panel sits in a
 * shell, a canvas of its own, and each shell sits in the canvas of its layer; both kinds of canvas
 * come from one pool. The showing list, in order of showing, is what RefreshShowing reads to
 * decide which panels are covered and where the single mask goes, so changes to the list are
 * followed by a refresh. Hidden panels are kept for reuse, while destroyed ones leave the books.
 */
#include "foundation/panels/UIManager.h"

#include <fmt/core.h>

#include <limits>

#include "engine/resources/Resources.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetState.h"

namespace orehold::ExtensionX {
namespace {

/// A new inactive rectangle that fills its parent.
Handle<Node> CreateStretched(std::string name, Handle<Node> parent) {
  const Handle<Node> node = Node::Create(std::move(name), parent);
  node->SetActive(false);
  node->SetLayer(kUiLayer);
  node->AddComponent<RectTransform>()->FillParent();
  return node;
}

template <class List, class Predicate>
int LastIndexOf(const List& list, Predicate wanted) {
  // With three entries and a match at index 1, the distance to rend is 2 and the result 1. Without
  // a match the distance is 0 and the result is -1.
  return static_cast<int>(list.rend() - std::find_if(list.rbegin(), list.rend(), wanted)) - 1;
}

}  // namespace

OREHOLD_TYPE(UIManager, Component);

void UIManager::Describe(TypeBuilder<UIManager>& type) {
  type.Field("_uiPath", &UIManager::_uiPath).Field("maskAlpha", &UIManager::maskAlpha);
}

void UIManager::Awake() {
  MonoSingleton::Awake();
  CreateShellTemplate();
}

// A panel that was destroyed behind the manager's back would otherwise leave its mask over the whole game.
void UIManager::Update() {
  const auto isGone = [](const UIInfo& info) { return !info.ui; };
  if (std::ranges::none_of(showingList, isGone)) return;
  // The handles are already empty, so no hooks run. The shell still goes back to the pool and the
  // layer is released if that empties it.
  CloseShowing(isGone, Fate::Destroy);
  RefreshShowing();
}

// Showing

Handle<BaseUI> UIManager::Show(std::string_view uiName, int layer, bool useMask, bool useInstance, bool exclusive,
                               const Args& param) {
  if (useInstance) {
    // A panel that is already showing is returned as it is, so the layer, the mask and the
    // parameters of this call have no effect on it.
    if (const Handle<BaseUI> showing = FindUI(uiName)) return showing;
    if (const Handle<BaseUI> hidden = FindPoolUI(uiName)) {
      // The panel leaves the pool before it is shown. If its OnShow hides it again, it is put
      // back, and erasing afterwards would lose it.
      hidePool.erase(hidden);
      Show(hidden, layer, useMask, exclusive, param);
      return hidden;
    }
  }

  const Handle<Node> original = LoadPanel(uiName);
  if (!original) return {};
  const Handle<Canvas> shell = GetShell(layer);
  const Handle<BaseUI> panel = CreateUI(original, shell);
  // Activation comes before OnCreate and OnShow, so Awake and OnEnable have run by the time the
  // parameters arrive.
  AddShowList(panel, layer, exclusive, useMask, shell).Active();
  panel->InternalCreate(param);
  panel->InternalShow(param);
  return panel;
}

void UIManager::Show(Handle<BaseUI> bi, int layer, bool useMask, bool exclusive, const Args& param) {
  if (!bi || IndexOfShowingUI(bi) >= 0) return;
  AddShowList(bi, layer, exclusive, useMask, GetShell(layer)).Active();
  bi->InternalShow(param);
}

Handle<Node> UIManager::LoadPanel(std::string_view uiName) const {
  const std::string path = _uiPath + std::string(uiName);
  const Handle<Node> original = Resources::LoadTemplate(path);
  // CreateUI uses the panel component of the copy without checking it, so a template without one
  // on its root is refused here.
  if (original && original->GetComponent<BaseUI>()) return original;
  LogError(
      fmt::format("cannot show {}: {}", path, original ? "its root carries no panel" : "there is no such template"));
  return {};
}

Handle<BaseUI> UIManager::CreateUI(Handle<Node> ui, Handle<Canvas> shell) {
  // The template itself is switched off so that its copy starts inactive, and Awake waits until
  // the panel is in its shell and listed.
  ui->SetActive(false);
  return Instantiate(ui, shell->GetNode())->GetComponent<BaseUI>();
}

UIManager::UIInfo UIManager::AddShowList(Handle<BaseUI> bi, int layer, bool exclusive, bool mask,
                                         Handle<Canvas> shell) {
  const UIInfo info{bi, shell, layer, exclusive, mask};
  showingList.push_back(info);
  shell->GetNode().SetName(bi->Type().name);
  bi->GetNode().SetParent(shell->GetNode());
  RefreshShowing();
  // The caller gets a copy, because the hooks that run on activation may change the list and move
  // its entries.
  return info;
}

void UIManager::UIInfo::Active() const {
  // This canvas may have served as a layer before it was recycled, and would then still have a
  // sorting order of its own.
  shell->overrideSorting = false;
  ui->GetNode().SetActive(true);
  shell->GetNode().SetActive(true);
}

void UIManager::RefreshShowing() {
  // Take exclusive panels on layers 0 and 10 and a non-exclusive one on layer 5. The top is 10, so
  // the panel on 0 is scaled to nothing, while the one on 5 stays visible but cannot hold the
  // mask. Without exclusive panels the top stays at the minimum and nothing is covered.
  int top = std::numeric_limits<int>::min();
  for (const UIInfo& info : showingList) {
    if (info.exclusive) top = std::max(top, info.layer);
  }

  Handle<Node> dimmed;
  for (const UIInfo& info : showingList) {
    const bool covered = info.layer < top;
    info.shell->GetNode().SetLocalScale(Vec3(covered && info.exclusive ? 0 : 1));
    // Later entries overwrite earlier ones, so among the uncovered panels that want a mask the
    // last one in the list gets it.
    if (!covered && info.mask) dimmed = info.shell->GetNode();
  }

  const Handle<Node> mask = MaskLayer();
  mask->SetActive(static_cast<bool>(dimmed));
  // With no panel to dim, the mask returns to the manager's node and does not stay in a shell that
  // may have gone back to the pool.
  mask->SetParent(dimmed ? dimmed : GetNode());
  // As the first sibling the mask is drawn behind the panel in the same shell.
  mask->SetAsFirstSibling();
}

void UIManager::ChangeLayer(Handle<BaseUI> bi, int layer) {
  const int index = IndexOfShowingUI(bi);
  if (index < 0 || showingList[index].layer == layer) return;
  SetLayer(showingList[index], layer);
  RefreshShowing();
}

// Hiding

void UIManager::Hide(Handle<BaseUI> bi) { Close(bi, Fate::Keep); }
void UIManager::Hide(std::string_view uiName) { Hide(FindUI(uiName)); }
void UIManager::DestroyUI(Handle<BaseUI> bi) { Close(bi, Fate::Destroy); }

void UIManager::HideAllExcept(const std::vector<std::string>& except) {
  CloseShowing(
      [&except](const UIInfo& info) {
        return std::ranges::none_of(except, [&info](const std::string& uiName) { return info.IsNamed(uiName); });
      },
      Fate::Keep);
  RefreshShowing();
}

void UIManager::DestoryAllUI() {
  CloseShowing([this](const UIInfo& info) { return !inoperationUI.contains(info.ui); }, Fate::Destroy);
  RefreshShowing();
}

void UIManager::SetDontDestoryUI(Handle<BaseUI> bi, bool value) {
  if (value) {
    inoperationUI.insert(bi);
  } else {
    inoperationUI.erase(bi);
  }
}

void UIManager::Close(Handle<BaseUI> bi, Fate fate) {
  if (!bi) return;
  if (IndexOfShowingUI(bi) >= 0) {
    CloseShowing([bi](const UIInfo& info) { return info.ui == bi; }, fate);
  } else {
    // A panel that is not showing gets neither OnHide nor OnDestroySelf. It is switched off and
    // then kept or destroyed.
    bi->GetNode().SetActive(false);
    PutAway(bi, fate);
  }
  RefreshShowing();
}

void UIManager::CloseShowing(const std::function<bool(const UIInfo&)>& chosen, Fate fate) {
  // A list of its own, because the hooks may show and hide other panels.
  std::vector<UIInfo> taken;
  // The list is read backwards, so the latest panel is closed first.
  std::copy_if(showingList.rbegin(), showingList.rend(), std::back_inserter(taken), chosen);
  // The entries leave the list before any hook runs. A panel that hides itself from its own OnHide
  // is then no longer found as showing, and the hook is not called again.
  std::erase_if(showingList, chosen);

  for (const UIInfo& info : taken) {
    // A failing hook must not leave on screen a panel that nothing can close any more.
    if (info.ui) Guarded(info.ui, [&] { info.ui->InternalHide(); });
    // The handle is checked again, because OnHide may have destroyed the panel.
    if (info.ui && fate == Fate::Destroy) Guarded(info.ui, [&] { info.ui->InternalDestroySelf(); });
    RecycleShell(info);
    PutAway(info.ui, fate);
  }
}

void UIManager::PutAway(Handle<BaseUI> bi, Fate fate) {
  if (fate == Fate::Keep) {
    hidePool.insert(bi);
    return;
  }
  // The sets are cleared even for a panel that is already gone, so they do not keep its empty
  // handle.
  hidePool.erase(bi);
  inoperationUI.erase(bi);
  if (bi) Destroy(bi->GetNode());
}

// Searching

int UIManager::IndexOfShowingUI(Handle<BaseUI> bi) const {
  return LastIndexOf(showingList, [bi](const UIInfo& info) { return info.ui == bi; });
}

int UIManager::IndexOfShowingUI(std::string_view uiName) const {
  return LastIndexOf(showingList, [uiName](const UIInfo& info) { return info.IsNamed(uiName); });
}

Handle<BaseUI> UIManager::FindUI(std::string_view uiName) const {
  const int index = IndexOfShowingUI(uiName);
  return index < 0 ? nullptr : showingList[index].ui;
}

std::vector<Handle<BaseUI>> UIManager::FindUIs(std::string_view uiName) const {
  std::vector<Handle<BaseUI>> all;
  for (const UIInfo& info : showingList) {
    // Inserting at the front turns the order of showing around, so the latest panel comes first.
    if (info.IsNamed(uiName)) all.insert(all.begin(), info.ui);
  }
  return all;
}

Handle<BaseUI> UIManager::FindPoolUI(std::string_view uiName) const {
  for (const Handle<BaseUI> panel : hidePool) {
    // A pooled panel may have been destroyed from outside, so empty handles are skipped.
    if (panel && panel->Type().name == uiName) return panel;
  }
  return {};
}

int UIManager::FindUILayerInfo(Handle<BaseUI> bi) const {
  const int index = IndexOfShowingUI(bi);
  return index < 0 ? kNotShowing : showingList[index].layer;
}

void UIManager::GetCurrentShowPanel(std::vector<std::string>& list) const {
  for (const UIInfo& info : showingList) {
    if (info.ui) list.push_back(info.ui->Type().name);
  }
}

// Shells and layers

Handle<Canvas> UIManager::MainCanvas() {
  if (!mainCanvas) mainCanvas = GetNode().GetComponent<Canvas>();
  return mainCanvas;
}

// The call to MainCanvas fills the field that is read after it.
Handle<Camera> UIManager::UICamera() { return MainCanvas() ? mainCanvas->camera : nullptr; }

Handle<Node> UIManager::HideGroup() {
  if (!hideGroup) hideGroup = CreateStretched("HideGroup", GetNode());
  return hideGroup;
}

Handle<Node> UIManager::MaskLayer() {
  if (!maskLayer) {
    maskLayer = CreateStretched("MaskLayer", GetNode());
    const Handle<Image> image = maskLayer->AddComponent<Image>();
    // The alpha is read when the mask is made, so a later change of maskAlpha does not affect an
    // existing mask.
    image->color = {0, 0, 0, maskAlpha};
    image->raycastTarget = true;
  }
  return maskLayer;
}

void UIManager::CreateShellTemplate() {
  // Awake and every GetShell come through here, and just the first call builds the template.
  if (shellPool.Template()) return;
  // A manager that was made on demand has no canvas from the scene.
  GetNode().GetOrAddComponent<RectTransform>();
  GetNode().GetOrAddComponent<Canvas>();
  const Handle<Node> shell = CreateStretched("template", HideGroup());
  shell->AddComponent<GraphicRaycaster>();
  shellPool.CreatePool(shell->AddComponent<Canvas>(), 0, GetNode());
}

Handle<Canvas> UIManager::GetShell(int layer) {
  // A neighbour in the scene may show a panel before the manager's own Awake.
  CreateShellTemplate();
  Node& layerNode = GetLayer(layer)->GetNode();
  const Handle<Canvas> shell = shellPool.Spawn();
  shell->GetNode().SetParent(layerNode);
  return shell;
}

Handle<Canvas> UIManager::GetLayer(int layer) {
  // This refers to the map's own slot, so the canvas stored below is found by the next call. An
  // empty slot, new or left by a destroyed canvas, is filled again.
  Handle<Canvas>& canvas = layers[layer];
  if (!canvas) {
    canvas = shellPool.Spawn();
    canvas->overrideSorting = true;
    canvas->sortingOrder = layer;
    Node& node = canvas->GetNode();
    node.SetName(fmt::format("Layer_{}", layer));
    node.SetParent(GetNode());
    node.SetActive(true);
  }
  return canvas;
}

void UIManager::SetLayer(UIInfo& info, int layer) {
  info.shell->GetNode().SetParent(GetLayer(layer)->GetNode());
  // The shell has to move first, or the old layer would still count it as a child. On a change
  // from 0 to 10, info.layer becomes 10 and the exchange hands 0 to the check.
  RecycleLayerIfEmpty(std::exchange(info.layer, layer));
}

void UIManager::RecycleShell(const UIInfo& info) {
  // Its own OnHide may have shown it again, in another shell.
  if (info.ui && IndexOfShowingUI(info.ui) < 0) {
    info.ui->GetNode().SetActive(false);
    // The panel is taken out before its shell is recycled, so the next user of the shell does not
    // receive it as well.
    info.ui->GetNode().SetParent(HideGroup());
  }
  RecycleCanvas(info.shell);
  // The shell has left the layer by now, so a layer that held nothing else counts no children and
  // is released.
  RecycleLayerIfEmpty(info.layer);
}

void UIManager::RecycleCanvas(Handle<Canvas> canvas) {
  Node& node = canvas->GetNode();
  node.SetActive(false);
  // RefreshShowing may have scaled this shell to zero, and its next panel would be invisible.
  node.SetLocalScale(Vec3(1));
  node.SetParent(HideGroup());
  shellPool.Recycle(canvas);
}

void UIManager::RecycleLayerIfEmpty(int layer) {
  const auto found = layers.find(layer);
  // Extracting the entry takes the layer off the map as its canvas returns to the pool, so the
  // next GetLayer for that number sets up a new one.
  if (found != layers.end() && found->second->GetNode().ChildCount() == 0)
    RecycleCanvas(layers.extract(found).mapped());
}

}  // namespace orehold::ExtensionX
