#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace orehold {

class Image;
class Sprite;
class Text;

/// A badge of the main screen with the lucky wheel's buff while it runs, and the time it has left.
class TurnBuffShow : public Component {
 public:
  /// A wheel item whose buff the badge knows.
  struct Item {
    static void Describe(TypeBuilder<Item>& type) { type.Field("id", &Item::id); }

    int id = 0;
    int buffID = 0;
    Handle<Sprite> sprite;
  };

  static void Describe(TypeBuilder<TurnBuffShow>& type);

 private:
  void OnEnable() override;
  void Update() override;

  Handle<Node> buffObj;
  Handle<Image> useBuffIcon;
  Handle<Text> buffTime;
  std::vector<Item> items;
  /// The ids of the items, gathered each second into the same storage.
  std::vector<int> wheelBuffs;

  float lastTime = 0;
  int buffID = 0;
};

}  // namespace orehold
