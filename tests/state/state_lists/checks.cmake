# velmoria-tool state idcode and lookalike: the display code's digit table and the look-alike rule
# from the command line, and the usage text for bad input.
add_test(NAME tool_state_idcode COMMAND velmoria-tool state idcode 1000)
set_tests_properties(tool_state_idcode PROPERTIES PASS_REGULAR_EXPRESSION "^[0-9]-[0-9][0-9][0-9]\n$")
add_test(NAME tool_state_idcode_several COMMAND velmoria-tool state idcode 0 7 4294967295)
set_tests_properties(tool_state_idcode_several PROPERTIES
  PASS_REGULAR_EXPRESSION "^\n[0-9]\n[0-9][0-9][0-9][0-9][0-9][0-9][0-9]-[0-9][0-9][0-9]\n$")
add_test(NAME tool_state_lookalike_alike COMMAND velmoria-tool state lookalike Bill BiIl)
set_tests_properties(tool_state_lookalike_alike PROPERTIES PASS_REGULAR_EXPRESSION "^0\n$")
add_test(NAME tool_state_lookalike_differs COMMAND velmoria-tool state lookalike abcde axyze)
set_tests_properties(tool_state_lookalike_differs PROPERTIES PASS_REGULAR_EXPRESSION "^1\n$")
add_test(NAME tool_state_idcode_usage COMMAND velmoria-tool state idcode 4294967296)
add_test(NAME tool_state_lookalike_usage COMMAND velmoria-tool state lookalike Bill)
set_tests_properties(tool_state_idcode_usage tool_state_lookalike_usage PROPERTIES
  PASS_REGULAR_EXPRESSION "usage: velmoria-tool .*state idcode")
set_tests_properties(tool_state_idcode tool_state_idcode_several tool_state_lookalike_alike
  tool_state_lookalike_differs tool_state_idcode_usage tool_state_lookalike_usage PROPERTIES
  LABELS "state;state_lists")
