#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/messages/Args.h"
#include "foundation/messages/MsgType.h"

namespace orehold {

class ADButton;
class Image;
class Text;

/// On the main screen: the offer of a skill for a video when the castle is hurt, and the owned reborn buffs with
/// their values.
class UIBuffs : public Component {
 public:
  /// A kind of offer: an item whose value is the skill to cast.
  struct Info {
    static void Describe(TypeBuilder<Info>& type) { type.Field("itemID", &Info::itemID); }

    int itemID = 0;
  };

  static void Describe(TypeBuilder<UIBuffs>& type);

  /// Casts a skill from the castle, its blow growing with the checkpoint.
  static void PlaySkill(int skillID);
  /// The blow: ceil((1 + skillHurt) * c * c * atk), which stops at the largest int.
  static int OfferAttack(int checkpoint, int atk, float skillHurt);

  void OnTriggle(MsgType type, const Args& arguments);
  void Close();
  void Attributs();
  void Test();
  bool IsOffering() const { return current.has_value(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnADComplate(bool ret);
  void OnReborn();
  void Fill(Node& row, int id, int level) const;

  Handle<Node> buffNode;
  Handle<Image> icon;
  Handle<Text> tip;
  Handle<Image> iconTime;
  Handle<ADButton> buttton;
  Handle<Node> attributs;
  std::vector<Info> buffList;
  float life = 300;
  float intervalTime = 100;

  float lastTime = 0;
  std::optional<Info> current;
  float deadTime = 0;
  std::vector<int> atts;
};

}  // namespace orehold
