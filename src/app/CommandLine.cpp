/*
 * Turns the arguments of a program into calls to handlers, then runs the program's body and turns
 * its outcome into an exit status. Option fills a table that Run searches and PrintHelp lists, so
 * all options must be added before Run. Handlers fire in the order of the words, and the body
 * starts after the last one. ParseSize and ParseCount report bad text as a UsageError, which Run
 * catches when a handler calls them.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <charconv>

namespace orehold {

CommandLine& CommandLine::Option(std::string name, std::string value, std::string help, Handler handler) {
  options.push_back({std::move(name), std::move(value), std::move(help), std::move(handler)});
  return *this;
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) const {
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string word = argv[i];
      if (word == "--help") return PrintHelp(), 0;
      if (word == "--version") return fmt::print("{} {}\n", program, OREHOLD_VERSION), 0;

      const auto option = std::ranges::find(options, word, &Entry::name);
      // Words must match an option's name exactly, so a stray word or a form such as
      // --size=540x960 ends here.
      if (option == options.end()) throw UsageError(fmt::format("unknown option '{}'", word));
      if (!option->value.empty() && i + 1 == argc) throw UsageError(fmt::format("{} needs {}", word, option->value));
      // Stepping `i` takes the next word as the value whatever it looks like: in "--data-dir
      // --help" the folder is "--help" and no help is shown.
      option->handler(option->value.empty() ? "" : argv[++i]);
    }
    return body();
  } catch (const UsageError& error) {
    fmt::print(stderr, "{0}: {1}\nSee {0} --help.\n", program, error.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return 1;
  }
}

void CommandLine::PrintHelp() const {
  fmt::print("Usage: {} [OPTION ...]\n{}\n\n", program, summary);
  for (const Entry& option : options) fmt::print("  {:<30}{}\n", option.name + " " + option.value, option.help);
  fmt::print("  {:<30}{}\n  {:<30}{}\n", "--help", "show this text", "--version", "show the version");
}

IVec2 CommandLine::ParseSize(const std::string& text) {
  const auto fail = [&] { return UsageError(fmt::format("expected a size from 90x160 to 4096x8192, not '{}'", text)); };
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) throw fail();
  // For "540x960" the first x is at 3, giving 540 and 960. With a second x, as in "540x960x2", the
  // height text is "960x2", which ParseCount refuses.
  const std::uint64_t width = ParseCount(text.substr(0, cross));
  const std::uint64_t height = ParseCount(text.substr(cross + 1));
  if (width < 90 || width > 4096 || height < 160 || height > 8192) throw fail();
  return {width, height};
}

std::uint64_t CommandLine::ParseCount(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  // Reading must stop exactly at the end, so "", "-5", "12px" and a number too big for 64 bits are
  // all refused.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) throw UsageError(fmt::format("expected a whole number, not '{}'", text));
  return value;
}

}  // namespace orehold
