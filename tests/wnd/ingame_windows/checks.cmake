# `velmoria-tool ui render` of the in-game windows over the sample data: each picture's size and a few
# probe pixels (title bars, backgrounds, the item icon, the monster and pet pictures, the edit fields).
add_test(NAME ingame_windows_render
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/render/render-check.sh" $<TARGET_FILE:velmoria-tool>
          $<TARGET_FILE:sample-data> "${CMAKE_CURRENT_BINARY_DIR}/ingame-render-work")
set_tests_properties(ingame_windows_render PROPERTIES LABELS "wnd;ingame_windows")
