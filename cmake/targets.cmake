# How a folder becomes a target. Sources are found by looking, so a new file needs no change here.

include(GoogleTest)

add_library(common_includes INTERFACE)
target_include_directories(common_includes INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common_includes INTERFACE glm::glm fmt::fmt)

add_library(tool_includes INTERFACE)
target_include_directories(tool_includes INTERFACE ${PROJECT_SOURCE_DIR})

add_library(test_includes INTERFACE)
target_include_directories(test_includes INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(test_includes INTERFACE common_includes GTest::gmock GTest::gtest)
target_sources(test_includes INTERFACE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)

# Two precompiled headers serve every target. They hold nothing of ours, so no edit makes them stale.
set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <limits> <map>
    <memory> <numeric> <optional> <set> <span> <stdexcept> <string> <string_view> <tuple> <typeindex> <unordered_map>
    <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(orvendale_precompile name includes)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${includes})
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

orvendale_precompile(common_headers common_includes ${common_headers})
orvendale_precompile(test_headers test_includes ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)

# The sources under a folder, its main.cpp aside.
function(orvendale_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The names of a folder's subfolders that hold sources.
function(orvendale_folders result folder)
  file(GLOB_RECURSE names RELATIVE ${PROJECT_SOURCE_DIR}/${folder} CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER names INCLUDE REGEX "/")
  list(TRANSFORM names REPLACE "/.*" "")
  list(REMOVE_DUPLICATES names)
  set(${result} ${names} PARENT_SCOPE)
endfunction()

# Links a library made by orvendale_library, and whatever links it, to the given targets.
function(orvendale_link name)
  get_target_property(type ${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# A static library of a folder's sources. A folder with none only passes on what it links.
function(orvendale_library name folder)
  cmake_parse_arguments(arg "" PRECOMPILED LINK ${ARGN})
  orvendale_sources(sources ${folder})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
  else()
    add_library(${name} INTERFACE)
  endif()
  orvendale_link(${name} common_includes ${arg_LINK})
endfunction()

# The program of a folder, if it has a main.cpp.
function(orvendale_program name folder)
  cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    add_executable(${name} ${folder}/main.cpp ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM common_headers)
  endif()
endfunction()

# The program <suite>_tests. ctest runs each of its tests as a process of its own, from the project's root.
function(orvendale_tests suite)
  cmake_parse_arguments(arg "" "" LINK ${ARGN})
  orvendale_sources(sources tests/${suite})
  add_executable(${suite}_tests ${sources})
  target_link_libraries(${suite}_tests PRIVATE ${arg_LINK} test_includes GTest::gmock_main)
  target_precompile_headers(${suite}_tests REUSE_FROM test_headers)
  gtest_discover_tests(${suite}_tests TEST_PREFIX ${suite}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()
