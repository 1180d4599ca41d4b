# The login road as processes: the test server and the headless client on service type 14.
add_test(NAME login_e2e_processes
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/smoke.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
          "${CMAKE_CURRENT_BINARY_DIR}/login-e2e-work")
set_tests_properties(login_e2e_processes PROPERTIES LABELS "login;login_e2e;e2e" TIMEOUT 120)

# The whole road through the real windows and the sample data, as a player walks it.
add_test(NAME login_e2e_road
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/road.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
          $<TARGET_FILE:sample-data> "${CMAKE_CURRENT_BINARY_DIR}/login-e2e-road")
set_tests_properties(login_e2e_road PROPERTIES LABELS "login;login_e2e;e2e" TIMEOUT 180)

# The road in the run command's service, with the sample data's English message texts: every box and
# window shot on the way (a short password, no server, a refused password, the creation window with a
# typed name, the way to the game-mode stand-in) shows its text, none "NO MSG" (the texts the windows
# drew, listed beside each screenshot).
add_test(NAME login_e2e_road_texts
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/road-texts.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
          $<TARGET_FILE:sample-data> "${CMAKE_CURRENT_BINARY_DIR}/login-e2e-road-texts")
set_tests_properties(login_e2e_road_texts PROPERTIES LABELS "login;login_e2e;e2e" TIMEOUT 400)

# The map server moves the client to itself after the map entry: the reconnect and the second entry.
add_test(NAME game_e2e_server_move
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/move.sh" $<TARGET_FILE:test-server> $<TARGET_FILE:velmoria>
          $<TARGET_FILE:sample-data> "${CMAKE_CURRENT_BINARY_DIR}/game-e2e-move")
set_tests_properties(game_e2e_server_move PROPERTIES LABELS "login;login_e2e;e2e;game" TIMEOUT 180)
