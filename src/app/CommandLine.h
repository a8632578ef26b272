#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace orehold {

/// The command line is not one that the program takes.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The options of a program, each said once for its parsing and for its help.
class CommandLine {
 public:
  using Handler = std::function<void(const std::string& value)>;

  CommandLine(std::string program, std::string summary) : program(std::move(program)), summary(std::move(summary)) {}

  /// An empty `value` makes it a switch.
  CommandLine& Option(std::string name, std::string value, std::string help, Handler handler);

  /// Parses the arguments and runs `body`. Gives the exit status, having told of any failure on standard error.
  int Run(int argc, char** argv, const std::function<int()>& body) const;

  /// Reads the form 540x960.
  static IVec2 ParseSize(const std::string& text);
  static std::uint64_t ParseCount(const std::string& text);

 private:
  struct Entry {
    std::string name, value, help;
    Handler handler;
  };

  void PrintHelp() const;

  std::string program;
  std::string summary;
  std::vector<Entry> options;
};

}  // namespace orehold
