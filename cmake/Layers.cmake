# A library of all the sources below a folder. Classes enter the type registry by being linked, so it is an object
# library, and whatever uses it gets its objects together with those of the libraries that it uses.
function(orehold_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATE;EXCEPT")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(file ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "/${file}$")
  endforeach()

  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE orehold_options ${arg_USES})
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE orehold_options ${arg_USES} ${arg_PRIVATE})
    target_sources(${name} INTERFACE
                   $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}_objects>>)
    foreach(library ${arg_PRIVATE})
      target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()
  endif()
endfunction()
