/*
 * Writes each event by opening the journal, appending one line and closing it again, so no file
 * stays open between events. Append reports failure as false, and Record turns that into a log
 * entry.
 */
#include "platform/analytics/AnalyticsJournal.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/host/Host.h"

namespace orehold {
namespace {

namespace fs = std::filesystem;

fs::path JournalFile() { return fs::path(Runtime::Current().host.dataFolder) / "analytics.jsonl"; }

std::string LineFor(const std::string& event, const AnalyticsSdk::Attributes& attributes) {
  using Json = nlohmann::ordered_json;
  Json line{{"event", event}, {"params", Json::object()}};
  for (const auto& [name, value] : attributes) line["params"][name] = value;
  // Text that is not valid UTF-8 gets replacement characters, where the default handler would
  // throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Append(const fs::path& file, const std::string& line) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // No size usually means no file yet, so the folder is made. If that fails too, opening the file
  // below reports it.
  if (error) {
    fs::create_directories(file.parent_path(), error);
  } else if (size + line.size() > AnalyticsJournal::kMostBytes) {
    // With 1048500 bytes in the file, a line of 100 would pass the limit of 1048576, so the file
    // is moved first.
    fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
    if (error) return false;
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  return static_cast<bool>(out << line << std::flush);
}

}  // namespace

void AnalyticsJournal::Start(const std::string&, const std::string& channelId) { channel = channelId; }

void AnalyticsJournal::SetLogging(bool on) {
  if (on) LogInfo(fmt::format("analytics of the channel {} go to {}", channel, JournalFile().string()));
}

void AnalyticsJournal::Record(const std::string& event, const Attributes& attributes) {
  // A successful write clears `failing`, so a later failure is logged anew.
  const bool wasFailing = std::exchange(failing, !Append(JournalFile(), LineFor(event, attributes)));
  if (failing && !wasFailing) LogError("cannot write " + JournalFile().string());
}

}  // namespace orehold
