#pragma once

#include <vector>

#include "data/save/HeroData.h"
#include "foundation/singletons/Singleton.h"

namespace orehold {

/// The roster: a saved record for each hero of the tables. Every change goes into the save store at once; callers check
/// and pay the costs. An id that is not in the roster logs an error and changes nothing.
class HeroDataManager : public Singleton<HeroDataManager> {
 public:
  HeroDataManager();

  /// Null for an unknown id. Records stay where they are for the whole run, so the pointer may be kept and written
  /// through; such a write is stored by the next Save.
  HeroData* GetHero(int id);
  /// In id order, and with any saved heroes that the tables no longer have. Its length is not to be changed.
  std::vector<HeroData>& LoadHeroList() { return datas; }
  std::vector<HeroData*> GetHeroUnlockList();
  int GetHeroUnlockCount() const;

  /// Seconds for which the hero stays dead.
  int GetRevivalWait(const HeroData& hero) const;
  /// Diamonds that end the wait at the game-clock second `now`.
  int GetRevivalCoast(const HeroData& hero, int now) const;
  void RevivalHero(int id);
  /// At 0 or less the hero dies, and will come back with full hit points.
  void SetHeroHP(int id, int hp);

  /// These three send UnlockHero, UpHeroStar and UpHeroLevel with the id.
  void UnLockHero(int id);
  void UpStar(int id);
  void UpHero(int id);
  void AddDebris(int id, int count);

  void Save() const;

 private:
  std::vector<HeroData> datas;
};

}  // namespace orehold
