// Under the leak checker, the graphics driver's own leftovers would be reported against a library that has already
// been unloaded, where no suppression can name it. Holding the driver's libraries for the whole run keeps their
// names on those reports.
#ifdef OREHOLD_SANITIZED

#include <dlfcn.h>

#include <initializer_list>

namespace {

[[maybe_unused]] const bool kept = [] {
  for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                              "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  }
  return true;
}();

}  // namespace

#endif
