# The include checker itself, on scratch trees with upward and platform includes. A script check runs
# none of our compiled code: the sanitizer build has nothing to add to it.
if(NOT VELMORIA_SANITIZE)
  add_test(NAME include_rules_refuse_upward
    COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check-includes-test.sh" "${PROJECT_SOURCE_DIR}"
            "${CMAKE_CURRENT_BINARY_DIR}/check-includes-scratch")
  set_tests_properties(include_rules_refuse_upward PROPERTIES LABELS "ci")
endif()
