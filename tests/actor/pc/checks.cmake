# The sample character's look drawn by `velmoria-tool actor render --job ...` through the player
# character's layered drawing, on the OpenGL device of an EGL surfaceless context (see
# tests/world/ground/checks.cmake for the LeakSanitizer settings of the software driver).
add_test(NAME actor_pc_player_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/player-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/player-render")
set_tests_properties(actor_pc_player_render PROPERTIES LABELS "actor;pc;gl" TIMEOUT 120
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")

# Player looks on the sample map by `velmoria-tool map render --actors`, on the same device.
add_test(NAME actor_pc_player_map
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/player-map.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/player-map")
set_tests_properties(actor_pc_player_map PROPERTIES LABELS "actor;pc;gl" TIMEOUT 120
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
