#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/Harness.h"
#include "playtest/ScreenView.h"

namespace orehold {

/// A moment of a player's road, and the minutes of play by which it should come.
struct Moment {
  std::string name;
  double fromMinutes = 0;
  double byMinutes = 0;
  std::optional<double> reachedAt;
};

/// Plays the game as a sensible person would, from what the screen shows alone: it buys what it can afford and what
/// pays best, swipes the raiders, takes rewards, closes what pops up and looks into each panel now and then.
class AutoPlayer {
 public:
  AutoPlayer(Harness& game, std::ostream& out);

  /// Plays on until that many minutes of play have passed since the start.
  void Play(double minutes);

  /// The first shaft, the first hero, the first boss, the wheel and the reborn, in that order.
  const std::vector<Moment>& Moments() const { return moments; }
  /// The longest time in the first hour with nothing bought, in minutes.
  double LongestWaitInFirstHour() const { return longestWait / 60; }
  int Reborns() const { return reborns; }

  /// The deepest shaft that the second road reached, and the minutes that each road took to get there.
  struct Comparison {
    int shaft = 0;
    double firstMinutes = 0;
    double secondMinutes = 0;
  };
  std::optional<Comparison> AfterReborn() const;
  /// What the game logged as failures.
  const std::vector<std::string>& Errors() const { return errors; }

  /// A row each minute of play: the minute, the player's level, the deepest shaft running and the gold.
  std::ostream* trace = nullptr;
  /// A folder for a picture of the screen every five minutes of play; none where empty.
  std::string shots;
  /// The player buys the first shaft and then leaves the game running untouched.
  bool putDownAfterFirstShaft = false;
  /// Tells of every tap, and of all that a panel offers when it seems to offer no way out.
  bool verbose = false;
  /// The player skips the story instead of watching it.
  bool skipStory = false;
  /// The player watches the videos that panels offer, where they give more than the plain choice.
  bool watchVideos = false;

 private:
  using Control = ScreenView::Control;

  double Minutes() const;
  void Look();
  void Measure();
  void Reach(std::size_t moment);
  void TakeLog();

  enum class GuideAsks { Nothing, Tap, Swipe };
  GuideAsks Guide() const;
  /// The newest panel that wants the player's attention.
  std::string TopPanel() const;
  bool HandlePanel();
  bool FollowGuide(double now);
  bool FollowStory();
  void Stuck(const std::string& panel);
  /// A boss is on the field, or the castle has lost half its walls: a time for the buff bar.
  void NoteCastleStep();
  bool WatchVideo();
  std::vector<Control> RebornBuffWorthBuying() const;
  bool Defending() const;
  bool Swipe();
  void SwipeAcross(Vec2 at);
  bool Buy();
  bool Scroll();
  bool Visit();
  std::vector<std::string> Layout() const;
  void Press(const Control& control);
  void Bought();
  /// Counts the time since the last purchase, within the first hour.
  void NoteWait();

  /// A control that a tap works on now and that plays no video.
  std::vector<Control> Usable(std::string_view calls, std::string_view within = {}) const;
  std::optional<std::string> Text(std::string_view pathEnd) const;
  int Level() const;
  int DeepestRunning() const;

  Harness& game;
  std::ostream& out;
  ScreenView view;
  double start = 0;
  double lastPurchase = 0;
  /// When the current road began: the start, or the last reborn.
  double runStart = 0;
  std::vector<Moment> moments;
  std::vector<std::string> errors;

  double longestWait = 0;
  double nextVisit = 20;
  std::size_t visitTurn = 0;
  double scrollRestUntil = 0;
  double nextLook = 0;
  bool lookingDown = true;
  /// When the player left the main screen; below 0 while on it.
  double visitStart = -1;
  double nextTrace = 0;
  double nextShot = 0;
  bool bossSeen = false;
  double nextChallenge = 0;
  double nextBuff = 0;
  /// The most that the castle's walls have held.
  double castleTop = 0;
  /// The diamonds that the castle's next step asks for, as last seen; 0 while its step is paid in gold.
  double castleDiamonds = 0;
  double bossGoneSince = -1;
  int reborns = 0;
  int deepest = 0;
  int shownLevel = 0;
  bool castleStanding = true;
  /// For each road, the minutes into it at which each shaft first ran.
  std::vector<std::map<int, double>> depths{1};
  /// What was tapped since the player left the main screen.
  std::set<std::string> tapped;
};

}  // namespace orehold
