# Runs `quenlock --check-data [DIR]` and checks its exit status and its output.
# -DAPP=... [-DDIR=...] -DEXIT=0|1 -DEXPECT=<regular expression of the output>
set(args --check-data)
if(DIR)
  list(APPEND args ${DIR})
endif()
execute_process(COMMAND ${APP} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}\n${out}${err}")
endif()
if(NOT "${out}${err}" MATCHES "${EXPECT}")
  message(FATAL_ERROR "output does not match ${EXPECT}:\n${out}${err}")
endif()
