# velmoria-tool state show: a full reset and initialisation in an empty folder with a fixed seed give
# one random number for HP, maximum HP and money, the same on every run; the usage text for bad input.
add_test(NAME tool_state_show_seeded
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/state-show.sh" $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/state-show-work")
add_test(NAME tool_state_show_usage COMMAND velmoria-tool state show --seed -1)
set_tests_properties(tool_state_show_usage PROPERTIES PASS_REGULAR_EXPRESSION "usage: velmoria-tool state show")
set_tests_properties(tool_state_show_seeded tool_state_show_usage PROPERTIES LABELS "state;state_core")
