#include "autoplay/Player.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <ostream>

#include "autoplay/Amount.h"
#include "engine/drawing/Screenshot.h"

namespace orehold {
namespace {

constexpr double kTick = 0.5;
/// A video and a moment for its reward to arrive.
constexpr double kVideoSeconds = 6;
constexpr std::string_view kMainPanel = "HUDPanel";

enum MomentIndex : std::size_t { kFirstShaft, kFirstHero, kFirstBoss, kWheel, kRebornOffer };

/// What is worth a tap inside a panel, the best first. Whatever else a panel holds is left alone.
constexpr auto kPanelChoices = std::to_array<std::string_view>({"ResurrectionPanel.OnReviveBtn",
                                                                "OfflinePanel.OnGetBtn",
                                                                "RewardPanel.OnGet",
                                                                "SignPanel.OnGetReward",
                                                                "LimitedBoxPanel.OnGetBtn",
                                                                "ChestAwardPanel.OnGet",
                                                                "TaskDailyItem.OnTaskComplete",
                                                                "UpgradeItem.OnGetGoldBtn",
                                                                "TurntablePanel.OnClickedRotate",
                                                                "RebornPanel.OnReborn",
                                                                "RebornItem.OnClick",
                                                                "RebornTipsPanel.OnClick",
                                                                "HeroItem.OnUnlock",
                                                                "HeroItem.OnRevival",
                                                                "HeroChooseItem.OnRevival",
                                                                "HeroItem.OnHeroInfo",
                                                                "HeroChooseItem.OnChoose",
                                                                "CastleItem.OnChooseHero",
                                                                "CastlePanel.OnGoldUpgradeBtn",
                                                                "CastlePanel.OnDiamondUpgradeBtn",
                                                                "HeroInfoPanel.OnGoldUpgradeBtn",
                                                                "TaskPanel.OnAchievenment",
                                                                "BossInfoPanel.OnChallengeBoss",
                                                                "AntiAddiction.OnOpenAni"});

/// The panels that the main screen opens, looked into in turn.
constexpr auto kVisits = std::to_array<std::string_view>(
    {"HUDPanel.OnUpSkill", "HUDPanel.OpenHero", "HUDPanel.OpenTask", "HUDPanel.OnTurntable", "HUDPanel.OnReborn",
     "HUDPanel.OnLevelUpgrade", "HUDPanel.OpenLimitedBoxPanel"});

/// Rows of a list share a path, so a control is known by its place as well.
std::string Key(const ScreenView::Control& control) {
  return fmt::format("{} {:.0f} {:.0f}", control.path, control.rect.x, control.rect.y);
}

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

bool Closes(const ScreenView::Control& control) {
  const std::string_view calls = control.calls;
  return calls == "BaseUI.Hide" || calls.ends_with(".OnClose") || calls.ends_with(".Close") ||
         calls.ends_with(".OnCloseTips");
}

/// The shaft that a path lies in, counting from 1; 0 outside the mine.
int LineOf(std::string_view path) {
  constexpr std::string_view kLine = "ProduceLine_";
  const std::size_t at = path.find(kLine);
  if (at == std::string_view::npos) return 0;
  const std::optional<double> number = ReadAmount(path.substr(at + kLine.size(), 3));
  return number ? static_cast<int>(*number) : 0;
}

}  // namespace

AutoPlayer::AutoPlayer(Harness& game, std::ostream& out)
    : game(game),
      out(out),
      start(game.host.RealSeconds()),
      lastPurchase(start),
      runStart(start),
      moments{{"first shaft running", 0, 2},
              {"first hero on the castle", 0, 10},
              {"first boss beaten", 0, 20},
              {"lucky wheel (level 15)", 15, 35},
              {"reborn on offer (level 20)", 30, 70}} {}

std::optional<AutoPlayer::Comparison> AutoPlayer::AfterReborn() const {
  if (depths.size() < 2) return std::nullopt;
  const std::map<int, double>& first = depths.front();
  const std::map<int, double>& second = depths[1];
  for (auto depth = second.rbegin(); depth != second.rend(); ++depth) {
    if (depth->first <= 0) break;
    if (const auto before = first.find(depth->first); before != first.end()) {
      return Comparison{depth->first, before->second, depth->second};
    }
  }
  return std::nullopt;
}

double AutoPlayer::Minutes() const { return (game.host.RealSeconds() - start) / 60; }

void AutoPlayer::Play(double minutes) {
  while (Minutes() < minutes) {
    Look();
    Measure();
    // Raiders are swiped while nothing else wants a tap.
    const bool away = putDownAfterFirstShaft && moments[kFirstShaft].reachedAt;
    const bool acted = !away && (HandlePanel() || Buy() || Scroll() || Visit() || Swipe());
    if (!acted) game.Wait(kTick);
    TakeLog();
  }
  NoteWait();
}

void AutoPlayer::NoteWait() {
  const double until = std::min(game.host.RealSeconds(), start + 3600);
  longestWait = std::max(longestWait, until - lastPurchase);
}

void AutoPlayer::Look() { view = ScreenView::Capture(); }

void AutoPlayer::TakeLog() {
  for (const LogEntry& entry : game.host.TakeLog()) {
    if (!entry.IsFailure()) continue;
    errors.push_back(entry.text);
    out << fmt::format("{:6.2f} min  error: {}\n", Minutes(), entry.text) << std::flush;
  }
}

void AutoPlayer::Reach(std::size_t moment) {
  Moment& reached = moments[moment];
  if (reached.reachedAt) return;
  reached.reachedAt = Minutes();
  const bool onTime = *reached.reachedAt >= reached.fromMinutes && *reached.reachedAt <= reached.byMinutes;
  out << fmt::format("{:6.2f} min  {} (wanted {}{} min){}\n", *reached.reachedAt, reached.name,
                     reached.fromMinutes > 0 ? fmt::format("{} to ", reached.fromMinutes) : "under ", reached.byMinutes,
                     onTime ? "" : "  OFF PACE")
      << std::flush;
}

void AutoPlayer::Measure() {
  const int level = Level();
  if (level > 0) {
    // The level falls only through a reborn, and the road starts again.
    if (level < shownLevel && shownLevel >= 20) {
      ++reborns;
      out << fmt::format("{:6.2f} min  reborn taken at level {}, shaft {} reached\n", Minutes(), shownLevel, deepest)
          << std::flush;
      deepest = 0;
      runStart = game.host.RealSeconds();
      depths.emplace_back();
    }
    shownLevel = level;
  }
  deepest = std::max(deepest, DeepestRunning());
  depths.back().try_emplace(deepest, (game.host.RealSeconds() - runStart) / 60);
  if (deepest >= 1) Reach(kFirstShaft);
  if (level >= 15) Reach(kWheel);
  if (level >= 20) Reach(kRebornOffer);

  bool boss = false;
  for (const ScreenView::Figure& figure : view.creatures) {
    if (figure.className == "Hero") Reach(kFirstHero);
    if (figure.className == "Boss") boss = true;
  }
  const double now = game.host.RealSeconds();
  if (boss) {
    bossSeen = true;
    bossGoneSince = -1;
  } else if (bossSeen) {
    if (bossGoneSince < 0) bossGoneSince = now;
    const std::optional<double> castle = ReadAmount(Text("CastleHp/Caption").value_or(""));
    // Gone for a while with the castle standing: beaten, not merely out of sight for a moment.
    if (now - bossGoneSince > 3 && castle && *castle > 0) Reach(kFirstBoss);
  }

  if (!shots.empty() && Minutes() >= nextShot) {
    Screenshot::Save(fmt::format("{}/{:03.0f}.png", shots, nextShot), WithGuides::No);
    nextShot += 5;
  }
  if (const std::optional<double> castle = ReadAmount(Text("CastleHp/Caption").value_or(""))) {
    if (*castle <= 0 && castleStanding) out << fmt::format("{:6.2f} min  castle lost\n", Minutes()) << std::flush;
    castleStanding = *castle > 0;
    castleTop = std::max(castleTop, *castle);
  }
  if (trace && Minutes() >= nextTrace) {
    *trace << fmt::format("{:.0f} {} {} {}\n", nextTrace, level, deepest, Text("Gold/Amount").value_or("0"))
           << std::flush;
    nextTrace += 1;
  }
}

std::vector<ScreenView::Control> AutoPlayer::Usable(std::string_view calls, std::string_view within) const {
  std::vector<Control> found;
  for (const Control& control : view.controls) {
    if (control.calls != calls || !control.reachable || !control.interactable || !control.ad.empty()) continue;
    if (control.path.find(within) != std::string::npos) found.push_back(control);
  }
  return found;
}

std::optional<std::string> AutoPlayer::Text(std::string_view pathEnd) const {
  for (const ScreenView::Label& label : view.texts) {
    if (EndsWith(label.path, pathEnd)) return label.text;
  }
  return std::nullopt;
}

int AutoPlayer::Level() const {
  const std::optional<double> level = ReadAmount(Text("LevelPlate/LevelCaption").value_or(""));
  return level ? static_cast<int>(*level) : 0;
}

int AutoPlayer::DeepestRunning() const {
  int line = 0;
  for (const ScreenView::Label& label : view.texts) {
    if (EndsWith(label.path, "/Card/Info/Level")) line = std::max(line, LineOf(label.path));
  }
  return line;
}

void AutoPlayer::Press(const Control& control) {
  if (verbose) out << fmt::format("{:6.2f} min  tap {} {}\n", Minutes(), control.calls, control.path);
  game.Tap(control.rect.Center());
  game.Step();
}

void AutoPlayer::Bought() {
  NoteWait();
  lastPurchase = game.host.RealSeconds();
}

AutoPlayer::GuideAsks AutoPlayer::Guide() const {
  // The chapter under way shows its line across the field: the mask over the monster asks for a swipe, the other
  // for a tap in its hole.
  for (const ScreenView::Label& label : view.texts) {
    if (label.path.find("/GuidePanel/") == std::string::npos) continue;
    return label.path.find("/MonsterMask/") != std::string::npos ? GuideAsks::Swipe : GuideAsks::Tap;
  }
  return GuideAsks::Nothing;
}

std::string AutoPlayer::TopPanel() const {
  // A passing message takes no taps and goes by itself, the battle's bar is a part of the main screen, and the
  // tutorial matters only while a chapter is under way.
  for (auto panel = view.panels.rbegin(); panel != view.panels.rend(); ++panel) {
    if (*panel == "PassPanel") return std::string(kMainPanel);
    if (*panel == "GuidePanel" && Guide() == GuideAsks::Nothing) continue;
    if (*panel != "Toast") return *panel;
  }
  return std::string(kMainPanel);
}

bool AutoPlayer::FollowGuide(double now) {
  if (Guide() == GuideAsks::Swipe) return Swipe();
  // The hole lets one control through, and it is tapped once the player can afford it.
  bool waiting = false;
  for (const Control& control : view.controls) {
    if (!control.reachable || !control.ad.empty()) continue;
    if (!control.interactable) {
      waiting = true;
      continue;
    }
    Press(control);
    // Whatever the tap opens gets its own visit.
    visitStart = -1;
    if (control.calls.find("Unlock") != std::string::npos || control.calls.find("Upgrade") != std::string::npos) {
      Bought();
    }
    game.Wait(kTick);
    return true;
  }
  // Saving up for the control in the hole is no trap; a hole over nothing that takes a tap is.
  if (waiting) {
    visitStart = now;
  } else if (now - visitStart > 40) {
    Stuck("GuidePanel");
    visitStart = now;
  }
  return false;
}

bool AutoPlayer::FollowStory() {
  // The story's monster waits for the swipe that it asks for; the rest of the story is watched, or skipped by a
  // player in a hurry.
  for (const ScreenView::Figure& figure : view.creatures) {
    if (figure.className != "StoryMonstory") continue;
    SwipeAcross(figure.at);
    return true;
  }
  if (const std::vector<Control> skip = Usable("StoryPanel.OnSkip"); skipStory && !skip.empty()) {
    Press(skip.front());
    return true;
  }
  // A story that runs on for minutes has lost its way.
  if (game.host.RealSeconds() - visitStart > 120) {
    Stuck("StoryPanel");
    visitStart = game.host.RealSeconds();
  }
  game.Wait(kTick);
  return true;
}

void AutoPlayer::Stuck(const std::string& panel) {
  out << fmt::format("{:6.2f} min  error: {} offers no way out\n", Minutes(), panel) << std::flush;
  errors.push_back(panel + " offers no way out");
  if (!verbose) return;
  out << fmt::format("         panels: {}\n", fmt::join(view.panels, ", "));
  for (const Control& control : view.controls) {
    out << fmt::format("         {}{} {} [{}] {}\n", control.reachable ? "R" : "-", control.interactable ? "I" : "-",
                       control.calls, control.text, control.path);
  }
}

bool AutoPlayer::HandlePanel() {
  const std::string top = TopPanel();
  const double now = game.host.RealSeconds();
  if (top != kMainPanel && visitStart < 0) visitStart = now;
  if (top == "GuidePanel") return FollowGuide(now);
  if (top == "StoryPanel") return FollowStory();
  if (top == kMainPanel) {
    visitStart = -1;
    tapped.clear();
    return false;
  }

  NoteCastleStep();
  if (now - visitStart <= 15 && WatchVideo()) return true;
  // An upgrade is bought for as long as it is affordable; anything else is worth one tap a visit, and a visit ends
  // after a while whatever the panel still offers.
  for (const std::string_view choice : kPanelChoices) {
    if (now - visitStart > 15) break;
    const bool repeats = choice.find("Upgrade") != std::string_view::npos;
    std::vector<Control> found = choice == "RebornItem.OnClick" ? RebornBuffWorthBuying() : Usable(choice);
    std::erase_if(found, [&](const Control& control) { return !repeats && tapped.contains(Key(control)); });
    if (found.empty() || (choice == "RebornPanel.OnReborn" && shownLevel < 20)) continue;
    tapped.insert(Key(found.front()));
    Press(found.front());
    game.Wait(kTick);
    if (choice.find("Upgrade") != std::string_view::npos || choice == "HeroItem.OnUnlock") Bought();
    // A spinning wheel is watched to its end.
    if (choice == "TurntablePanel.OnClickedRotate") game.Wait(8);
    return true;
  }
  for (const Control& control : view.controls) {
    if (Closes(control) && control.reachable && control.interactable && control.ad.empty()) {
      Press(control);
      return true;
    }
  }
  // Something that only time ends, such as a reward flying home.
  if (now - visitStart > 40) {
    Stuck(top);
    visitStart = now;
  }
  return false;
}

bool AutoPlayer::WatchVideo() {
  if (!watchVideos) return false;
  for (const Control& control : view.controls) {
    if (control.ad.empty() || !control.reachable || !control.interactable || tapped.contains(Key(control))) continue;
    // The doubled reborn is a reborn, and waits for the level at which the plain one is taken.
    if (control.ad == "video_RebornTips" && shownLevel < 20) continue;
    tapped.insert(Key(control));
    Press(control);
    // The game stands still while the video runs.
    game.Wait(kVideoSeconds);
    return true;
  }
  return false;
}

void AutoPlayer::NoteCastleStep() {
  // A castle step that asks for diamonds is what the deeper shafts wait for, so diamonds are kept for it; a step
  // for gold means that none is due.
  for (const Control& control : view.controls) {
    if (control.calls == "CastlePanel.OnGoldUpgradeBtn") castleDiamonds = 0;
    if (control.calls == "CastlePanel.OnDiamondUpgradeBtn") castleDiamonds = ReadAmount(control.text).value_or(0);
  }
}

std::vector<AutoPlayer::Control> AutoPlayer::RebornBuffWorthBuying() const {
  // The cheapest buff first, which spreads the diamonds over all of them, and none that the castle's step needs.
  const double diamonds = ReadAmount(Text("Diamond/Amount").value_or("")).value_or(0);
  std::optional<Control> cheapest;
  double cheapestPrice = 0;
  for (const Control& control : Usable("RebornItem.OnClick")) {
    const std::size_t last = control.text.rfind(' ');
    const std::optional<double> price = ReadAmount(last == std::string::npos ? "" : control.text.substr(last));
    if (!price || *price > diamonds - castleDiamonds || (cheapest && *price >= cheapestPrice)) continue;
    cheapest = control;
    cheapestPrice = *price;
  }
  if (!cheapest) return {};
  return {*cheapest};
}

bool AutoPlayer::Defending() const {
  const bool boss =
      std::ranges::any_of(view.creatures, [](const ScreenView::Figure& figure) { return figure.className == "Boss"; });
  const std::optional<double> castle = ReadAmount(Text("CastleHp/Caption").value_or(""));
  return boss || (castle && castleTop > 0 && *castle < castleTop / 2);
}

bool AutoPlayer::Swipe() {
  for (const ScreenView::Figure& figure : view.creatures) {
    if (figure.className != "Monster" && figure.className != "Boss") continue;
    SwipeAcross(figure.at);
    return true;
  }
  return false;
}

void AutoPlayer::SwipeAcross(Vec2 at) {
  const Vec2 across(70, 0);
  game.Drag(at - across, at + across, 0.2);
  game.Wait(kTick);
}

bool AutoPlayer::Buy() {
  for (const std::string_view take : {"HUDPanel.OnCollectFetter", "FetterLine.OnGetDiamodBtn",
                                      "ProduceLineUI.OnReviveBtn", "ItemItem.GetChestItem"}) {
    if (const std::vector<Control> found = Usable(take); !found.empty()) {
      Press(found.front());
      return true;
    }
  }
  // A boss is worth a try whenever one is offered; after a defeat the castle gets a while to grow.
  const double now = game.host.RealSeconds();
  if (now >= nextBuff && Defending()) {
    for (const Control& control : view.controls) {
      if (control.path.find("/BuffBar/") == std::string::npos || !control.reachable || !control.interactable) continue;
      Press(control);
      nextBuff = now + 60;
      return true;
    }
  }
  if (const std::vector<Control> found = Usable("PassPanel.ChallengeBoss"); !found.empty() && now >= nextChallenge) {
    Press(found.front());
    nextChallenge = now + 120;
    return true;
  }
  if (const std::vector<Control> found = Usable("ProduceLineUI.OnGoldUnlockBtn"); !found.empty()) {
    Press(found.front());
    Bought();
    return true;
  }

  // The next shaft is worth saving for, unless an upgrade is a small part of its price.
  std::optional<double> target;
  for (const Control& control : view.controls) {
    if (control.calls == "ProduceLineUI.OnGoldUnlockBtn") target = ReadAmount(control.text);
  }
  std::optional<Control> cheapest;
  double cheapestPrice = 0;
  for (const Control& control : Usable("ProduceLineUI.OnGoldUpgradeBtn")) {
    const std::optional<double> price = ReadAmount(control.text);
    if (!price || (cheapest && *price >= cheapestPrice)) continue;
    cheapest = control;
    cheapestPrice = *price;
  }
  if (!cheapest || (target && cheapestPrice > *target / 4)) return false;
  Press(*cheapest);
  Bought();
  return true;
}

bool AutoPlayer::Scroll() {
  const double now = game.host.RealSeconds();
  if (now < scrollRestUntil || TopPanel() != kMainPanel) return false;
  std::optional<Rect> offer;
  for (const Control& control : view.controls) {
    if (control.calls == "ProduceLineUI.OnGoldUnlockBtn" || control.calls == "ProduceLineUI.OnReviveBtn") {
      offer = control.rect;
    }
  }
  // The next shaft on offer, or one to repair, sits well inside the mine's view. Without one, the shafts at work
  // stay in sight, and now and then the player looks along the mine for more.
  constexpr float kTop = 480;
  constexpr float kBottom = 800;
  if (offer && offer->y >= kTop && offer->y <= kBottom) return false;
  if (!offer && DeepestRunning() > 0 && now < nextLook) return false;
  // Lost among locked shafts, with no work in sight: the arrow brings the mine's top back.
  if (const std::vector<Control> up = Usable("InputControl.OnUpBtn"); !offer && DeepestRunning() == 0 && !up.empty()) {
    Press(up.front());
    game.Wait(1);
    lookingDown = true;
    return true;
  }
  const bool down = offer ? offer->y > kBottom : lookingDown;
  if (!offer) nextLook = now + 20;

  const std::vector<std::string> before = Layout();
  if (down) {
    game.Drag({270, 850}, {270, 650}, 0.3);
  } else {
    game.Drag({270, 650}, {270, 850}, 0.3);
  }
  game.Wait(1);
  Look();
  // At an end of the mine: the next look goes the other way.
  if (Layout() == before) {
    if (offer) scrollRestUntil = now + 30;
    lookingDown = !lookingDown;
  }
  return true;
}

std::vector<std::string> AutoPlayer::Layout() const {
  // The heights of what lies in the mine, for a view that moves without bringing a new control into sight.
  std::vector<std::string> layout;
  for (const Control& control : view.controls) layout.push_back(fmt::format("{} {:.0f}", control.path, control.rect.y));
  for (const ScreenView::Label& label : view.texts) {
    if (label.path.starts_with("World/")) layout.push_back(fmt::format("{} {:.0f}", label.path, label.rect.y));
  }
  return layout;
}

bool AutoPlayer::Visit() {
  const double now = game.host.RealSeconds() - start;
  if (now < nextVisit || TopPanel() != kMainPanel) return false;
  for (std::size_t tried = 0; tried < kVisits.size(); ++tried) {
    const std::string_view visit = kVisits[visitTurn++ % kVisits.size()];
    if (const std::vector<Control> found = Usable(visit); !found.empty()) {
      Press(found.front());
      game.Wait(1);
      nextVisit = now + 15;
      return true;
    }
  }
  nextVisit = now + 15;
  return false;
}

}  // namespace orehold
