# A short visit to the small world as processes: the test server with a capture, the headless client
# through the login road into the game and back to the selection, the capture through the decoder.
add_test(NAME game_e2e_visit_processes
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/visit.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
          $<TARGET_FILE:sample-data> $<TARGET_FILE:velmoria-tool> "${CMAKE_CURRENT_BINARY_DIR}/game-e2e-visit")
set_tests_properties(game_e2e_visit_processes PROPERTIES LABELS "app;game_e2e;e2e" TIMEOUT 180)
