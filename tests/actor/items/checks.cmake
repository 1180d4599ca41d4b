# The sample potion drawn as a ground item by `velmoria-tool actor render --item` on the OpenGL device of
# an EGL surfaceless context (see tests/world/ground/checks.cmake for the LeakSanitizer settings of the
# software driver).
add_test(NAME actor_items_item_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/item-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/item-render")
set_tests_properties(actor_items_item_render PROPERTIES LABELS "actor;items;gl" TIMEOUT 120
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
