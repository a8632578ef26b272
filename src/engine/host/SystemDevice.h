#pragma once

#include <optional>

#include "engine/host/Device.h"

// The library's own name for its rumble motor, declared here to keep its headers out of ours.
struct _SDL_Haptic;  // NOLINT(bugprone-reserved-identifier)

namespace orehold {

/// The real machine: its link opener, its clipboard and its first rumble motor. It must not outlive the window.
class SystemDevice : public Device {
 public:
  SystemDevice() = default;
  SystemDevice(const SystemDevice&) = delete;
  SystemDevice& operator=(const SystemDevice&) = delete;
  ~SystemDevice() override;

  std::string UniqueId() const override;
  void OpenLink(const std::string& url) override;
  void ShareText(const std::string& text) override;
  /// Puts the picture's path on the clipboard.
  void SharePicture(const std::string& file) override { ShareText(file); }
  void Vibrate(std::int64_t milliseconds) override;
  void StopVibrating() override;

 private:
  /// Looked for on first use; null when there is none.
  std::optional<_SDL_Haptic*> motor;
};

}  // namespace orehold
