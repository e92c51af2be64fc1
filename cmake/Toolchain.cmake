# The language level, warnings, sanitizers and the tools that make rebuilding fast.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs look for the built resources beside themselves.
set(POMUPIKU_RESOURCE_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Resources)
set(POMUPIKU_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

include_directories(${PROJECT_SOURCE_DIR})
# Identical-code folding would give two empty handlers one address, and handlers are compared by address.
add_compile_options(-Wall -Wextra -fno-semantic-interposition -fno-ipa-icf)

set(POMUPIKU_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(POMUPIKU_SANITIZERS)
  add_compile_options(-fsanitize=${POMUPIKU_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${POMUPIKU_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Thin archives refer to their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
