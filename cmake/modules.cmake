# A module is a folder that becomes a static library: engine/core is the target engine_core.

# Precompiled headers hold library headers only, so that no change to the project invalidates them.
set(COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <deque> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <span> <string> <thread> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(add_precompiled_headers target)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${target} PRIVATE fmt::fmt)
  target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()

add_precompiled_headers(common_headers)
add_precompiled_headers(engine_headers)
target_compile_options(engine_headers PRIVATE $<$<CONFIG:Dev>:-O1>)

# add_module(<folder> [EXCEPT <subfolder>] [USES <module folders>] [LIBRARIES <targets>] [HEADERS <precompiled>])
function(add_module folder)
  cmake_parse_arguments(arg "" "EXCEPT;HEADERS" "USES;LIBRARIES" ${ARGN})
  string(REPLACE "/" "_" target ${folder})
  string(REPLACE "/" "_" used_targets "${arg_USES}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/${folder}/(main\\.cpp$|${arg_EXCEPT}/)")
  add_library(${target} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${used_targets} ${arg_LIBRARIES})

  if(folder MATCHES "^engine/")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Dev>:-O1>)
    set(arg_HEADERS engine_headers)
  elseif(NOT arg_HEADERS)
    set(arg_HEADERS common_headers)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${arg_HEADERS})

  list(JOIN arg_USES "," uses)
  set_property(GLOBAL APPEND PROPERTY MODULE_TABLE "${folder}=${uses}")
endfunction()

# The program whose main.cpp lies in a module's folder.
function(add_program name folder)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    string(REPLACE "/" "_" module ${folder})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${module})
    target_precompile_headers(${name} REUSE_FROM common_headers)
  endif()
endfunction()

# Fails the build when a module includes one that it does not use.
function(enforce_module_includes)
  get_property(table GLOBAL PROPERTY MODULE_TABLE)
  add_custom_target(module_includes ALL
    COMMAND Python3::Interpreter tools/checks/module_includes.py ${table}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking that includes point down" VERBATIM)
endfunction()

# Makes "<name>_generated.h" of a FlatBuffers schema available to a module and to those that use it.
function(add_schema target schema)
  find_program(FLATC flatc REQUIRED)
  cmake_path(GET schema STEM name)
  set(folder ${CMAKE_BINARY_DIR}/generated)
  add_custom_command(OUTPUT ${folder}/${name}_generated.h DEPENDS ${schema} VERBATIM
                     COMMAND ${FLATC} --cpp --scoped-enums -o ${folder} ${PROJECT_SOURCE_DIR}/${schema})
  target_sources(${target} PRIVATE ${folder}/${name}_generated.h)
  target_include_directories(${target} SYSTEM PUBLIC ${folder})
endfunction()
