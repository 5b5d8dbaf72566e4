find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)

foreach(package CLI11 CURL Freetype GTest OpenSSL ZLIB fmt glm nlohmann_json pugixml)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(openal REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)

# Stack traces are named by the backtrace library that comes with GCC. Other compilers must be shown its header.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  find_path(BACKTRACE_INCLUDE_DIR backtrace.h HINTS ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES} PATH_SUFFIXES include REQUIRED)
  add_compile_options(-idirafter${BACKTRACE_INCLUDE_DIR})
endif()
