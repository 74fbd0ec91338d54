# The libraries that the engine wraps, as the one target `third_party`. ./run installs their packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(WRAPPED REQUIRED sdl2 glesv2 egl bullet freetype2 harfbuzz yaml-cpp stb)

# Recast and Detour ship neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
set(recast_libraries "")
foreach(name DetourCrowd DetourTileCache Detour Recast)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  list(APPEND recast_libraries ${${name}_LIBRARY})
endforeach()

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${WRAPPED_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(third_party INTERFACE ${WRAPPED_LINK_LIBRARIES} ${recast_libraries} nlohmann_json::nlohmann_json
                                            ${CMAKE_DL_LIBS})
