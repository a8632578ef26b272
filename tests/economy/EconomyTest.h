#pragma once

#include <map>

#include "data/save/PlayerData.h"
#include "economy/lines/FetterLine.h"
#include "economy/lines/ProduceLine.h"
#include "foundation/messages/MsgCenter.h"
#include "platform/PlatformTest.h"

namespace orehold {

/// A bound save, a camera over the first band, and a way to lay out a few shafts with their fetter band as the
/// world would.
class EconomyTest : public PlatformTest {
 protected:
  EconomyTest();

  /// Shafts `1` to `count` of the first fetter group, stacked downwards from the origin, and its band below them.
  /// `firstLine` can stand in for the template of the first.
  void BuildMine(int count, const std::string& firstLine = "Prefabs/Lines/1");
  Handle<ProduceLine> Line(int id) const { return lines.at(static_cast<std::size_t>(id - 1)); }
  /// Opens the lines up to `highest`, as the world does once they are unlocked.
  void Open(int highest);
  /// Points the camera at a line, or away from the mine.
  void LookAt(int lineID);
  void LookAway();

  static double Gold() { return Player().GetGold2(); }
  /// Counts what is sent of a message from now on.
  int& Count(MsgType type);

  Handle<Node> camera;
  std::vector<Handle<ProduceLine>> lines;
  Handle<FetterLine> band;
  std::map<MsgType, int> sent;
};

}  // namespace orehold
