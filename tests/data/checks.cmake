# velmoria-tool msg over the built-in texts of the Korean service (service type 0, no data files).
set(builtin_msg_work "${CMAKE_CURRENT_BINARY_DIR}/tool_msg_builtin_work")
file(MAKE_DIRECTORY "${builtin_msg_work}")

# `velmoria-tool msg --utf8 N` prints exactly `expected` and a line break.
function(velmoria_builtin_msg_test n expected)
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" pattern "${expected}")
  add_test(NAME tool_msg_builtin_${n} COMMAND velmoria-tool msg --utf8 ${n})
  set_tests_properties(tool_msg_builtin_${n} PROPERTIES LABELS "data" WORKING_DIRECTORY "${builtin_msg_work}"
    PASS_REGULAR_EXPRESSION "^${pattern}\n$")
endfunction()

velmoria_builtin_msg_test(2020 " 청소년 보호법에 따라, 잠시 후 0시 부터 6시 까지 만 16세 미만 고객님들의 게임 이용이 제한됩니다.")
velmoria_builtin_msg_test(546 "/기쁨")
velmoria_builtin_msg_test(1712 "공격")
velmoria_builtin_msg_test(94 " 파티에서 초청 메시지가 왔습니다. 합류하겠습니까?")
velmoria_builtin_msg_test(942 "부재시 타인의 귓말에 자동응답합니다.")
velmoria_builtin_msg_test(3068 "HP")
velmoria_builtin_msg_test(2130 "아닐 경우 전장 종료 후 저장된 위치로")
velmoria_builtin_msg_test(3028 "비속어가 포함되어있습니다.\n다시 한번 확인해주세요.")
velmoria_builtin_msg_test(3190 "메일함을 불러오는 중 입니다.\n불필요한 메일은 ^c92114삭제^000000해 주세요~!!")
velmoria_builtin_msg_test(888 "NO MSG")
velmoria_builtin_msg_test(248 "NO MSG")
velmoria_builtin_msg_test(267 "NO MSG")

# --count over the built-in texts: every one is a text, none is empty.
add_test(NAME tool_msg_builtin_count COMMAND velmoria-tool msg --count)
set_tests_properties(tool_msg_builtin_count PROPERTIES LABELS "data" WORKING_DIRECTORY "${builtin_msg_work}"
  PASS_REGULAR_EXPRESSION
  "^texts: [1-9][0-9]* of 3831\ncommands: [1-9][0-9]*\nempty: 0\nclient's numbers with a text: [1-9][0-9]* of [1-9][0-9]*\nwithout a text: [0-9 .]+\n$")

# --count over a file of another service: three texts, one "/" command, one empty.
set(count_msg_work "${CMAKE_CURRENT_BINARY_DIR}/tool_msg_count_work")
file(WRITE "${count_msg_work}/data/msgStringTable.txt" "// messages#\nzero##/sit#three#")
add_test(NAME tool_msg_file_count COMMAND velmoria-tool msg --service 1 --count)
set_tests_properties(tool_msg_file_count PROPERTIES LABELS "data" WORKING_DIRECTORY "${count_msg_work}"
  PASS_REGULAR_EXPRESSION
  "^texts: 4 of 3831\ncommands: 1\nempty: 1\nclient's numbers with a text: 4 of [1-9][0-9]*\nwithout a text: 4 5 6 [0-9 .]+\n$")

# The same file is not read for the Korean service, and a malformed call is refused.
add_test(NAME tool_msg_builtin_over_file COMMAND velmoria-tool msg --utf8 0)
set_tests_properties(tool_msg_builtin_over_file PROPERTIES LABELS "data" WORKING_DIRECTORY "${count_msg_work}"
  PASS_REGULAR_EXPRESSION "^동의 하십니까\\?\n$")
add_test(NAME tool_msg_count_with_number COMMAND velmoria-tool msg --count 5)
set_tests_properties(tool_msg_count_with_number PROPERTIES LABELS "data" WILL_FAIL TRUE)
