# velmoria-tool's typing and snapshot commands against what they must print and write.
foreach(page 949 1258)
  add_test(NAME ui_input_tool_type_${page}
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tool-check.sh" type $<TARGET_FILE:velmoria-tool> ${page}
            "${CMAKE_CURRENT_LIST_DIR}/data/type-${page}.keys" "${CMAKE_CURRENT_LIST_DIR}/data/type-${page}.out")
  set_tests_properties(ui_input_tool_type_${page} PROPERTIES LABELS "ui;ui_input;tools")
endforeach()
add_test(NAME ui_input_tool_snapshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/tool-check.sh" snapshot $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/ui-input-snapshot")
set_tests_properties(ui_input_tool_snapshot PROPERTIES LABELS "ui;ui_input;tools")
