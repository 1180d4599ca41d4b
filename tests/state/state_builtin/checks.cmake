# velmoria-tool state job and sprites: the built-in tables from the command line (job 4008 reads the
# folded row 58; head style 40 is drawn as style 13), and the usage text for bad input.
add_test(NAME tool_state_job_folded COMMAND velmoria-tool state job 4008)
set_tests_properties(tool_state_job_folded PROPERTIES PASS_REGULAR_EXPRESSION
  "row = 58\ndisplayName = Lord Knight\nfemaleName = Lord Knight\nscale = 1.00\nbody = 로드나이트\npalette = 로드나이트\nimf = 기사\nweaponFolder = 기사\\\\기사\nhitSound = player_metal.wav\n$")
add_test(NAME tool_state_job_female COMMAND velmoria-tool state job 4046 --sex 0)
set_tests_properties(tool_state_job_female PROPERTIES PASS_REGULAR_EXPRESSION
  "displayName = TaeKwon Boy\nfemaleName = TaeKwon Girl\nname = TaeKwon Girl\n")
add_test(NAME tool_state_sprites_head COMMAND velmoria-tool state sprites 1 1 40 --weapon 2 -1)
set_tests_properties(tool_state_sprites_head PROPERTIES PASS_REGULAR_EXPRESSION
  "body.spr = 인간족\\\\몸통\\\\남\\\\검사_남.spr\nhead.act = 인간족\\\\머리통\\\\남\\\\13_남.act\nhead.spr = 인간족\\\\머리통\\\\남\\\\13_남.spr\nhairStyle = 13\n.*weapon.spr = 인간족\\\\검사\\\\검사_남_검.spr\n$")
add_test(NAME tool_state_job_usage COMMAND velmoria-tool state job 12x)
add_test(NAME tool_state_sprites_usage COMMAND velmoria-tool state sprites 1 1)
set_tests_properties(tool_state_job_usage tool_state_sprites_usage PROPERTIES
  PASS_REGULAR_EXPRESSION "usage: velmoria-tool .*state job ID")
set_tests_properties(tool_state_job_folded tool_state_job_female tool_state_sprites_head tool_state_job_usage
  tool_state_sprites_usage PROPERTIES LABELS "state;state_builtin")
