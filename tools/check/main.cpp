/*
 * Runs ContentCheck from the command line on a headless runtime, without starting the game. Faults
 * go to the error stream, and the result is 1 if there are any, else 0.
 */
#include <fmt/core.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "check/ContentCheck.h"
#include "engine/core/Runtime.h"
#include "engine/host/HeadlessHost.h"

int main(int argc, char** argv) {
  using namespace orehold;

  std::string contentFolder = DefaultContentFolder();
  std::vector<std::string> sourceFolders;
  CommandLine commandLine("check-content", "Loads all of the content and lists its faults.");
  commandLine.Option("--content", "DIR", "the packed content", [&](const std::string& v) { contentFolder = v; })
      .Option("--sources", "DIR", "a folder whose texts are checked too",
              [&](const std::string& v) { sourceFolders.push_back(v); });

  return commandLine.Run(argc, argv, [&] {
    HeadlessHost host;
    // The folder is read here, inside the callback, so that a value from --content has already
    // replaced the default.
    host.contentFolders = {contentFolder};
    const Runtime runtime(host);

    ContentCheck check;
    check.CheckDocuments(contentFolder);
    check.CheckTexts(contentFolder);
    // Adds to the same check, so the faults of all folders come out as one sorted list.
    for (const std::string& folder : sourceFolders) check.CheckTexts(folder);
    for (const std::string& fault : check.Faults()) fmt::print(stderr, "{}\n", fault);
    return check.Faults().empty() ? 0 : 1;
  });
}
