# `velmoria-tool ui route` over its demo windows compared with the expected log, twice: the second run
# opens the windows where the first left them (their rectangles kept in a registry file). Also
# `ui render ID` of a demo window and of an id without a class.
add_test(NAME ui_route_log
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/route/route-check.sh" $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_LIST_DIR}/route" "${CMAKE_CURRENT_BINARY_DIR}/ui-route-work")
set_tests_properties(ui_route_log PROPERTIES LABELS "ui;ui_mgr")
