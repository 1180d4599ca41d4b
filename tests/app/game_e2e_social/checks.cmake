# The social end-to-end run also answers to the labels of the game's end-to-end runs and of the social
# packets: "ctest -L game_e2e" and "ctest -L social" take it.
if(TEST test_app_game_e2e_social)
  set_property(TEST test_app_game_e2e_social APPEND PROPERTY LABELS game_e2e social)
else()
  set(_social_labels "${CMAKE_CURRENT_BINARY_DIR}/test_app_game_e2e_social_more_labels.cmake")
  file(WRITE "${_social_labels}"
    "foreach(t IN LISTS test_app_game_e2e_social_TESTS)\n  set_tests_properties(\"\${t}\" PROPERTIES LABELS \"app;game_e2e_social;game_e2e;social\")\nendforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_social_labels}")
endif()
