/*
 * Starts an Xvfb process, waits on a pipe until it reports its display number, and points the
 * environment at that display until the object is destroyed.
 */
#include "support/VirtualDisplay.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orehold {

VirtualDisplay::VirtualDisplay() {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe to hear from Xvfb");
  const std::string reportTo = std::to_string(ends[1]);
  server = fork();
  if (server == 0) {
    // Without this the server would outlive a test program that dies before the destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x1280x24", "-noreset", nullptr);
    _exit(1);
  }
  // If this end stayed open here, the loop below would wait forever on a server that failed to
  // start.
  close(ends[1]);
  // The server writes its number once it is ready.
  std::string name = ":";
  // The report "99\n" gives ":99"; a server that exits without a word leaves ":".
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);
  if (name == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", name.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

}  // namespace orehold
