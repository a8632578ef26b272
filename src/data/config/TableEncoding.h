#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The encoding of the tables: little-endian numbers, and texts and arrays behind a 32-bit count.

namespace orehold {

// Each reader moves `index` past what it has read. It throws std::out_of_range for a value that does not lie wholly
// inside `data`, and for a negative count.
int ReadIntU(std::string_view data, int& index);
std::int64_t ReadLongU(std::string_view data, int& index);
float ReadFloatU(std::string_view data, int& index);
double ReadDoubleU(std::string_view data, int& index);
bool ReadBoolU(std::string_view data, int& index);
/// What is not valid UTF-8 comes back as U+FFFD.
std::string ReadStringU(std::string_view data, int& index);
Vec2 ReadVector2U(std::string_view data, int& index);
Vec3 ReadVector3U(std::string_view data, int& index);
std::vector<int> ReadIntArrayU(std::string_view data, int& index);
std::vector<std::int64_t> ReadLongArrayU(std::string_view data, int& index);
std::vector<float> ReadFloatArrayU(std::string_view data, int& index);
std::vector<double> ReadDoubleArrayU(std::string_view data, int& index);
std::vector<bool> ReadBoolArrayU(std::string_view data, int& index);
std::vector<std::string> ReadStringArrayU(std::string_view data, int& index);

void WriteIntU(std::string& bytes, int value);
void WriteLongU(std::string& bytes, std::int64_t value);
void WriteFloatU(std::string& bytes, float value);
void WriteDoubleU(std::string& bytes, double value);
void WriteBoolU(std::string& bytes, bool value);
void WriteStringU(std::string& bytes, std::string_view value);
void WriteVector2U(std::string& bytes, Vec2 value);
void WriteVector3U(std::string& bytes, Vec3 value);
void WriteIntArrayU(std::string& bytes, const std::vector<int>& values);
void WriteLongArrayU(std::string& bytes, const std::vector<std::int64_t>& values);
void WriteFloatArrayU(std::string& bytes, const std::vector<float>& values);
void WriteDoubleArrayU(std::string& bytes, const std::vector<double>& values);
void WriteBoolArrayU(std::string& bytes, const std::vector<bool>& values);
void WriteStringArrayU(std::string& bytes, const std::vector<std::string>& values);

}  // namespace orehold
