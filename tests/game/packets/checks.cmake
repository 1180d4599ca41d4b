# The mail and quest packets by labels of their own ("ctest -L mail", "ctest -L quest"): their tests
# of the packet program, and the inbox script of `velmoria-tool game run`.
if(TARGET test_game_packets)
  velmoria_test_part(game_packets_mail test_game_packets MailPacketsTest.*)
  set_tests_properties(game_packets_mail PROPERTIES LABELS "mail")
  velmoria_test_part(game_packets_quest test_game_packets QuestPacketsTest.*)
  set_tests_properties(game_packets_quest PROPERTIES LABELS "quest")
endif()
if(TARGET test_tools)
  velmoria_test_part(game_run_mail_inbox test_tools GameRun.TheInboxScript*)
  set_tests_properties(game_run_mail_inbox PROPERTIES LABELS "mail")
endif()
# The families of this program by the labels their issues give them: the status and casting packets
# ("status") and the NPC dialog, shop and window packets ("npc").
if(TARGET test_game_packets)
  velmoria_test_part(game_packets_status test_game_packets StatusTest.*:StatusLayoutTest.*:CastingTest.*)
  set_tests_properties(game_packets_status PROPERTIES LABELS "game;packets;status")
  velmoria_test_part(game_packets_npc test_game_packets Npc*Test.*:WindowPackets*Test.*)
  set_tests_properties(game_packets_npc PROPERTIES LABELS "game;packets;npc")
endif()
# The shop script of `velmoria-tool game run` with its picture ("ctest -L npc").
if(TARGET test_tools)
  velmoria_test_part(game_run_npc_shop test_tools GameRun.TheShopScript*)
  set_tests_properties(game_run_npc_shop PROPERTIES LABELS "npc")
endif()
