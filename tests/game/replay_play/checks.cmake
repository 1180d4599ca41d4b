# The playback of a replay in the game mode under the label "replay" too ("ctest -L replay"): where
# the program runs as one ctest, that ctest takes the label; otherwise the program runs again under it.
if(TEST test_game_replay_play)
  set_property(TEST test_game_replay_play APPEND PROPERTY LABELS replay)
elseif(TARGET test_game_replay_play)
  add_test(NAME game_replay_play COMMAND test_game_replay_play)
  set_tests_properties(game_replay_play PROPERTIES LABELS "game;replay")
endif()
