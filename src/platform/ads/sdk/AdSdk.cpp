/*
 * Keeps the run's ad network in a shared service and falls back on DesktopAdSdk when none is
 * installed.
 */
#include "platform/ads/sdk/AdSdk.h"

#include "platform/Installed.h"
#include "platform/ads/desktop/DesktopAdSdk.h"

namespace orehold {

AdSdk& AdSdk::Current() { return Service<Installed<AdSdk>>().Or<DesktopAdSdk>(); }

void AdSdk::Install(std::unique_ptr<AdSdk> sdk) { Service<Installed<AdSdk>>().implementation = std::move(sdk); }

}  // namespace orehold
