# The target `content` fills build/content. Documents are copied as they are; the tools add what they pack.
set(CONTENT_IN ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_OUT ${CMAKE_BINARY_DIR}/content)

file(GLOB_RECURSE CONTENT_DOCUMENTS RELATIVE ${CONTENT_IN} CONFIGURE_DEPENDS ${CONTENT_IN}/*.yaml)
list(FILTER CONTENT_DOCUMENTS EXCLUDE REGEX "^(tables|sounds)/")

file(GLOB_RECURSE stale RELATIVE ${CONTENT_OUT} ${CONTENT_OUT}/*.yaml)
foreach(document ${stale})
  if(NOT document IN_LIST CONTENT_DOCUMENTS)
    file(REMOVE ${CONTENT_OUT}/${document})
  endif()
endforeach()

set(CONTENT_COPIES)
foreach(document ${CONTENT_DOCUMENTS})
  add_custom_command(OUTPUT ${CONTENT_OUT}/${document} DEPENDS ${CONTENT_IN}/${document} COMMENT "Copying ${document}"
                     COMMAND install -D -m 644 ${CONTENT_IN}/${document} ${CONTENT_OUT}/${document})
  list(APPEND CONTENT_COPIES ${CONTENT_OUT}/${document})
endforeach()

add_custom_target(documents DEPENDS ${CONTENT_COPIES})
add_custom_target(content ALL)
add_dependencies(content documents)
