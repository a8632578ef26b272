#pragma once

#include <vector>

#include "foundation/panels/BaseUI.h"
#include "foundation/pools/TemplatePool.h"

namespace orehold {

class Text;
struct ChallengeBossCfg;

/// The next boss to challenge: its figure, name, hit points, attack and what its chest holds, and the call to arms.
class BossInfoPanel : public BaseUI {
 public:
  static void Describe(TypeBuilder<BossInfoPanel>& type);

  void OnChallengeBoss();

 private:
  void Awake() override;
  void OnShow(const Args& arg) override;
  void OnHide() override;
  void ShowDrops(int dropID);

  Handle<Node> root;
  Handle<Text> hp;
  Handle<Text> atk;
  Handle<Text> boosName;
  /// A row of the drop list, with an "icon" image and a "num" text.
  Handle<Node> template_;

  std::vector<Handle<Node>> itmes;
  GameObjectPool pool;
  const ChallengeBossCfg* cfg = nullptr;
  int level = 0;
};

}  // namespace orehold
