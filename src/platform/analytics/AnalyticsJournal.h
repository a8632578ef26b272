#pragma once

#include <cstdint>

#include "platform/analytics/AnalyticsSdk.h"

namespace orehold {

/// Analytics that never leave the machine: a line of JSON for each event, in `analytics.jsonl` of the data folder.
/// A full journal becomes `analytics.old.jsonl`, in place of the one before it.
class AnalyticsJournal : public AnalyticsSdk {
 public:
  static constexpr std::uintmax_t kMostBytes = 1 << 20;

  void Start(const std::string& appKey, const std::string& channelId) override;
  void SetLogging(bool on) override;
  void Record(const std::string& event) override { Record(event, {}); }
  void Record(const std::string& event, const Attributes& attributes) override;

 private:
  std::string channel;
  /// A folder that cannot be written is reported once, and not for every event.
  bool failing = false;
};

}  // namespace orehold
