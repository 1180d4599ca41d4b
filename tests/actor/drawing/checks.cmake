# The sample monster drawn by `velmoria-tool actor render` on the OpenGL device of an EGL surfaceless
# context (see tests/world/ground/checks.cmake for the LeakSanitizer settings of the software driver).
add_test(NAME actor_drawing_actor_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/actor-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/actor-render")
set_tests_properties(actor_drawing_actor_render PROPERTIES LABELS "actor;drawing;gl" TIMEOUT 120
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
