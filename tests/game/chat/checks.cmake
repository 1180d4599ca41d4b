# The chat runs of `velmoria-tool game run` under the chat label too ("ctest -L chat"): a typed "%" line
# with two party members going out as party chat, and the broadcast script's chat lines.
if(TARGET test_tools)
  velmoria_test_part(game_run_chat test_tools
    GameRun.ATypedPercentLineWithTwoPartyMembersGoesToPartyChat:GameRun.BroadcastScriptPrintsTheChatLines)
  set_tests_properties(game_run_chat PROPERTIES LABELS "chat")
endif()
# The chat picture test of this program runs the tool on the sample data: both come with it.
if(TARGET test_game_chat AND TARGET velmoria-tool AND TARGET sample-data)
  add_dependencies(test_game_chat velmoria-tool sample-data)
endif()
