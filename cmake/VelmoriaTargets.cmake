# Helpers that turn folders into targets, so adding a source or test file never needs a CMake edit.

# Lists the .cpp files directly inside DIR (not below it).
function(velmoria_sources_in DIR OUT)
  file(GLOB _files CONFIGURE_DEPENDS "${DIR}/*.cpp")
  set(${OUT} ${_files} PARENT_SCOPE)
endfunction()

# Lists every folder below ROOT that directly holds at least one file matching PATTERN.
function(velmoria_dirs_with ROOT PATTERN OUT)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS "${ROOT}/${PATTERN}")
  set(_dirs)
  foreach(_f IN LISTS _files)
    get_filename_component(_d "${_f}" DIRECTORY)
    list(APPEND _dirs "${_d}")
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  list(SORT _dirs)
  set(${OUT} ${_dirs} PARENT_SCOPE)
endfunction()

# Test code (test programs, the standalone fuzz drivers, the shared fixtures) compiles with little
# optimisation, whatever the build: its own code gains nothing from it, and optimising it takes about
# as long again as compiling it (under the sanitizers more than that). The code under test keeps the
# build's level. clang's -Og is its -O1, which takes three times as long as -O0 on a test program, so
# clang builds (the thread build too) take -O0.
function(velmoria_test_code target)
  if(VELMORIA_SANITIZE OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
  # In the sanitizer build, which also links the libFuzzer programs, only the code under test carries
  # the fuzzer's coverage counters: the tests' own code would pay them on every check and guide nothing.
  if(VELMORIA_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link -Wno-unused-command-line-argument)
  endif()
endfunction()

# The layers of cmake/layers.txt, bottom first.
function(velmoria_layers OUT)
  file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/layers.txt" _lines REGEX "^[a-z]")
  set(_names)
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _line)
    list(APPEND _names "${_line}")
  endforeach()
  set(${OUT} ${_names} PARENT_SCOPE)
endfunction()

# The place of LAYER in the stack, 0 for the bottom; a name that is no layer stands above them all.
function(velmoria_layer_rank LAYER OUT)
  velmoria_layers(_names)
  list(FIND _names "${LAYER}" _rank)
  if(_rank LESS 0)
    list(LENGTH _names _rank)
  endif()
  set(${OUT} ${_rank} PARENT_SCOPE)
endfunction()

# Registers a library built on LAYER that code of that layer and above may link: a library the tools
# share, a support library of the tests. velmoria_link_layer links it.
function(velmoria_layer_library target LAYER)
  velmoria_layer_rank("${LAYER}" _rank)
  set_property(TARGET ${target} PROPERTY VELMORIA_LAYER_RANK ${_rank})
  set_property(GLOBAL APPEND PROPERTY VELMORIA_REGISTERED_LIBRARIES ${target})
endfunction()

# Links `target` with the library of LAYER, which links the layers below it (for a layer without sources
# yet the nearest one below; for a name that is no layer the top of the stack), and with the libraries
# registered so far on that layer or below it. SCOPE: PRIVATE or PUBLIC.
function(velmoria_link_layer target SCOPE LAYER)
  velmoria_layers(_names)
  velmoria_layer_rank("${LAYER}" _rank)
  set(_library "")
  set(_i 0)
  foreach(_name IN LISTS _names)
    if(_i GREATER _rank)
      break()
    endif()
    if(TARGET velmoria_${_name})
      set(_library velmoria_${_name})
    endif()
    math(EXPR _i "${_i} + 1")
  endforeach()
  target_link_libraries(${target} ${SCOPE} ${_library})
  get_property(_registered GLOBAL PROPERTY VELMORIA_REGISTERED_LIBRARIES)
  foreach(_other IN LISTS _registered)
    get_target_property(_other_rank ${_other} VELMORIA_LAYER_RANK)
    if(NOT _other STREQUAL target AND NOT _other_rank GREATER _rank)
      target_link_libraries(${target} ${SCOPE} ${_other})
    endif()
  endforeach()
endfunction()
