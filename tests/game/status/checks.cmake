# The status, casting and item scripts of `velmoria-tool game run` (tests/game/status/scripts) by the
# labels of their families: the timed status's line and cooldown display and the potion's use, and the
# pictures of the heal number and an NPC's talk balloon on the OpenGL device of an EGL surfaceless
# context (see tests/world/ground/checks.cmake for the LeakSanitizer settings of the software driver).
if(TARGET test_tools)
  velmoria_test_part(game_run_status_scripts test_tools
    GameRunScripts.TheTimedStatus*:GameRunScripts.UsingThePotion*)
  set_tests_properties(game_run_status_scripts PROPERTIES LABELS "game;status;items")
  velmoria_test_part(game_run_status_pictures test_tools
    GameRunScripts.TheHealNumber*:GameRunScripts.TheNpcsTalk*)
  set_tests_properties(game_run_status_pictures PROPERTIES LABELS "game;status;gl" TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
endif()
