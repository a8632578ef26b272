#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace orehold {

/// Paces the game, opens its first panel and keeps a handful of commands for trying things out, each taking `value`.
class Main : public Component {
 public:
  static void Describe(TypeBuilder<Main>& type);

  /// Forgets everything: the preferences and every save file.
  void Clear();
  void AddGold();
  void AddEXp();
  void AddDiamond();
  void Tbo();
  void SetBExp();
  void SetPExp();
  void SetBattlefieldHP();
  void SetHeroID();
  void GetItem();

 private:
  void Awake() override;
  void Start() override;

  int value = 0;
  std::string panelName = "HUDPanel";
};

}  // namespace orehold
