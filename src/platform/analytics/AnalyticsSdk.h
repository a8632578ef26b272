#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orehold {

/// All that the game asks of an analytics service. Nothing comes back from it.
class AnalyticsSdk {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  /// The service of this run: the journal in the data folder, unless another was installed first.
  static AnalyticsSdk& Current();
  static void Install(std::unique_ptr<AnalyticsSdk> sdk);

  virtual ~AnalyticsSdk() = default;

  virtual void Start(const std::string& appKey, const std::string& channelId) = 0;
  virtual void SetLogging(bool on) = 0;
  virtual void Record(const std::string& event) = 0;
  virtual void Record(const std::string& event, const Attributes& attributes) = 0;
};

}  // namespace orehold
