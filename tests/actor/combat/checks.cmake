# Fights on the sample map by `velmoria-tool map render --actors`: a monster's hit on another with its
# damage digits, and a trap unit with its model, on the OpenGL device of an EGL surfaceless context (see
# tests/world/ground/checks.cmake for the LeakSanitizer settings of the software driver).
add_test(NAME actor_combat_combat_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/combat-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/combat-render")
set_tests_properties(actor_combat_combat_render PROPERTIES LABELS "actor;combat;gl" TIMEOUT 180
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
