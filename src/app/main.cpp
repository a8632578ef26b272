/*
 * Starts the game from the command line. The options only fill two variables; the body given to
 * Run then finds the folders, takes the lock, opens the window and stays in the host's loop until
 * it ends. Exceptions from any of these steps reach CommandLine::Run, which prints them and picks
 * the exit status.
 */
#include <optional>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Runtime.h"
#include "engine/host/WindowHost.h"
#include "engine/resources/DocumentsAhead.h"
#include "engine/storage/DataFolder.h"

int main(int argc, char** argv) {
  using namespace orehold;

  std::string dataFolder;
  // Stays empty without --size, which leaves the choice of size to the window host.
  std::optional<IVec2> size;
  CommandLine commandLine("orehold", "Orehold (矿堡守卫): heroes hold the castle while miners dig for gold below.");
  commandLine.Option("--data-dir", "DIR", "the folder of the save", [&](const std::string& v) { dataFolder = v; })
      .Option("--size", "540x960", "the window in pixels",
              [&](const std::string& v) { size = CommandLine::ParseSize(v); });

  return commandLine.Run(argc, argv, [&] {
    // Worked out here and not earlier, so that --data-dir still serves on a machine where neither
    // variable is set and the default would throw.
    if (dataFolder.empty()) dataFolder = DefaultDataFolder();
    CheckInstallation(DefaultContentFolder());
    const DataFolderLock lock(dataFolder);

    // Built before the window so that its work overlaps the opening. Runtime holds a pointer to
    // it, and as locals die in reverse order it outlives both the runtime and the host; the lock
    // goes last.
    DocumentsAhead ahead(DefaultContentFolder(), FirstFrameDocuments(), FirstFrameSprites());
    WindowHost host("矿堡守卫", size);
    host.dataFolder = dataFolder;
    host.contentFolders = {DefaultContentFolder()};
    const Runtime runtime(host,
                          {.seed = static_cast<std::uint64_t>(host.LocalNow().milliseconds), .documentsAhead = &ahead});
    StartGame();
    host.Run();
    return 0;
  });
}
