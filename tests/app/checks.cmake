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
add_test(NAME app_e2e_headless_signal
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" signal ${_client} "${_work}/signal")
add_test(NAME app_e2e_headless_screenshot
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" screenshot ${_client} "${_work}/screenshot" ${_compare})
add_test(NAME app_e2e_headless_notice
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" notice ${_client} "${_work}/notice" "${PROJECT_SOURCE_DIR}"
          "${PROJECT_BINARY_DIR}")
set_tests_properties(app_e2e_headless_start_and_stop app_e2e_headless_early_ends app_e2e_headless_signal
  app_e2e_headless_screenshot
  app_e2e_headless_notice PROPERTIES LABELS "app;e2e")

# The windowed runs belong to the normal build only: under the sanitizers the system libraries of a
# real window (X11, Mesa, D-Bus) are checked along with ours, and LeakSanitizer's tracer has crashed at
# the exit of a clean run there.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND NOT VELMORIA_SANITIZE)
  add_test(NAME app_e2e_window_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" window ${_client} "${_work}/window")
  add_test(NAME app_e2e_window_screenshot_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" window-screenshot ${_client} "${_work}/window-screenshot"
            ${_compare})
  add_test(NAME app_e2e_window_boxes_printed_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/e2e.sh" window-box ${_client} "${_work}/window-box")
  set_tests_properties(app_e2e_window_under_xvfb app_e2e_window_screenshot_under_xvfb PROPERTIES TIMEOUT 300)
  set_tests_properties(app_e2e_window_boxes_printed_under_xvfb PROPERTIES TIMEOUT 60)
  set_tests_properties(app_e2e_window_under_xvfb app_e2e_window_screenshot_under_xvfb
    app_e2e_window_boxes_printed_under_xvfb PROPERTIES
    LABELS "app;e2e" ENVIRONMENT "VELMORIA_BUILD_DIR=${PROJECT_BINARY_DIR}")
endif()
