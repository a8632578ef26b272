/*
 * Holds the run's analytics service in a shared slot, and Current falls back on AnalyticsJournal
 * when nothing was installed.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include "platform/Installed.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace orehold {

AnalyticsSdk& AnalyticsSdk::Current() { return Service<Installed<AnalyticsSdk>>().Or<AnalyticsJournal>(); }

void AnalyticsSdk::Install(std::unique_ptr<AnalyticsSdk> sdk) {
  Service<Installed<AnalyticsSdk>>().implementation = std::move(sdk);
}

}  // namespace orehold
