/*
 * Lets a script play the game over text streams: one command per line in, one line of JSON out.
 * RunShell takes the first word as the command, and Answer finds its function in a table and
 * passes it the remaining Words. Functions take their arguments from the left and throw on bad
 * input; Answer turns that into an error object, so the session goes on. Quitting is left to
 * RunShell, which also does it when the input ends.
 */
#include "playtest/Shell.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "data/save/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/drawing/Screenshot.h"
#include "foundation/panels/UIManager.h"

namespace orehold {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  // Skips white space before it looks for the end, so trailing blanks count as empty. It moves the
  // stream and so cannot be const.
  bool IsEmpty() { return (stream >> std::ws).eof(); }

  std::string Next(std::string_view what) {
    std::string word;
    if (!(stream >> word)) throw std::invalid_argument(fmt::format("expected {}", what));
    return word;
  }

  double Number(std::string_view what) { return Value(what).AsDouble(); }
  int Integer() { return Value("a whole number").AsInt(); }

  Vec2 Point() {
    // Each read takes the next word, so x has to be taken before y: "270 480" is x 270 and y 480.
    const double x = Number("x");
    return {x, Number("y")};
  }

  // Keeps the spaces inside the text, drops those before it, and gives an empty string when
  // nothing is left.
  std::string Rest() {
    std::string rest;
    std::getline(stream >> std::ws, rest);
    return rest;
  }

  // Commands call this before they touch the game, so "wait 2 x" is refused without a frame being
  // stepped.
  void End() {
    if (!IsEmpty()) throw std::invalid_argument(fmt::format("unexpected '{}'", Rest()));
  }

 private:
  Data Value(std::string_view what) { return Data::OfText(Next(what)); }

  std::istringstream stream;
};

Json ToJson(const Data& data) {
  if (data.IsNull()) return nullptr;
  // Comes before the general scalar case so that a text of digits stays a string: the text 12
  // gives "12", while a scalar of another kind gives the number 12.
  if (data.kind == Data::Kind::Text) return data.text;
  // A scalar that is not valid JSON by itself, such as yes, is passed on as a string.
  if (data.IsScalar()) return Json::accept(data.text) ? Json::parse(data.text) : Json(data.text);
  Json json = data.IsList() ? Json::array() : Json::object();
  // In a map, a repeated key keeps its first place and takes the last value.
  for (const Data& child : data.children) (data.IsList() ? json.emplace_back() : json[child.key]) = ToJson(child);
  return json;
}

// A list of plain numbers becomes an array, here [x, y] in whole pixels.
Json ToJson(Vec2 point) { return {std::lround(point.x), std::lround(point.y)}; }

Json ToJson(const Rect& rect) {
  return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

Json ToJson(const ScreenView& view) {
  // The lists start as empty arrays, so each key is there even when nothing of its kind is in
  // sight.
  Json json{
      {"panels", view.panels}, {"texts", Json::array()}, {"controls", Json::array()}, {"creatures", Json::array()}};
  for (const auto& label : view.texts) {
    json["texts"].push_back({{"path", label.path}, {"text", label.text}, {"rect", ToJson(label.rect)}});
  }
  for (const auto& control : view.controls) {
    json["controls"].push_back({{"path", control.path},
                                {"rect", ToJson(control.rect)},
                                {"text", control.text},
                                {"calls", control.calls},
                                {"ad", control.ad},
                                {"interactable", control.interactable},
                                {"reachable", control.reachable}});
  }
  for (const auto& figure : view.creatures) {
    json["creatures"].push_back(
        {{"class", figure.className}, {"hp", figure.hp}, {"maxHp", figure.maxHp}, {"at", ToJson(figure.at)}});
  }
  return json;
}

// Rounds to four decimals, so 1.23456 is given as 1.2346.
Json TimeAnswer() { return {{"time", std::round(Time::PreciseNow() * 1e4) / 1e4}}; }

Json Wait(Harness& game, Words& words) {
  const double seconds = words.Number("seconds");
  words.End();
  game.Wait(seconds);
  return TimeAnswer();
}

Json Tap(Harness& game, Words& words) {
  const Vec2 point = words.Point();
  words.End();
  game.Tap(point);
  return TimeAnswer();
}

Json Drag(Harness& game, Words& words) {
  const Vec2 from = words.Point();
  const Vec2 to = words.Point();
  const double seconds = words.Number("seconds");
  words.End();
  game.Drag(from, to, seconds);
  return TimeAnswer();
}

Json Shot(Harness&, Words& words) {
  const std::string file = words.Next("a file name");
  // The file name is a single word, and the only thing that may follow it is "guides".
  const std::string extra = words.Rest();
  if (!extra.empty() && extra != "guides") throw std::invalid_argument(fmt::format("unexpected '{}'", extra));
  Screenshot::Save(file, extra.empty() ? WithGuides::No : WithGuides::Yes);
  return Json::object();
}

Json TakeLog(Harness& game, Words&) {
  Json lines = Json::array();
  for (const LogEntry& entry : game.host.TakeLog())
    lines.push_back({{"kind", NameOf(entry.kind)}, {"text", entry.text}});
  return {{"lines", lines}};
}

Json Show(Harness&, Words& words) {
  const std::string panel = words.Next("a panel");
  // The remaining words are whole numbers and become the panel's arguments in their order; all are
  // read before the panel is asked for.
  Args args;
  while (!words.IsEmpty()) args.Add(words.Integer());
  if (!UIManager::Instance().Show(panel, 4, true, true, true, args)) {
    throw std::invalid_argument(fmt::format("there is no panel '{}'", panel));
  }
  return Json::object();
}

Json Set(Harness&, Words& words) {
  const std::string member = words.Next("CLASS.FIELD");
  // Checked here because Rest would turn a missing value into an empty one. Call has no such
  // check, as its argument may be left out.
  if (words.IsEmpty()) throw std::invalid_argument("expected a value");
  Harness::Set(member, words.Rest());
  return Json::object();
}

Json Call(Harness&, Words& words) {
  const std::string member = words.Next("CLASS.METHOD");
  Harness::Call(member, words.Rest());
  return Json::object();
}

Json Answer(Harness& game, const std::string& command, Words& words) {
  static const TextMap<Json (*)(Harness&, Words&)> kCommands{
      {"wait", Wait},
      {"tap", Tap},
      {"drag", Drag},
      {"screen", [](Harness&, Words&) { return ToJson(ScreenView::Capture()); }},
      {"shot", Shot},
      {"save", [](Harness&, Words&) { return Json::parse(PlayerData::Instance().ToJson()); }},
      {"log", TakeLog},
      {"show", Show},
      {"get",
       [](Harness&, Words& rest) {
         return Json{{"value", ToJson(Harness::Get(rest.Next("CLASS.FIELD")))}};
       }},
      {"set", Set},
      {"call", Call},
      {"pause", [](Harness& harness, Words&) { return harness.Pause(), Json::object(); }},
      {"quit", [](Harness&, Words&) { return Json::object(); }},
  };
  // Covers the lookup as well as the command, so an unknown name and a failed command are both
  // answered with an error.
  try {
    const auto found = kCommands.find(command);
    if (found == kCommands.end()) throw std::invalid_argument(fmt::format("unknown command '{}'", command));
    return found->second(game, words);
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

void RunShell(Harness& game, std::istream& in, std::ostream& out) {
  for (std::string line; std::getline(in, line);) {
    Words words(line);
    // A blank line becomes the empty command, which gets an error, so every line read has its
    // answer.
    const std::string command = words.IsEmpty() ? "" : words.Next("a command");
    const Json answer = Answer(game, command, words);
    // The save is on the disk before a script hears that the game has quit.
    if (command == "quit") game.Quit();
    // Without indentation the answer stays on one line, as line breaks in texts are escaped. Bytes
    // that are not valid UTF-8 are replaced instead of making dump throw, and endl flushes so that
    // a waiting script gets the answer at once.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (command == "quit") return;
  }
  // Input that ends without the quit command closes the game in the same way, but with no answer.
  game.Quit();
}

}  // namespace orehold
