# Every dependency is a Debian package; scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(PNG REQUIRED)
find_package(Bullet REQUIRED)
find_package(box2d REQUIRED)
find_package(OpenAL REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Object archives: zip containers of binary glTF assets.
# (pkg-config: the Debian package's CMake file names tools it does not install.)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(TinyGLTF REQUIRED)
# The window, its GL context and text: SDL2 and OpenGL through libepoxy, SDL2_ttf.
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)

# Recast/Detour ships no CMake or pkg-config file on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  add_library(recast::${lib} UNKNOWN IMPORTED)
  set_target_properties(recast::${lib} PROPERTIES
    IMPORTED_LOCATION ${RECAST_${lib}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
endforeach()

add_library(bullet::bullet INTERFACE IMPORTED)
target_include_directories(bullet::bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(bullet::bullet INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(bullet::bullet INTERFACE ${BULLET_DEFINITIONS})
