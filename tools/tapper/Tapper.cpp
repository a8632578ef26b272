#include "tapper/Tapper.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <cmath>

#include "data/save/PlayerData.h"
#include "engine/drawing/Screenshot.h"
#include "playtest/ScreenView.h"

namespace orehold {
namespace {

constexpr std::string_view kMainPanel = "HUDPanel";

/// The panels that stand between the player and the main screen, newest first. A passing message, the battle's bar and
/// the tutorial's overlay are a part of the main screen.
std::vector<std::string> OpenPanels(const ScreenView& view) {
  std::vector<std::string> open;
  for (auto panel = view.panels.rbegin(); panel != view.panels.rend(); ++panel) {
    if (*panel != kMainPanel && *panel != "PassPanel" && *panel != "Toast" && *panel != "GuidePanel")
      open.push_back(*panel);
  }
  return open;
}

/// How a player gets out of a panel: by closing it, or by taking what it offers.
int LeavingRank(std::string_view calls) {
  if (calls == "BaseUI.Hide" || calls.ends_with(".OnClose") || calls.ends_with(".Close") ||
      calls.ends_with(".OnCloseTips"))
    return 0;
  for (const std::string_view way : {".OnSkip", ".OnReviveBtn", ".OnGet", ".OnGetBtn", ".OnGetReward", ".OnLogin"}) {
    if (calls.ends_with(way)) return 1;
  }
  return -1;
}

}  // namespace

Tapper::Tapper(Harness& game, std::uint64_t seed, std::ostream& out) : game(game), random(seed), out(out) {}

bool Tapper::Run(long actions, long checkEvery) {
  for (long done = 0; done < actions;) {
    for (long i = 0; i < checkEvery && done < actions; ++i, ++done) {
      Act();
      if (!Healthy()) return false;
    }
    if (!ReachMainScreen()) return false;
    if (!Healthy()) return false;
  }
  return true;
}

Vec2 Tapper::AnyPoint() {
  std::uniform_real_distribution<float> x(0, static_cast<float>(game.options.size.x - 1));
  std::uniform_real_distribution<float> y(0, static_cast<float>(game.options.size.y - 1));
  return {x(random), y(random)};
}

void Tapper::Act() {
  const int kind = std::uniform_int_distribution(0, 9)(random);
  if (kind < 7) {
    game.Tap(AnyPoint());
    game.Step(std::uniform_int_distribution(0, 6)(random));
  } else if (kind < 9) {
    const Vec2 from = AnyPoint();
    // Some drags are long presses where they began.
    const Vec2 to = kind == 8 ? from : AnyPoint();
    game.Drag(from, to, std::uniform_real_distribution(0.05, 0.8)(random));
  } else {
    game.Wait(std::uniform_real_distribution(0.2, 3.0)(random));
  }
}

bool Tapper::ReachMainScreen() {
  std::vector<std::string> open, offers;
  for (const double until = game.host.RealSeconds() + 60; game.host.RealSeconds() < until;) {
    const ScreenView view = ScreenView::Capture();
    open = OpenPanels(view);
    if (open.empty()) return true;

    // The way out that a player sees first: that of the newest panel that shows one, closing before taking.
    offers.clear();
    const ScreenView::Control* way = nullptr;
    std::size_t wayPanel = open.size();
    for (const ScreenView::Control& control : view.controls) {
      const auto panel = std::ranges::find_if(
          open, [&](const std::string& name) { return control.path.find("/" + name + "/") != std::string::npos; });
      if (panel == open.end()) continue;
      offers.push_back(fmt::format("{} ({}{}{})", control.calls.empty() ? control.path : control.calls,
                                   control.reachable ? "reachable" : "covered",
                                   control.interactable ? "" : ", disabled", control.ad.empty() ? "" : ", video"));
      const int rank = LeavingRank(control.calls);
      if (rank < 0 || !control.reachable || !control.interactable || !control.ad.empty()) continue;
      const auto index = static_cast<std::size_t>(panel - open.begin());
      if (!way || index < wayPanel || (index == wayPanel && rank < LeavingRank(way->calls))) {
        way = &control;
        wayPanel = index;
      }
    }
    if (way) {
      game.Tap(way->rect.Center());
      game.Wait(0.5);
    } else {
      // Something that only time ends, such as a video or a reward on its way.
      game.Wait(1);
    }
  }
  fmt::print(out, "the main screen cannot be reached: {} stay open, offering {}\n", fmt::join(open, ", "),
             offers.empty() ? "nothing" : fmt::format("{}", fmt::join(offers, ", ")));
  if (!shotOnFault.empty()) Screenshot::Save(shotOnFault, WithGuides::No);
  return false;
}

bool Tapper::Healthy() {
  bool healthy = true;
  for (const LogEntry& entry : game.host.TakeLog()) {
    if (!entry.IsFailure()) continue;
    const bool forgive = std::ranges::any_of(
        forgiven, [&](const std::string& text) { return entry.text.find(text) != std::string::npos; });
    fmt::print(out, "{} at {:.1f} s: {}\n", forgive ? "forgiven" : "error", game.host.RealSeconds(), entry.text);
    healthy = healthy && forgive;
  }
  const double gold = PlayerData::Instance().GetGold2();
  if (!std::isfinite(gold) || gold < 0) {
    fmt::print(out, "the balance is {} at {:.1f} s\n", gold, game.host.RealSeconds());
    healthy = false;
  }
  return healthy;
}

}  // namespace orehold
