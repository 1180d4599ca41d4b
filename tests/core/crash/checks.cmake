# The program's crash report, end to end (headless).
add_test(NAME app_crash_report_e2e
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/crash-e2e.sh" $<TARGET_FILE:velmoria>
          "${CMAKE_CURRENT_BINARY_DIR}/crash-e2e-work")
set_tests_properties(app_crash_report_e2e PROPERTIES LABELS "core;crash;e2e")
