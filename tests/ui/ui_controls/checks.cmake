# velmoria-tool ui controls: a script over every control of the sample window, its messages compared with
# the expected log; the picture is left in the build folder to look at.
add_test(NAME ui_controls_tool_script
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tool/controls-run.sh" $<TARGET_FILE:sample-data>
          $<TARGET_FILE:velmoria-tool> "${CMAKE_CURRENT_BINARY_DIR}/ui-controls-tool"
          "${CMAKE_CURRENT_LIST_DIR}/tool/controls.script" "${CMAKE_CURRENT_LIST_DIR}/tool/controls.expected")
set_tests_properties(ui_controls_tool_script PROPERTIES LABELS "ui;ui_controls" TIMEOUT 120)
