#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

/// The framework's odds and ends. The game's own are in `orehold::Util`.
namespace orehold::ExtensionX::Util {

/// The first half of a random GUID. It takes nothing from the generator of the game's rules.
std::int64_t GenerateId();

/// Replaces every scene with "ChangeScene_1" or "ChangeScene_2", by turns.
void ChangeScene();
void UnloadCurrentScene();

// Each of these restarts the game's generator from `seed`. Both ends of a range are included.
int Range(int seed, int min, int max);
float Range(int seed, float min, float max);
int RandomInt(int seed);
float RandomFloat(int seed);

/// Appends `tran` and all below it, each parent before its children.
void GetAllGameObjectInChild(std::vector<Handle<Node>>& list, Handle<Node> tran);

/// The described types of the program.
using Assembly = std::vector<const TypeInfo*>;
using ScanCallback = Callback<const TypeInfo&, const Assembly&>;

/// Has `call` meet every type in the next scan.
void AddScan(ScanCallback call);
void StartScan();
void LoadAssembly(const Assembly* ab, std::span<const ScanCallback> call);
/// An object of the class of that name in any letter case, or null. `param` fills the class's own described fields in
/// order. Throws before the first scan.
std::unique_ptr<Object> CreateInstance(std::string_view name, const std::vector<Data>& param = {});

/// 0xRRGGBBAA.
Color HexToRGBA(std::uint32_t hex);
std::uint32_t RGBAToHex(Color col);
/// 0xRRGGBB.
Color HexToRGB(std::uint32_t hex);
std::uint32_t RGBToHex(Color col);

void BeginWatch();
/// Milliseconds since BeginWatch, or 0 without one.
double EndWatch();

}  // namespace orehold::ExtensionX::Util
