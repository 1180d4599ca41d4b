# Non-player actors drawn by `velmoria-tool actor render --job` and walking and talking on the sample
# map by `velmoria-tool map render --actors`, on the OpenGL device of an EGL surfaceless context (see
# tests/world/ground/checks.cmake for the LeakSanitizer settings of the software driver).
add_test(NAME actor_npc_npc_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/npc-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/npc-render")
set_tests_properties(actor_npc_npc_render PROPERTIES LABELS "actor;npc;gl" TIMEOUT 180
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
