# The families of this program by the labels their issues give them: the status and casting packets
# ("status") and the NPC dialog, shop and window packets ("npc").
add_test(NAME game_packets_status COMMAND test_game_packets --gtest_filter=StatusTest.*:CastingTest.*)
set_tests_properties(game_packets_status PROPERTIES LABELS "game;packets;status")
add_test(NAME game_packets_npc
  COMMAND test_game_packets --gtest_filter=Npc*Test.*:WindowPackets*Test.*)
set_tests_properties(game_packets_npc PROPERTIES LABELS "game;packets;npc")
