# The test scene of velmoria drawn in a real window under xvfb-run (when it exists), in the normal
# build only (a real window brings the system libraries under the sanitizers' checks).
find_program(XVFB_RUN_FOR_SCENE xvfb-run)
find_program(CONVERT_FOR_SCENE convert)
if(XVFB_RUN_FOR_SCENE AND CONVERT_FOR_SCENE AND NOT VELMORIA_SANITIZE)
  add_test(NAME render_test_scene_under_xvfb
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/test-scene.sh" $<TARGET_FILE:velmoria>
            "${CMAKE_CURRENT_BINARY_DIR}/test-scene-work" "${PROJECT_BINARY_DIR}")
  set_tests_properties(render_test_scene_under_xvfb PROPERTIES LABELS "render;gl;e2e" TIMEOUT 400)
endif()
