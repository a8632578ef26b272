/*
 * Draws distinct names from a fixed alphabetical table. A random draw picks only a starting place,
 * and the search for an unused name runs forward from there.
 */
#include "data/save/RandomName.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"

namespace orehold {
namespace {

// The five commonest come twice.
constexpr std::string_view kNames[103] = {
    "Aaron",  "Abigail", "Adrian",  "Agnes",   "Albert",   "Alice",   "Alice",   "Amber",    "Andrew",   "Annabel",
    "Arthur", "Audrey",  "Barbara", "Basil",   "Bella",    "Bernard", "Bethann", "Billyjoe", "Bonnie",   "Brian",
    "Bruce",  "Caleb",   "Camilla", "Carol",   "Cecil",    "Chloe",   "Clara",   "Colin",    "Connor",   "Daisy",
    "Daniel", "Daniel",  "Deborah", "Dennis",  "Diana",    "Dylan",   "Edgar",   "Edith",    "Eleanor",  "Elliot",
    "Emily",  "Ethan",   "Felix",   "Fiona",   "Florence", "Frank",   "Gavin",   "Gemma",    "George",   "Gloria",
    "Grace",  "Grace",   "Hannah",  "Harold",  "Hazel",    "Henry",   "Holly",   "Hugo",     "Irene",    "Isaac",
    "Jasper", "Jenny",   "Joanne",  "Joellen", "Julian",   "Karen",   "Keith",   "Laura",    "Leeann",   "Lewis",
    "Lucy",   "Mabel",   "Marcus",  "Maryann", "Megan",    "Miles",   "Nancy",   "Nathan",   "Nora",     "Oliver",
    "Oliver", "Oscar",   "Paula",   "Peter",   "Phoebe",   "Quentin", "Rachel",  "Ralph",    "Rosemary", "Rupert",
    "Samuel", "Sophie",  "Sophie",  "Stella",  "Theodore", "Tina",    "Ursula",  "Victor",   "Violet",   "Walter",
    "Wendy",  "Yvonne",  "Zachary"};

}  // namespace

RandomName::RandomName() : allName(kNames) {}

std::vector<std::string> RandomName::GetRandomName(int num) const {
  // Refusing larger counts keeps the loop below from running for ever, since it ends only when
  // enough unused names are found. Zero or less gives an empty list.
  if (num > kDistinctNames) throw std::out_of_range("there are not " + std::to_string(num) + " different names");
  std::vector<std::string> names;
  const auto isFree = [&](std::string_view name) { return std::ranges::find(names, name) == names.end(); };
  while (std::ssize(names) < num) {
    const auto drawn = allName.begin() + Random().Range(0, static_cast<int>(allName.size()));
    // A taken name passes its turn to the next free one: with Alice used, a draw at index 5 skips
    // both of her entries and gives Amber at index 7, if she is free. When none is left before the
    // end, the loop draws again instead of wrapping round.
    if (const auto name = std::find_if(drawn, allName.end(), isFree); name != allName.end()) names.emplace_back(*name);
  }
  return names;
}

}  // namespace orehold
