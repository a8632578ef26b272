#pragma once

#include "engine/scene/Node.h"
#include "foundation/messages/MsgType.h"

namespace orehold {

/// The badges of the main screen: what the player can afford or claim now. It looks again at most once a second,
/// and only after the gold, the diamonds or a hero's stars changed.
class HUDRedDot : public Component {
 public:
  static void Describe(TypeBuilder<HUDRedDot>& type);

  /// Whether some hero can be unlocked, levelled or raised a star now.
  static bool HeroBadge(int highestUnlockLevel);
  static bool CastleBadge(int highestUnlockLevel);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void MarkCheck() { needCheck = true; }
  void Check();

  Handle<Node> battlefieldRedDot;
  Handle<Node> turntableRedDot;
  Handle<Node> rebornRedDot;
  Handle<Node> tastRedDot;
  Handle<Node> heroRedDot;

  int lastTime = 0;
  bool needCheck = true;
  int highestUnlockLevel = 0;
  int playerLevel = 0;
};

}  // namespace orehold
