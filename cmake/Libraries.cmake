# Every library comes from the system: scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(Bullet MODULE REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

add_library(collision INTERFACE)
target_include_directories(collision SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(collision INTERFACE ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY})

add_library(navmesh INTERFACE)
target_include_directories(navmesh SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(navmesh INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

set(ENGINE_LIBRARIES spdlog::spdlog SDL2::SDL2 Freetype::Freetype PkgConfig::GLES PkgConfig::OPENAL PkgConfig::STB
                     ZLIB::ZLIB ${TINYGLTF_LIBRARY} collision navmesh)

# What every source file may include, precompiled once.
add_library(fenlowe_common OBJECT cmake/Precompiled.cpp)
target_include_directories(fenlowe_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(fenlowe_common PUBLIC GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(fenlowe_common PUBLIC glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_compile_options(fenlowe_common PUBLIC -pthread)
target_precompile_headers(fenlowe_common PRIVATE cmake/Precompiled.h)
