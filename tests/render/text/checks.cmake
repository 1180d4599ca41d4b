# velmoria-tool text: a Korean run and a red run through the real fonts, and its usage text.
set(text_work "${CMAKE_CURRENT_BINARY_DIR}/tool_text_work")
file(MAKE_DIRECTORY "${text_work}")
add_test(NAME tool_text_korean COMMAND velmoria-tool text --face 0 --height 16 "한글 ^ff0000red" hangul.png)
set_tests_properties(tool_text_korean PROPERTIES LABELS "render;text" WORKING_DIRECTORY "${text_work}"
  PASS_REGULAR_EXPRESSION "hangul.png: [0-9]+ x 20, charset 129, ink [1-9][0-9]+, red [1-9][0-9]*\n")
add_test(NAME tool_text_usage COMMAND velmoria-tool text --face 0 "only one argument")
set_tests_properties(tool_text_usage PROPERTIES LABELS "render;text" PASS_REGULAR_EXPRESSION "usage: velmoria-tool text")
set_tests_properties(tool_text_korean tool_text_usage PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-fontconfig.supp")
