# The 3D actors' tests also run with the skinned-model label.
if(TEST test_actor_granny)
  set_property(TEST test_actor_granny APPEND PROPERTY LABELS gr2)
endif()
# The sample figure drawn by `velmoria-tool actor render --job` at two moments of its walk and listed by
# `res info`, on the OpenGL device of an EGL surfaceless context (see tests/world/ground/checks.cmake
# for the LeakSanitizer settings of the software driver).
add_test(NAME actor_granny_granny_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/granny-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/granny-render")
set_tests_properties(actor_granny_granny_render PROPERTIES LABELS "actor;gr2;gl" TIMEOUT 180
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
