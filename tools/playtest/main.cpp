/*
 * Builds the game inside the callback given to the command line, from options registered on it
 * beforehand, and connects its shell to standard input and output.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Shell.h"

int main(int argc, char** argv) {
  using namespace orehold;

  CommandLine commandLine("playtest",
                          "The whole game on a virtual clock. Reads a command a line and answers each with a line of "
                          "JSON;\ndocs/playtesting.md lists the commands.");
  HarnessOptions options;
  options.AddTo(commandLine);
  return commandLine.Run(argc, argv, [&] {
    Harness game(options);
    RunShell(game, std::cin, std::cout);
    return 0;
  });
}
