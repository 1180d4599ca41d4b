# The world pictures of `velmoria-tool game run --out` on the sample map ("ctest -L world"): the cells
# the see-through ray meets marked by --grid-debug, and Tova, Maren and the monster near the start
# (scripts/town-start.txt), each against the frame without them, on the OpenGL device of an EGL
# surfaceless context (see tests/world/ground/checks.cmake for the LeakSanitizer settings).
if(TARGET test_tools)
  velmoria_test_part(game_run_world_pictures test_tools GameRunWorld.*)
  set_tests_properties(game_run_world_pictures PROPERTIES LABELS "game;world;gl" TIMEOUT 300
    ENVIRONMENT "LSAN_OPTIONS=use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan-system-libraries.supp")
endif()
