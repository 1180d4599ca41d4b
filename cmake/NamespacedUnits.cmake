# Compiles many small programs' files as a few units of one program: each file goes into a namespace
# of its own (<prefix><name>, the name being the file's stem without <suffix>), so that their helpers
# may share names. Each file's includes are included first, outside the namespaces (every header is
# guarded, so the file's own includes are then empty). Hence a file defines no macro it does not
# undefine, and specialises nothing of another namespace. The files are read here: the build
# configures again when one changes.
#
# velmoria_namespaced_units(<units_var> <names_var>
#   SOURCES <file>...          the files, in order
#   SUFFIX <suffix>            taken off each file's stem to give its name (_fuzz: act_fuzz.cpp -> act)
#   PREFIX <prefix>            of the namespaces (fuzz_: namespace fuzz_act)
#   OUTPUT <path>              of the units, without the index and .cpp (targets/FuzzTargets)
#   [HEADER <text>]            put at the top of every unit
#   [BEFORE <text>] [AFTER <text>])  put before and after each file's namespace; <name> becomes its name
# Units hold VELMORIA_UNITY_BATCH files each (0: all in one); a unit is rewritten only when it changes.
function(velmoria_namespaced_units units_var names_var)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "SUFFIX;PREFIX;OUTPUT;HEADER;BEFORE;AFTER" "SOURCES")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_SOURCES})
  set(units)
  set(names)
  set(unit_includes "")
  set(unit_body "")
  set(in_unit 0)
  list(LENGTH arg_SOURCES count)
  set(at 0)
  foreach(src IN LISTS arg_SOURCES)
    get_filename_component(stem "${src}" NAME_WE)
    string(REGEX REPLACE "${arg_SUFFIX}$" "" name "${stem}")
    list(APPEND names ${name})
    file(STRINGS "${src}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
      string(FIND "${unit_includes}" "${line}\n" seen)
      if(seen EQUAL -1)
        string(APPEND unit_includes "${line}\n")
      endif()
    endforeach()
    string(REPLACE "<name>" "${name}" before "${arg_BEFORE}")
    string(REPLACE "<name>" "${name}" after "${arg_AFTER}")
    string(APPEND unit_body "${before}namespace ${arg_PREFIX}${name} {\n#include \"${src}\"\n}  // namespace "
                            "${arg_PREFIX}${name}\n${after}\n")
    math(EXPR in_unit "${in_unit} + 1")
    math(EXPR at "${at} + 1")
    if((VELMORIA_UNITY_BATCH GREATER 0 AND in_unit EQUAL VELMORIA_UNITY_BATCH) OR at EQUAL count)
      list(LENGTH units unit_index)
      set(unit "${arg_OUTPUT}${unit_index}.cpp")
      file(WRITE "${unit}.new" "${arg_HEADER}${unit_includes}\n${unit_body}")
      configure_file("${unit}.new" "${unit}" COPYONLY)
      list(APPEND units "${unit}")
      set(unit_includes "")
      set(unit_body "")
      set(in_unit 0)
    endif()
  endforeach()
  set(${units_var} ${units} PARENT_SCOPE)
  set(${names_var} ${names} PARENT_SCOPE)
endfunction()

# Makes <prefix><name> for every name, beside the program <target> in its folder, a link to it (after
# each link of the program).
function(velmoria_program_links target prefix)
  set(commands)
  foreach(name IN LISTS ARGN)
    list(APPEND commands COMMAND "${CMAKE_COMMAND}" -E create_symlink ${target} ${prefix}${name})
  endforeach()
  add_custom_command(TARGET ${target} POST_BUILD ${commands} WORKING_DIRECTORY "$<TARGET_FILE_DIR:${target}>"
                     VERBATIM)
endfunction()
