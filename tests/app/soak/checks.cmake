# The soak check of the headless run. Sanitizers change how much memory a run holds and make it far
# slower, so it runs in the normal build only.
if(NOT VELMORIA_SANITIZE AND NOT VELMORIA_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  find_program(VELMORIA_GNU_TIME time PATHS /usr/bin NO_DEFAULT_PATH)
  add_test(NAME app_soak_headless_memory
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/soak.sh" $<TARGET_FILE:velmoria>
            "${CMAKE_CURRENT_BINARY_DIR}/soak-work" "${VELMORIA_GNU_TIME}")
  set_tests_properties(app_soak_headless_memory PROPERTIES LABELS "app;soak" TIMEOUT 600)
endif()
# The same for the game loop: map entries over and over against the test server.
if(NOT VELMORIA_SANITIZE AND NOT VELMORIA_FUZZ AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_test(NAME app_soak_map_entries
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/reentry.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
            $<TARGET_FILE:sample-data> "${VELMORIA_GNU_TIME}" "${CMAKE_CURRENT_BINARY_DIR}/soak-entries")
  set_tests_properties(app_soak_map_entries PROPERTIES LABELS "app;soak" TIMEOUT 600)
endif()
