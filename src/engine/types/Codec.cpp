/*
 * Turns plain values into Data and back. PlainCodec picks a Decode or Encode overload by the
 * value's type, and the explicit instantiations let other source files link to it, so a new plain
 * type needs both overloads and an instantiation here. Vectors, rectangles and rotations travel as
 * lists of numbers, as colours do when written. Enums have their own functions at the end, which
 * prefer names to numbers. Input of the wrong shape ends in Data::Expected.
 */
#include "engine/types/Codec.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/types/TypeBuilder.h"

namespace orehold {
namespace {

/// A list of `least` to four numbers; those left out keep their value in `numbers`.
Vec4 ReadNumbers(const Data& data, std::size_t least, std::size_t most, std::string_view shape, Vec4 numbers = {}) {
  if (!data.IsList() || data.children.size() < least || data.children.size() > most) data.Expected(shape);
  // The size check keeps the index inside the Vec4, provided that callers pass a `most` of four or
  // less.
  for (std::size_t i = 0; i < data.children.size(); ++i) numbers[static_cast<int>(i)] = data.children[i].AsFloat();
  return numbers;
}

Data WriteNumbers(std::initializer_list<float> numbers) {
  Data list = Data::OfList();
  for (const float number : numbers) list.children.push_back(Data::OfNumber(number));
  return list;
}

void Decode(bool& value, const Data& data) { value = data.AsBool(); }
void Decode(int& value, const Data& data) { value = data.AsInt(); }
void Decode(std::int64_t& value, const Data& data) { value = data.AsInteger(); }
void Decode(float& value, const Data& data) { value = data.AsFloat(); }
void Decode(double& value, const Data& data) { value = data.AsDouble(); }
void Decode(std::string& value, const Data& data) { value = data.AsText(); }
void Decode(Vec2& value, const Data& data) { value = Vec2(ReadNumbers(data, 2, 2, "[x, y]")); }
void Decode(IVec2& value, const Data& data) { value = IVec2(ReadNumbers(data, 2, 2, "[x, y]")); }
void Decode(Vec3& value, const Data& data) { value = Vec3(ReadNumbers(data, 2, 3, "[x, y] or [x, y, z]")); }
void Decode(Vec4& value, const Data& data) { value = ReadNumbers(data, 4, 4, "four numbers"); }
// Encode turns the rotation back into angles, which may differ from those in the file while
// meaning the same rotation.
void Decode(Quat& value, const Data& data) { value = FromEuler(Vec3(ReadNumbers(data, 3, 3, "three angles"))); }
void Decode(Data& value, const Data& data) { value = data; }

void Decode(unsigned& value, const Data& data) {
  // Checked as the wider integer first, so that -1 is refused instead of wrapping round to a huge
  // number.
  if (!std::in_range<unsigned>(data.AsInteger())) data.Expected("a whole number from 0 up");
  value = static_cast<unsigned>(data.AsInteger());
}

void Decode(Rect& value, const Data& data) {
  const Vec4 n = ReadNumbers(data, 4, 4, "[x, y, width, height]");
  value = {n.x, n.y, n.z, n.w};
}

void Decode(Color& value, const Data& data) {
  constexpr std::string_view kShape = R"("#RRGGBB", "#RRGGBBAA" or [r, g, b, a])";
  // Starts at 1, so that a colour with only three channels is opaque.
  Vec4 channels(1);
  if (data.IsList()) {
    channels = ReadNumbers(data, 3, 4, kShape, channels);
  } else {
    const std::string& text = data.text;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) data.Expected(kShape);
    // Two hex digits make a channel: in #FF8000, `at` is 1, 3 and 5, which sets channels 0, 1 and
    // 2 to 1, about 0.502 and 0.
    for (std::size_t at = 1; at < text.size(); at += 2) {
      unsigned level = 0;
      // Parsing stops at the first character that is no hex digit, so a pair like 1G ends one
      // short and is refused.
      if (std::from_chars(&text[at], &text[at + 2], level, 16).ptr != &text[at + 2]) data.Expected(kShape);
      channels[static_cast<int>(at / 2)] = static_cast<float>(level) / 255;
    }
  }
  value = {channels.x, channels.y, channels.z, channels.w};
}

Data Encode(bool value) { return Data::OfBool(value); }
// A bool is integral too, but the non-template overload above is preferred for it and keeps it
// from being written as a number.
Data Encode(std::integral auto value) { return Data::OfNumber(static_cast<std::int64_t>(value)); }
Data Encode(std::floating_point auto value) { return Data::OfNumber(value); }
Data Encode(const std::string& value) { return Data::OfText(value); }
Data Encode(Vec2 v) { return WriteNumbers({v.x, v.y}); }
Data Encode(IVec2 v) { return Encode(Vec2(v)); }
Data Encode(Vec3 v) { return WriteNumbers({v.x, v.y, v.z}); }
Data Encode(Vec4 v) { return WriteNumbers({v.x, v.y, v.z, v.w}); }
Data Encode(Quat q) { return Encode(ToEuler(q)); }
Data Encode(Color c) { return WriteNumbers({c.r, c.g, c.b, c.a}); }
Data Encode(Rect r) { return WriteNumbers({r.x, r.y, r.width, r.height}); }
Data Encode(const Data& value) { return value; }

}  // namespace

template <class T>
void PlainCodec<T>::Read(T& value, const Data& data, const ReadContext&) {
  Decode(value, data);
}

template <class T>
Data PlainCodec<T>::Write(const T& value) {
  return Encode(value);
}

template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<unsigned>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<IVec2>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Data>;

std::int64_t detail::ReadEnum(const TypeInfo& type, const Data& data) {
  if (data.IsList()) {
    std::int64_t flags = 0;
    // Members with the values 1 and 4 give 5; an empty list gives 0.
    for (const Data& item : data.Items()) flags |= ReadEnum(type, item);
    return flags;
  }
  const auto member = std::ranges::find(type.members, data.text, &EnumMember::name);
  if (member != type.members.end()) return member->value;
  // Takes the bare numbers that WriteEnum writes for values without a name. Names are tried first.
  if (!data.text.empty() && data.text.find_first_not_of("-0123456789") == std::string::npos) return data.AsInteger();

  std::string names;
  for (const EnumMember& known : type.members) names += (names.empty() ? "" : ", ") + known.name;
  data.Expected(fmt::format("a {} ({})", type.name, names));
}

Data detail::WriteEnum(const TypeInfo& type, std::int64_t value) {
  const std::string_view name = EnumName(type, value);
  return name.empty() ? Data::OfNumber(value) : Data::OfText(std::string(name));
}

// `names` must hold at least one name for each value, in the same order and without initialisers:
// after A in "A = 1, B", the next name taken would be the equals sign.
void detail::DescribeEnum(TypeInfo& type, std::string_view names, const std::vector<std::int64_t>& values) {
  type.described = true;
  type.members.clear();
  for (const std::int64_t value : values) {
    names.remove_prefix(names.find_first_not_of(", "));
    // With "Low, High", the first pass takes Low and leaves ", High", whose separator the second
    // pass skips.
    type.members.push_back({std::string(names.substr(0, names.find_first_of(", "))), value});
    names.remove_prefix(type.members.back().name.size());
  }
}

}  // namespace orehold
