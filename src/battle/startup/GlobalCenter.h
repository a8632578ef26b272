#pragma once

#include <string>

#include "foundation/singletons/MonoSingleton.h"

namespace orehold {

/// Opens the game: it binds the save, measures the time away, starts a new day's counters, brings in the game scene
/// behind the loading bar and from then on keeps the save on disk.
class GlobalCenter : public MonoSingleton<GlobalCenter> {
 public:
  static void Describe(TypeBuilder<GlobalCenter>& type);

  void SaveAllData();
  bool IsInit() const { return is_init; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void InitGame();
  static void OnEverydayEvent();
  void InitSence() const;
  static void OnSecondEvent();

  bool is_init = false;
  float lastTime = 0;
  std::string sceneName = "SampleScene";
};

}  // namespace orehold
