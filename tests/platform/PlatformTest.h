#pragma once

#include <deque>

#include "data/save/PlayerData.h"
#include "platform/ads/sdk/AdSdk.h"
#include "support/EngineTest.h"

namespace orehold {

/// An ad network that does nothing until the test says so.
struct FakeAdSdk : AdSdk, AdClient, SplashManager {
  struct Pending {
    AdRequest request;
    std::shared_ptr<AdLoadListener> listener;
  };

  static FakeAdSdk& Install() {
    auto sdk = std::make_unique<FakeAdSdk>();
    FakeAdSdk& installed = *sdk;
    AdSdk::Install(std::move(sdk));
    return installed;
  }

  /// Answers the oldest request.
  void Answer(bool success) {
    const Pending oldest = pending.at(0);
    pending.pop_front();
    if (!success) return oldest.listener->OnFailed(7, "no fill");
    oldest.listener->OnLoaded({std::make_shared<LoadedAd>(LoadedAd{.format = oldest.request.format})});
  }

  void Load(const AdRequest& request, std::shared_ptr<AdLoadListener> listener) override {
    requested.push_back(request.codeId);
    pending.push_back({request, std::move(listener)});
  }
  AdClient& CreateClient() override { return *this; }
  Handle<Node> CurrentActivity() override { return Node::Create(); }
  SplashManager* GetSplashManager() override { return this; }
  void ShowVideo(AdPointer video) override { showing = video; }
  void ShowExpress(Handle<Node>, AdPointer ad, ExpressLayout, std::shared_ptr<AdDislikeListener>) override {
    showing = ad;
  }
  void RemoveExpress(const LoadedAd&) override { showing = nullptr; }
  void ShowSplash(Handle<Node>, AdPointer splash) override { showing = splash; }
  void RemoveSplash(Handle<Node>) override { showing = nullptr; }

  std::vector<std::string> requested;
  std::deque<Pending> pending;
  AdPointer showing;
};

/// The engine with a bound save, and a list for the results of ads.
class PlatformTest : public EngineTest {
 protected:
  PlatformTest() { Player().SetZinthSetting(PlayerData::kSaveFileName); }

  static PlayerData& Player() { return PlayerData::Instance(); }
  static Handle<Node> Build(std::string_view path, Handle<Node> parent = {}) {
    return Instantiate(Resources::LoadTemplate(path), parent);
  }
  static Handle<Node> Find(std::string_view path) { return Service<Scene>().Find(path); }

  /// Puts a panel manager on a canvas without a camera.
  void AddPanelManager() { Spawn("{size: [1080, 1920], Canvas: {}, UIManager: {}}"); }

  void SaveAndRestart() {
    Player().SaveAllData();
    Restart();
    Player().SetZinthSetting(PlayerData::kSaveFileName);
  }

  /// Taps the middle of a node that lies on a canvas without a camera.
  void Tap(Handle<Node> node) {
    const Vec2 position(node->Position());
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      host.Send({.kind = kind, .position = position});
      Step();
    }
  }

  Callback<bool> Collect() {
    return [this](bool result) { results.push_back(result); };
  }

  std::vector<bool> results;
};

}  // namespace orehold
