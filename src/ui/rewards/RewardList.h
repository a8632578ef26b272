#pragma once

#include <string_view>
#include <vector>

#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Tween;

/// The rewards of a pop-up, one framed entry each, under its node. An entry has an "icon" image, a text for the
/// count and may have an "effect" glow. Entries are pooled and come back with Clear.
class RewardList : public Component {
 public:
  static void Describe(TypeBuilder<RewardList>& type);

  /// Shows an item with its count, and each item of a chest in its place. Gives whether diamonds were shown.
  bool ShowItem(int id, int num);
  /// An entry for a picture and a count that no item stands for.
  Handle<Node> Add(std::string_view sprite, int num);
  void Clear();

  /// Scales the entries in one after another on the real clock, so that a slowed game does not hold them up, and
  /// calls `done` 0.2 s after the last has started.
  void ScaleIn(Callback<> done);
  void StopScaleIn();

  const std::vector<Handle<Node>>& Entries() const { return entries; }

 private:
  void Awake() override;
  void OnDisable() override { StopScaleIn(); }
  void FitColumns();

  Handle<Node> entry;
  /// Whether fragments of the rarer heroes glow.
  bool glow = true;

  /// The most entries in a row, taken from a grid on the node.
  int columns = 0;
  GameObjectPool pool;
  std::vector<Handle<Node>> entries;
  std::vector<Handle<Tween>> running;
};

}  // namespace orehold
