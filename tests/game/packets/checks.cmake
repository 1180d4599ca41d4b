# Further labels of some fixtures of this program, one "<fixture>=<label>" entry a fixture: the social
# packets (chat rooms, parties, friends, guilds, companions, small notices) run by `ctest -L social`.
# With one ctest per program the program carries every label; otherwise each discovered test of a
# listed fixture gets its folder labels and the further one.
set(_game_packets_extra_labels
  "CompanionPacketsTest=social"
  "SmallNoticePacketsTest=social")

if(VELMORIA_TEST_WHOLE_PROGRAMS)
  set(_labels game packets)
  foreach(entry IN LISTS _game_packets_extra_labels)
    string(REGEX REPLACE "^.*=" "" label "${entry}")
    list(APPEND _labels ${label})
  endforeach()
  list(REMOVE_DUPLICATES _labels)
  set_tests_properties(test_game_packets PROPERTIES LABELS "${_labels}")
else()
  set(_script "")
  foreach(entry IN LISTS _game_packets_extra_labels)
    string(REGEX REPLACE "=.*$" "" fixture "${entry}")
    string(REGEX REPLACE "^.*=" "" label "${entry}")
    string(APPEND _script
      "foreach(t IN LISTS test_game_packets_TESTS)\n"
      "  if(t MATCHES \"^${fixture}\\\\.\")\n"
      "    set_tests_properties(\"\${t}\" PROPERTIES LABELS \"game;packets;${label}\")\n"
      "  endif()\n"
      "endforeach()\n")
  endforeach()
  set(_label_file "${CMAKE_CURRENT_BINARY_DIR}/test_game_packets_extra_labels.cmake")
  file(WRITE "${_label_file}" "${_script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_label_file}")
endif()
