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
# build's level.
function(velmoria_test_code target)
  if(VELMORIA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  else()
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()
