# Runs the real game twice, headless, on one save folder: the first run wins
# level 1 with the debug keys, takes a screenshot and quits; the second run
# must start on level 2.
# -DAPP=... -DSCRIPTS=<folder of the two scripts> -DSAVE=<an empty folder to use>
file(REMOVE_RECURSE ${SAVE})
file(MAKE_DIRECTORY ${SAVE})
function(run script expect)
  execute_process(COMMAND ${APP} --headless --debug --frames 300 --save-dir ${SAVE} --script ${SCRIPTS}/${script}
                  WORKING_DIRECTORY ${SAVE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: exit status ${status}\n${out}${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${expect}")
    message(FATAL_ERROR "${script}: output does not match ${expect}:\n${out}${err}")
  endif()
endfunction()
run(win-and-quit.txt "Start Level Level 1.*Win Level Level 1.*Save")
if(NOT EXISTS ${SAVE}/won.png)
  message(FATAL_ERROR "the script's screenshot was not written")
endif()
run(start-and-quit.txt "Start Level Level 2")
