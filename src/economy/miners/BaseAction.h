#pragma once

#include "economy/miners/ActionConfig.h"

namespace orehold {

class Miner;

/// One step of a miner's loop. It is entered when it becomes the current step and then run once a frame until it
/// completes.
class BaseAction {
 public:
  virtual ~BaseAction() = default;

  /// Reads the step's keys; a missing one throws.
  virtual void Init(Miner& owner, const ActionConfig::Parameters& cfg);
  virtual void Enter() { isComplate = false; }
  virtual void Run() = 0;

  bool IsComplate() const { return isComplate; }
  bool IsDead() const { return isDead; }
  /// Whether a miner at this step holds a place at the line's work place: working there or queueing for it.
  virtual bool HoldsPlace() const { return false; }

 protected:
  void Complate();

  static const UniteField& Key(const ActionConfig::Parameters& cfg, std::string_view name);
  static const UniteField* OptionalKey(const ActionConfig::Parameters& cfg, std::string_view name);
  /// Writes a '#'-separated list of names over `pieces`, empty ones kept, so that a step made again keeps their
  /// storage.
  static void Split(const std::string& names, std::vector<std::string>& pieces);

  Miner& GetMiner() const { return *miner; }

  unsigned cur = 0;
  bool isComplate = false;
  bool isDead = false;
  /// How often it may complete before it is spent; 0 for ever.
  int loop = 0;
  Miner* miner = nullptr;
};

}  // namespace orehold
