# How libraries and test programs are declared.

include(GoogleTest)

set(POMUPIKU_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <vector> <fmt/format.h>)

# Sets `variable` to the sources under the given folders.
function(pomupiku_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# pomupiku_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...] [PRECOMPILE])
function(pomupiku_library name)
  cmake_parse_arguments(arg "PRECOMPILE" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  pomupiku_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(arg_PRECOMPILE)
    target_precompile_headers(${name} PRIVATE ${POMUPIKU_COMMON_HEADERS})
  endif()
endfunction()

# pomupiku_tests(<name> FOLDERS <folder>... LIBRARIES <library>... [NEEDS <target>...])
# Each test of the program becomes a CTest test labelled <name>.
function(pomupiku_tests name)
  cmake_parse_arguments(arg "" "" "FOLDERS;LIBRARIES;NEEDS" ${ARGN})
  pomupiku_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_main)
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
  # Programs listed in POMUPIKU_CONNECTION_TESTS run real sockets and worker threads; scripts/test runs them
  # under ThreadSanitizer as well, picking them with `-L connection`. The discovery takes one label only, and
  # -L searches labels as a regular expression, so theirs is "connection:<name>", which -L <name> still finds.
  set(labels ${name})
  if(name IN_LIST POMUPIKU_CONNECTION_TESTS)
    set(labels connection:${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${labels} TIMEOUT 600)
endfunction()
