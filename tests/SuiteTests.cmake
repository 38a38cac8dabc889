# Run by ctest as it starts: adds one test for each GoogleTest suite of
# SUITE_PROGRAM, running the suite's tests in one process (--gtest_filter=Suite.*),
# labelled SUITE_LABEL, with SUITE_ENVIRONMENT. A program that cannot list its
# tests becomes one failing test that says so.
get_filename_component(program_name "${SUITE_PROGRAM}" NAME)
set(listing "")
set(status "not built")
if(EXISTS "${SUITE_PROGRAM}")
  execute_process(COMMAND "${SUITE_PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status
                  ERROR_QUIET TIMEOUT 60)
endif()
if(NOT status EQUAL 0)
  add_test("${program_name}.ListsItsSuites" "${CMAKE_COMMAND}" -E echo "${SUITE_PROGRAM}: ${status}")
  set_tests_properties("${program_name}.ListsItsSuites" PROPERTIES WILL_FAIL TRUE LABELS "${SUITE_LABEL}")
  return()
endif()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line is its name and a dot; its tests follow, indented.
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    add_test("${suite}" "${SUITE_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES LABELS "${SUITE_LABEL}" ENVIRONMENT "${SUITE_ENVIRONMENT}")
  endif()
endforeach()
