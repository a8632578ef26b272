#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"

namespace orehold {

class Button;
class Image;
class Text;
struct ItemConfig;

/// The bar of castle buffs on the main screen. A slot opens at a castle level, is bought with diamonds or taken from
/// the stock, shows its running buff's time, and explains itself on a long press.
class ActiveSkillHandle : public Component {
 public:
  /// One slot, set up in the template.
  struct Item {
    static void Describe(TypeBuilder<Item>& type);

    int BuffID() const;
    void Init(Handle<ActiveSkillHandle> bar, int index);
    void Check();
    void Refresh();
    void OnBuy();
    void OnUseBuff();
    void AddBuff(int buffID);
    void CheckBuff(float time, float all);
    void RefreshCD(float time, float all);

    int id = 0;
    Handle<Node> lockObj;
    Handle<Text> lockLv;
    Handle<Node> unlockObj;
    Handle<Node> goldNode;
    Handle<Text> gold;
    Handle<Text> num;
    Handle<Button> btn;
    Handle<Image> icon;
    Handle<Image> slider;
    Handle<Text> sliderText;
    std::string describe;
    Vec2 pos;

    const ItemConfig* cfg = nullptr;
    bool unlock = false;

   private:
    void SetClick(void (Item::*action)());

    Handle<ActiveSkillHandle> owner;
    int slot = 0;
  };

  static void Describe(TypeBuilder<ActiveSkillHandle>& type);

  void OnPointerDown(int index);
  void OnPointerUp(int index);

  const std::vector<Item>& Items() const { return items; }
  /// Rescans the castle's buffs on the next frame.
  static void RescanSoon();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnItemChange(MsgType type, const Args& arg);
  void CheckAll();

  Handle<Node> tip;
  Handle<Text> textInfo;
  Handle<Text> tipName;
  Handle<Image> tipIcon;
  std::vector<Item> items;
  float pressTime = 2;

  /// The ids of the castle's buffs at the last rescan.
  std::set<int> temp;
  int index = 0;
  float lastTime = 0;
  /// Set once the tip of the running press shows: lifting that finger only hides the tip, and buys nothing.
  bool tipShown = false;
};

}  // namespace orehold
