# The mail and quest packets by labels of their own ("ctest -L mail", "ctest -L quest"): their tests
# of the packet program, and the inbox script of `velmoria-tool game run`.
if(TARGET test_game_packets)
  add_test(NAME game_packets_mail COMMAND test_game_packets --gtest_filter=MailPacketsTest.*)
  set_tests_properties(game_packets_mail PROPERTIES LABELS "mail")
  add_test(NAME game_packets_quest COMMAND test_game_packets --gtest_filter=QuestPacketsTest.*)
  set_tests_properties(game_packets_quest PROPERTIES LABELS "quest")
endif()
if(TARGET test_tools)
  add_test(NAME game_run_mail_inbox COMMAND test_tools --gtest_filter=GameRun.TheInboxScript*)
  set_tests_properties(game_run_mail_inbox PROPERTIES LABELS "mail")
endif()
# The families of this program by the labels their issues give them: the status and casting packets
# ("status") and the NPC dialog, shop and window packets ("npc").
if(TARGET test_game_packets)
  add_test(NAME game_packets_status COMMAND test_game_packets --gtest_filter=StatusTest.*:StatusLayoutTest.*:CastingTest.*)
  set_tests_properties(game_packets_status PROPERTIES LABELS "game;packets;status")
  add_test(NAME game_packets_npc COMMAND test_game_packets --gtest_filter=Npc*Test.*:WindowPackets*Test.*)
  set_tests_properties(game_packets_npc PROPERTIES LABELS "game;packets;npc")
endif()
# The shop script of `velmoria-tool game run` with its picture ("ctest -L npc").
if(TARGET test_tools)
  add_test(NAME game_run_npc_shop COMMAND test_tools --gtest_filter=GameRun.TheShopScript*)
  set_tests_properties(game_run_npc_shop PROPERTIES LABELS "npc")
endif()
