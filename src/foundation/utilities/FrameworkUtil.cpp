/*
 * Helpers for ids, scene switching, seeded random numbers, type scans, colour codes and a
 * stopwatch. What has to outlast a call sits in the one State service, while the seeded functions
 * work on the game's shared generator instead. AddScan queues callbacks and StartScan runs them
 * over the type list. StartScan also stores that list, so it has to come before CreateInstance,
 * which looks up its classes there.
 */
#include "foundation/utilities/FrameworkUtil.h"

#include <cctype>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace orehold::ExtensionX::Util {
namespace {

struct State {
  // Kept apart from Random(), so reseeding the game's generator doesn't make ids repeat, and
  // drawing an id doesn't shift the game's rolls.
  RandomStream ids{static_cast<std::uint64_t>(Time::Local().milliseconds)};
  std::string _currentScene;
  std::vector<ScanCallback> m_calls;
  std::optional<Assembly> m_myAssembly;
  /// When the running stopwatch was started.
  std::optional<double> _watch;
};

// Overwrites the shared generator, so later draws from Random() elsewhere also continue from this
// seed.
RandomStream& Reseeded(int seed) { return Random() = RandomStream(static_cast<std::uint64_t>(seed)); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

float Channel(std::uint32_t hex, int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; }
// The fraction is cut off, not rounded: 0.5 becomes 127. Channels must lie in 0 to 1, or the value
// spills into the neighbouring bytes.
std::uint32_t Bits(float channel, int shift) {
  return static_cast<std::uint32_t>(static_cast<int>(channel * 255)) << shift;
}

}  // namespace

std::int64_t GenerateId() {
  constexpr std::uint64_t kRandomGuidVersion = 4ULL << 60;
  // The shift clears the top four bits and the 4 goes there, which leaves the sign bit clear, so
  // ids are positive.
  return static_cast<std::int64_t>(Service<State>().ids.Next() >> 4 | kRandomGuidVersion);
}

void ChangeScene() {
  std::string& current = Service<State>()._currentScene;
  // The name starts out empty, so the first call loads "ChangeScene_1".
  current = current == "ChangeScene_1" ? "ChangeScene_2" : "ChangeScene_1";
  Service<Scene>().Load(current);
}

// What a scene owns goes with its nodes, and shared resources stay for the run, so nothing is left to sweep up.
void UnloadCurrentScene() { ChangeScene(); }

int Range(int seed, int min, int max) {
  // Drawn before the range is checked, so the generator is reseeded and moves on one step even
  // when `min` is returned.
  const std::uint64_t draw = Reseeded(seed).Next();
  if (max <= min) return min;
  // Counted in 64 bits, because the span of RandomInt doesn't fit an int. From 1 to 6 there are 6
  // choices, and a draw of 13 gives 1 + 13 % 6 = 2.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % choices));
}

float Range(int seed, float min, float max) { return std::lerp(min, max, Reseeded(seed).Value()); }

int RandomInt(int seed) { return Range(seed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - 1); }

float RandomFloat(int seed) {
  // The distance between these ends is too large for a float. std::lerp still gives a finite
  // result for a fraction from 0 to 1, which `min + (max - min) * t` would not.
  return Range(seed, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

void GetAllGameObjectInChild(std::vector<Handle<Node>>& list, Handle<Node> tran) {
  list.push_back(tran);
  for (const auto& child : tran->Children()) GetAllGameObjectInChild(list, *child);
}

void AddScan(ScanCallback call) { Service<State>().m_calls.push_back(std::move(call)); }

void StartScan() {
  State& state = Service<State>();
  if (!state.m_myAssembly) state.m_myAssembly = Types::All();
  // The queue is emptied before the first callback runs. Each callback thus serves one scan, and
  // one added during a scan waits for the next.
  LoadAssembly(&*state.m_myAssembly, std::exchange(state.m_calls, {}));
}

void LoadAssembly(const Assembly* ab, std::span<const ScanCallback> call) {
  if (!ab) return;
  for (const TypeInfo* type : *ab) {
    for (const ScanCallback& callback : call) callback(*type, *ab);
  }
}

std::unique_ptr<Object> CreateInstance(std::string_view name, const std::vector<Data>& param) {
  const std::optional<Assembly>& types = Service<State>().m_myAssembly;
  if (!types) throw std::logic_error("no type is known by name before the first scan");
  const auto found =
      std::ranges::find_if(*types, [name](const TypeInfo* type) { return SameIgnoringCase(type->fullName, name); });
  if (found == types->end()) return nullptr;

  const TypeInfo& type = **found;
  // Checked before the object is made. Fewer values than fields are fine: the remaining fields
  // keep what Create gave them.
  if (param.size() > type.fields.size()) throw std::invalid_argument("too many values for a new " + type.fullName);
  std::unique_ptr<Object> object = type.Create();
  for (std::size_t i = 0; i < param.size(); ++i) Reflected(*object).Set(type.fields[i].name, param[i], {});
  return object;
}

// The shift drops the alpha byte, so 0xFF000080 is read as red 0xFF0000 with an alpha of 128 /
// 255.
Color HexToRGBA(std::uint32_t hex) { return HexToRGB(hex >> 8).WithAlpha(Channel(hex, 0)); }
std::uint32_t RGBAToHex(Color col) { return RGBToHex(col) << 8 | Bits(col.a, 0); }
Color HexToRGB(std::uint32_t hex) { return {Channel(hex, 16), Channel(hex, 8), Channel(hex, 0)}; }
std::uint32_t RGBToHex(Color col) { return Bits(col.r, 16) | Bits(col.g, 8) | Bits(col.b, 0); }

void BeginWatch() {
  std::optional<double>& started = Service<State>()._watch;
  // A second call while the watch runs keeps the first start.
  if (!started) started = Time::Real();
}

double EndWatch() {
  // Clears the start as it reads it, so the next BeginWatch measures afresh and a second EndWatch
  // gives 0.
  const std::optional<double> started = std::exchange(Service<State>()._watch, std::nullopt);
  return started ? (Time::Real() - *started) * 1000 : 0;
}

}  // namespace orehold::ExtensionX::Util
