set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(OREHOLD_SANITIZE "" CACHE STRING "What to pass to -fsanitize, if anything")
option(OREHOLD_LIBFUZZER "Build the fuzz targets with clang's libFuzzer instead of our own driver" OFF)

find_program(CCACHE ccache)
if(CCACHE)
  # With these settings, checkouts in different folders share their compiled files.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_library(orehold_options INTERFACE)
target_include_directories(orehold_options INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools)
target_compile_definitions(orehold_options INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
# The balance formulas round every step in single precision, so no two steps may be fused.
target_compile_options(orehold_options INTERFACE -g1 -ffp-contract=off -Wall -Wextra -Werror
                       -Wno-missing-field-initializers)
# g++ 12 sees overlapping copies in ordinary string concatenation.
target_compile_options(orehold_options INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(OREHOLD_SANITIZE)
  target_compile_options(orehold_options INTERFACE -O1 -fsanitize=${OREHOLD_SANITIZE} -fno-sanitize-recover=all
                         -fno-omit-frame-pointer $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_compile_definitions(orehold_options INTERFACE OREHOLD_SANITIZED)
  target_link_options(orehold_options INTERFACE -fsanitize=${OREHOLD_SANITIZE})
else()
  target_compile_options(orehold_options INTERFACE -O2)
endif()

if(OREHOLD_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "OREHOLD_LIBFUZZER needs clang (the libfuzzer preset picks clang++-14)")
  endif()
  # Every object reports its edges to the fuzzer; only the fuzz targets link its main.
  target_compile_options(orehold_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(orehold_options INTERFACE -fsanitize=fuzzer-no-link)
  # The system's formatting library is built by g++, and clang names some of its templates differently, so that a
  # clang build would not find them in it: it compiles them itself.
  target_compile_definitions(orehold_options INTERFACE FMT_HEADER_ONLY)
endif()

find_program(MOLD mold)
if(MOLD)
  target_link_options(orehold_options INTERFACE -fuse-ld=mold)
endif()
