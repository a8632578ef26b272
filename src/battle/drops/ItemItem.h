#pragma once

#include "data/enums/ItemType.h"
#include "engine/scene/Node.h"

namespace orehold {

class Button;
class DropManager;
class Image;
struct ItemConfig;

/// A dropped item on show. A chest waits to be tapped; anything else flies to its counter, and is granted there.
class ItemItem : public Component {
 public:
  static void Describe(TypeBuilder<ItemItem>& type);

  void Init(Handle<DropManager> owner, const ItemConfig& ic, int count, bool mayDouble);
  ItemType Type() const { return type; }
  /// The item's id, 0 before it is set up.
  int Id() const;
  int Count() const { return num; }
  bool MayDouble() const { return canAD; }

  void GetChestItem();

 private:
  void MoveToTarget();
  void OnComplete();

  Handle<Node> move_target;
  Handle<Button> btn;
  Handle<Image> icon;
  /// The chest's figure.
  Handle<Node> showNode;

  Handle<DropManager> manager;
  int num = 0;
  /// A video may double it.
  bool canAD = false;
  const ItemConfig* cfg = nullptr;
  ItemType type{};
};

}  // namespace orehold
