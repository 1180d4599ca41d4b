# The replay regression runs: the recording of the small world (tests/replay/testserver.vrf, made by
# scripts/record-replay-fixture.sh) played back headless by `velmoria-tool replay play` and compared
# with tests/replay/testserver.expected, and the same delivery at speed 4 and after a seek.
set(_replay_args $<TARGET_FILE:velmoria-tool> $<TARGET_FILE:sample-data> "${PROJECT_SOURCE_DIR}")
add_test(NAME replay_regression
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/regression.sh" expectation ${_replay_args}
          "${CMAKE_CURRENT_BINARY_DIR}/replay-regression")
add_test(NAME replay_regression_timing
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/regression.sh" timing ${_replay_args}
          "${CMAKE_CURRENT_BINARY_DIR}/replay-regression-timing")
set_tests_properties(replay_regression replay_regression_timing PROPERTIES LABELS "replay;regression" TIMEOUT 120)
# The program itself: the replay window's way into a playback to its end, without the network.
add_test(NAME replay_playback_smoke
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/regression.sh" smoke ${_replay_args}
          "${CMAKE_CURRENT_BINARY_DIR}/replay-playback-smoke" $<TARGET_FILE:velmoria>)
set_tests_properties(replay_playback_smoke PROPERTIES LABELS "replay;e2e" TIMEOUT 120)
