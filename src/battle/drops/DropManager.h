#pragma once

#include <map>
#include <span>
#include <vector>

#include "battle/drops/ItemItem.h"
#include "data/enums/ItemType.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Args;
class Camera;
enum class MsgType;

/// Shows what dying monsters leave behind, in the interface.
class DropManager : public Component {
 public:
  /// The view of one type of item.
  struct Info {
    static void Describe(TypeBuilder<Info>& type);

    ItemType type{};
    Handle<ItemItem> item;
  };

  static void Describe(TypeBuilder<DropManager>& type);

  /// A chest lands at the chests' spot, and anything else starts at `screen_pos`. A type without a view does not drop.
  void DropItem(int id, int num, bool canAD, Vec3 screen_pos);
  void RecycleItem(Handle<ItemItem> item);

  /// Those on show.
  std::span<const Handle<ItemItem>> Items() const { return items; }

  void OnRead(const Data& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMonsterDead(MsgType, const Args& args);
  void RestoreChests();
  /// Keeps the chests that wait on the road in the save, so that closing the game loses none.
  void SaveChests() const;

  std::vector<Info> templates;
  Handle<Node> boxPos;

  Handle<Camera> ui_camera;
  std::vector<Handle<ItemItem>> items;
  std::map<ItemType, ComponentPool<ItemItem>> pools;
};

}  // namespace orehold
