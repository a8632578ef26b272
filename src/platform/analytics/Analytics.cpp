/*
 * Collects events in a queue and passes them to the analytics service. The queue is a service of
 * its own and not part of the component, so AddEvent works before any component is awake, and
 * LateUpdate empties it.
 */
#include "platform/analytics/Analytics.h"

#include <fmt/format.h>

#include <queue>

#include "engine/core/Runtime.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace orehold {
namespace {

struct EventQueue {
  std::queue<std::pair<std::string, Analytics::Params>> msgs;
};

std::string ToText(const Analytics::Value& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

// Gives for example `game_over  : {role_level = 3, max_mine_num = 7}`.
std::string DebugLine(const std::string& eventName, const Analytics::Params& param) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : param) entries.push_back(name + " = " + ToText(value));
  return fmt::format("{}  : {{{}}}", eventName, fmt::join(entries, ", "));
}

}  // namespace

OREHOLD_TYPE(Analytics, Component);

void Analytics::Describe(TypeBuilder<Analytics>& type) {
  type.Field("debug", &Analytics::debug).Field("appKey", &Analytics::appKey).Field("channelId", &Analytics::channelId);
}

void Analytics::Awake() {
  AnalyticsSdk::Current().Start(appKey, channelId);
  // Comes after Start, since the journal names in its log line the channel that Start stored.
  AnalyticsSdk::Current().SetLogging(debug);
}

void Analytics::LateUpdate() {
  auto& msgs = Service<EventQueue>().msgs;
  while (!msgs.empty()) {
    // The event leaves the queue before it is sent, so an exception while sending cannot make it
    // go out twice.
    const auto [eventName, param] = std::move(msgs.front());
    msgs.pop();
    SendEvent(eventName, param);
    if (debug) LogWarning(DebugLine(eventName, param));
  }
}

void Analytics::AddEvent(std::string eventName, Params param) {
  Service<EventQueue>().msgs.emplace(std::move(eventName), std::move(param));
}

void Analytics::SendEvent(const std::string& eventName, const Params& param) {
  if (param.empty()) return AnalyticsSdk::Current().Record(eventName);
  AnalyticsSdk::Attributes attributes;
  for (const auto& [name, value] : param) attributes.emplace_back(name, ToText(value));
  AnalyticsSdk::Current().Record(eventName, attributes);
}

}  // namespace orehold
