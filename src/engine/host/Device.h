#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orehold {

/// What the machine does for the player outside the game. An operation that fails throws.
class Device {
 public:
  virtual ~Device() = default;

  /// Tells this machine from others, and says nothing more about it.
  virtual std::string UniqueId() const = 0;

  virtual void OpenLink(const std::string& url) = 0;
  virtual void ShareText(const std::string& text) = 0;
  /// Offers a picture that lies on disk.
  virtual void SharePicture(const std::string& file) = 0;

  /// Does nothing on a machine that cannot vibrate.
  virtual void Vibrate(std::int64_t milliseconds) = 0;
  virtual void StopVibrating() = 0;
};

/// A device that only writes down what it is asked.
class RecordingDevice : public Device {
 public:
  std::string UniqueId() const override { return "headless"; }
  void OpenLink(const std::string& url) override { calls.push_back("open " + url); }
  void ShareText(const std::string& text) override { calls.push_back("share text " + text); }
  void SharePicture(const std::string& file) override { calls.push_back("share picture " + file); }
  void Vibrate(std::int64_t milliseconds) override { calls.push_back("vibrate " + std::to_string(milliseconds)); }
  void StopVibrating() override { calls.emplace_back("stop vibrating"); }

  std::vector<std::string> calls;
};

}  // namespace orehold
