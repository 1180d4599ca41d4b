# Every outside library comes from a Debian package (scripts/install-deps.sh). Each is wrapped in one
# imported target so that the code links by name and never spells include paths itself.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)

pkg_check_modules(VEL_LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(VEL_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(VEL_GL REQUIRED IMPORTED_TARGET gl)
pkg_check_modules(VEL_EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(VEL_OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(VEL_MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(VEL_FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(VEL_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)

if(VELMORIA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VELMORIA_BENCH AND NOT VELMORIA_SANITIZE AND NOT VELMORIA_FUZZ)
  find_package(benchmark REQUIRED)
endif()

add_library(velmoria_deps INTERFACE)
target_link_libraries(velmoria_deps INTERFACE
  PkgConfig::VEL_LUA ZLIB::ZLIB JPEG::JPEG PNG::PNG
  PkgConfig::VEL_SDL2 PkgConfig::VEL_GL PkgConfig::VEL_EGL PkgConfig::VEL_OPENAL PkgConfig::VEL_MPG123
  PkgConfig::VEL_FREETYPE PkgConfig::VEL_FONTCONFIG Threads::Threads ${CMAKE_DL_LIBS})
