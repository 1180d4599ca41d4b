# velmoria-tool state skill-fx, status-icon and pet: the built-in presentation tables from the command
# line (row 2320 with 890 already running on the source launches only 58 and 885), and the usage text
# for bad input.
add_test(NAME tool_state_skillfx_running COMMAND velmoria-tool state skill-fx 2320 --running 890)
set_tests_properties(tool_state_skillfx_running PROPERTIES PASS_REGULAR_EXPRESSION
  "^cast = 16 8\nbegin = 16 7\nhit: launch 58 on S\nhit: launch 885 on S\n$")
add_test(NAME tool_state_skillfx_song COMMAND velmoria-tool state skill-fx 2419 --element 3)
set_tests_properties(tool_state_skillfx_song PROPERTIES PASS_REGULAR_EXPRESSION
  "^cast = 840 16\ncast: wave effect\\\\나락의노래.wav\nbegin = 16 7\n$")
add_test(NAME tool_state_status_icon COMMAND velmoria-tool state status-icon 91 1 --job 4047)
set_tests_properties(tool_state_status_icon PROPERTIES PASS_REGULAR_EXPRESSION
  "^icon = effect\\\\i_p_WATER.tga\n$")
add_test(NAME tool_state_status_icon_none COMMAND velmoria-tool state status-icon 90 1)
set_tests_properties(tool_state_status_icon_none PROPERTIES PASS_REGULAR_EXPRESSION "^icon = \\(none\\)\n$")
add_test(NAME tool_state_pet COMMAND velmoria-tool state pet 250 10)
set_tests_properties(tool_state_pet PROPERTIES PASS_REGULAR_EXPRESSION
  "^intimacyLevel = 2\nintimacy = 어색함\nhungerLevel = 0\nhunger = 배고픔\nemotions = 202 322 -1 322 42 202 92\n$")
add_test(NAME tool_state_skillfx_usage COMMAND velmoria-tool state skill-fx)
add_test(NAME tool_state_pet_usage COMMAND velmoria-tool state pet 12)
set_tests_properties(tool_state_skillfx_usage tool_state_pet_usage PROPERTIES
  PASS_REGULAR_EXPRESSION "usage: velmoria-tool .*state skill-fx SKILL")
set_tests_properties(tool_state_skillfx_running tool_state_skillfx_song tool_state_status_icon
  tool_state_status_icon_none tool_state_pet tool_state_skillfx_usage tool_state_pet_usage
  PROPERTIES LABELS "state;state_presentation")
