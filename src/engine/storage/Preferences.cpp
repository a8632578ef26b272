/*
 * Keeps the settings in one store in memory, loaded when the store is made, which the functions
 * below read and change. A change only sets a time to write. The Input phase, a pause signal, Save
 * or the end of the store then does the writing, and does none when no change is pending.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Churn.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveFile.h"

namespace orehold::Preferences {
namespace {

// A dragged slider changes its setting every frame.
constexpr double kWriteDelay = 1;

class Store : public Object {
 public:
  Store() : file(Service<DataFolder>().files, Service<DataFolder>().PathOf("preferences.json")), values(file.Load()) {
    Runtime::Current().On(Phase::Input).Add(Bind(this, &Store::WriteWhenDue));
    Runtime::Current().pauseChanged.Add(Bind(this, &Store::Write));
  }
  ~Store() override { Write(); }

  const KeyValueFile& Values() const { return values; }
  KeyValueFile& Edit() {
    // Only the first change sets the time, so a steady drag cannot put the write off: changes at
    // 10.0 and 10.6 are both written in the first Input phase from 11.0 on.
    if (!writeAt) writeAt = Time::Real() + kWriteDelay;
    return values;
  }

  void Write() {
    // A failed write sets a new time, and so is tried again a second later.
    if (writeAt) writeAt = file.Write(values) ? std::nullopt : std::optional(Time::Real() + kWriteDelay);
  }

 private:
  void WriteWhenDue() {
    if (!writeAt || Time::Real() < *writeAt) return;
    ++Service<Churn>().savesWritten;
    Write();
  }

  // Declared before `values`, whose initializer loads from it.
  SaveFile file;
  KeyValueFile values;
  std::optional<double> writeAt;
};

}  // namespace

int GetInt(std::string_view key, int fallback) { return Service<Store>().Values().Get<int>({key, fallback}); }

float GetFloat(std::string_view key, float fallback) { return Service<Store>().Values().Get<float>({key, fallback}); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return Service<Store>().Values().Get<std::string>({key, std::string(fallback)});
}

void SetInt(std::string_view key, int value) { Service<Store>().Edit().Set(key, value); }

void SetFloat(std::string_view key, float value) { Service<Store>().Edit().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Service<Store>().Edit().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Service<Store>().Values().Has(key); }

void DeleteKey(std::string_view key) { Service<Store>().Edit().Erase(key); }

void DeleteAll() { Service<Store>().Edit() = {}; }

void Save() { Service<Store>().Write(); }

}  // namespace orehold::Preferences
