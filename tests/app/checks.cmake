# End-to-end runs of the velmoria program: headless, and in a real window under xvfb-run when it exists.
set(_client $<TARGET_FILE:velmoria>)
set(_work "${CMAKE_CURRENT_BINARY_DIR}/e2e-work")

# The screenshot checks compare the written BMP with the client's dump of its back buffer.
add_executable(velmoria_shot_compare "${CMAKE_CURRENT_LIST_DIR}/e2e/ShotCompare.cpp")
set(_compare $<TARGET_FILE:velmoria_shot_compare>)

add_test(NAME app_e2e_headless_start_and_stop
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" headless ${_client} "${_work}/headless")
add_test(NAME app_e2e_headless_early_ends
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" early ${_client} "${_work}/early")
add_test(NAME app_e2e_headless_screenshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" screenshot ${_client} "${_work}/screenshot" ${_compare})
add_test(NAME app_e2e_headless_notice
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" notice ${_client} "${_work}/notice" "${PROJECT_SOURCE_DIR}"
          "${PROJECT_BINARY_DIR}")
set_tests_properties(app_e2e_headless_start_and_stop app_e2e_headless_early_ends app_e2e_headless_screenshot
  app_e2e_headless_notice PROPERTIES LABELS "app;e2e")

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME app_e2e_window_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" window ${_client} "${_work}/window")
  add_test(NAME app_e2e_window_screenshot_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" window-screenshot ${_client} "${_work}/window-screenshot"
            ${_compare})
  set_tests_properties(app_e2e_window_under_xvfb app_e2e_window_screenshot_under_xvfb PROPERTIES
    LABELS "app;e2e" TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-system-libraries.supp")
endif()
