#pragma once

#include <span>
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
  /// The records themselves, in id order. Saved heroes that the tables do not have are kept, but never listed.
  std::span<HeroData> LoadHeroList();
  std::vector<HeroData*> GetHeroUnlockList();
  int GetHeroUnlockCount();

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
