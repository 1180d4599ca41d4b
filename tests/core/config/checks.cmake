# The velmoria-tool front ends over the client information and the message table.
add_test(NAME tool_clientinfo
  COMMAND velmoria-tool clientinfo "${CMAKE_CURRENT_LIST_DIR}/clientinfo.xml")
set_tests_properties(tool_clientinfo PROPERTIES LABELS "core;config"
  PASS_REGULAR_EXPRESSION "servicetype: 15\nservertype: 0\nflags: hideaccountlist=0 passwordencrypt=1 passwordencrypt2=0 readfolder=1\nconnection: address=127.0.0.1 port=6900 domain= version=25\n.*language: kind=7 codepage=1258 object=CLanguage multicodepage=0\n")

set(msg_work "${CMAKE_CURRENT_BINARY_DIR}/tool_msg_work")
file(WRITE "${msg_work}/data/msgStringTable.txt" "// messages#\nzero#one#/sit#")
# A service other than Korea (service type 1) reads the file; Korea has its texts built in.
add_test(NAME tool_msg_number COMMAND velmoria-tool msg --service 1 1)
add_test(NAME tool_msg_command COMMAND velmoria-tool msg --service 1 2)
add_test(NAME tool_msg_beyond COMMAND velmoria-tool msg --service 1 3831)
add_test(NAME tool_msg_negative COMMAND velmoria-tool msg --service 1 -1)
add_test(NAME tool_msg_empty_slot COMMAND velmoria-tool msg --service 1 3830)
set_tests_properties(tool_msg_number PROPERTIES PASS_REGULAR_EXPRESSION "^one\n$")
set_tests_properties(tool_msg_command PROPERTIES PASS_REGULAR_EXPRESSION "^/sit\n$")
set_tests_properties(tool_msg_beyond PROPERTIES PASS_REGULAR_EXPRESSION "^NO MSG : 3831\n$")
set_tests_properties(tool_msg_negative PROPERTIES PASS_REGULAR_EXPRESSION "^NO MSG : -1\n$")
set_tests_properties(tool_msg_empty_slot PROPERTIES PASS_REGULAR_EXPRESSION "^NO MSG\n$")
set_tests_properties(tool_msg_number tool_msg_command tool_msg_beyond tool_msg_negative tool_msg_empty_slot
  PROPERTIES LABELS "core;config" WORKING_DIRECTORY "${msg_work}")
