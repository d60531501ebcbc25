# The calculation core: pure C++, no toolkit, computing in the x87 80-bit
# format. Each core folder's CMakeLists.txt lists its sources and the headers
# it publishes. What links the core sees only those headers, copied at their
# own paths into the build tree; every other header stays internal, and the
# core's own sources alone read them from the source tree.
add_library(varnolt_core STATIC)
set(VARNOLT_CORE_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/core_include)
target_include_directories(varnolt_core
  PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
  PUBLIC ${VARNOLT_CORE_INCLUDE_DIR})

# Results must be the same on every machine: no contraction into fused
# multiply-adds and no value-changing optimisations, also in the inline code
# of the headers that others compile.
target_compile_options(varnolt_core PUBLIC -ffp-contract=off -fno-fast-math)

# varnolt_core_add(SOURCES <files...> PUBLIC_HEADERS <files...>)
# From a core folder: builds its sources into the core and publishes its
# public headers as <folder>/<header>.
function(varnolt_core_add)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" "SOURCES;PUBLIC_HEADERS")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_sources(varnolt_core PRIVATE ${ARG_SOURCES})
  foreach(header IN LISTS ARG_PUBLIC_HEADERS)
    set(copy ${VARNOLT_CORE_INCLUDE_DIR}/${folder}/${header})
    configure_file(${header} ${copy} COPYONLY)
    set_property(GLOBAL APPEND PROPERTY VARNOLT_CORE_PUBLISHED ${copy})
  endforeach()
endfunction()

foreach(folder IN ITEMS fpenv numtext geodesy locator)
  add_subdirectory(${folder})
endforeach()

# A header taken off a list leaves no copy behind.
get_property(published GLOBAL PROPERTY VARNOLT_CORE_PUBLISHED)
file(GLOB_RECURSE copies ${VARNOLT_CORE_INCLUDE_DIR}/*)
foreach(copy IN LISTS copies)
  if(NOT copy IN_LIST published)
    file(REMOVE ${copy})
  endif()
endforeach()
