# The sample map (its ground and its models) drawn on the OpenGL device of an EGL surfaceless context,
# with colour probes. Mesa keeps allocations until the process ends: the system-library suppressions
# keep LeakSanitizer quiet. LeakSanitizer's tracer crashes walking the main thread's dynamic
# thread-local storage once the software GL driver is loaded, so that storage is not scanned (use_tls=0:
# it can only add reports; the one it adds, the dynamic loader's table of Mesa's libraries, is
# suppressed by name).
add_test(NAME world_ground_map_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/map-render.sh" $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool>
          "${CMAKE_CURRENT_BINARY_DIR}/map-render")
set_tests_properties(world_ground_map_render PROPERTIES LABELS "world;ground;models;gl" TIMEOUT 120
  ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
