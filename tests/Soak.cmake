# A long headless run of the real game on a fresh save folder, then a second
# start on that folder.
#  - The run: FRAMES frames of a script that goes round and round: start a
#    level, play, lose focus (which saves) and get it back, Escape twice
#    (pauses and closes the top menu), win, reload, start the next level,
#    lose, reload. The game plays itself
#    (--autoplay) where the binary has it.
#  - It must end with exit status 0 and no error line, sanitizer report or leak.
#  - The saved state must be consistent: the save database is there (not moved
#    aside as corrupt) and the next start is on the level the run left: the
#    level it last started, or the one after the level it last won.
# -DAPP=... -DFRAMES=N -DSAVE=<a folder to use (emptied first)>
cmake_minimum_required(VERSION 3.25)
get_filename_component(APP ${APP} ABSOLUTE)
get_filename_component(SAVE ${SAVE} ABSOLUTE)
file(REMOVE_RECURSE ${SAVE})
file(MAKE_DIRECTORY ${SAVE})

set(shift_key "key down LeftShift\nkey press \\1\nwait 2\nkey up LeftShift\n")
set(round "wait 5\nS\nwait 150\nfocus lost\nwait 20\nfocus gained\nwait 30\nkey press Escape\nwait 30\nkey press Escape\nwait 30\nW\nwait 60\nR\nwait 120\nS\nwait 120\nL\nwait 60\nR\nwait 120\n")
string(REGEX REPLACE "\n([SWLR])\n" "\n${shift_key}" round "${round}")
string(REGEX REPLACE "\n([SWLR])\n" "\n${shift_key}" round "${round}")  # neighbours left by the first pass
set(round_frames 800)
math(EXPR rounds "${FRAMES} / ${round_frames} + 1")
set(script "# Made by tests/Soak.cmake: ${rounds} rounds of start, focus, escape, win, reload, start, lose, reload.\n")
foreach(i RANGE 1 ${rounds})
  string(APPEND script "${round}")
endforeach()
file(WRITE ${SAVE}/soak.txt "${script}")

execute_process(COMMAND ${APP} --help OUTPUT_VARIABLE help)
set(extra)
if(help MATCHES "--autoplay")
  set(extra --autoplay)
endif()

execute_process(COMMAND ${APP} --headless --frames ${FRAMES} --save-dir ${SAVE} --script ${SAVE}/soak.txt ${extra}
                WORKING_DIRECTORY ${SAVE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${SAVE}/soak.log "${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the soak run ended with status ${status} (log: ${SAVE}/soak.log)\n${err}")
endif()
foreach(bad "Error: " "AddressSanitizer" "LeakSanitizer" "runtime error")
  string(FIND "${out}${err}" "${bad}" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${out}${err}" ${at} 400 context)
    message(FATAL_ERROR "the soak run reported \"${bad}\" (log: ${SAVE}/soak.log):\n${context}")
  endif()
endforeach()
string(REGEX MATCHALL "(Start|Win|Lose) Level Level [0-9]+" events "${out}")
list(LENGTH events count)
string(REGEX MATCHALL "Win Level" wins "${out}")
list(LENGTH wins win_count)
if(win_count EQUAL 0)
  message(FATAL_ERROR "the soak run won no level (log: ${SAVE}/soak.log)")
endif()

if(NOT EXISTS ${SAVE}/save.sqlite)
  message(FATAL_ERROR "no save database was written")
endif()
file(GLOB corrupt ${SAVE}/save.sqlite.corrupt-*)
if(corrupt)
  message(FATAL_ERROR "the save database was moved aside as corrupt: ${corrupt}")
endif()

# The level the next start must be on.
set(expected)
foreach(event IN LISTS events)
  string(REGEX MATCH "[0-9]+$" level "${event}")
  if(event MATCHES "^Start")
    set(expected ${level})
  elseif(event MATCHES "^Win")
    math(EXPR expected "${level} + 1")
  endif()
endforeach()
execute_process(COMMAND ${APP} --headless --frames 60 --save-dir ${SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/data/scripts/start-and-quit.txt
                WORKING_DIRECTORY ${SAVE} RESULT_VARIABLE status OUTPUT_VARIABLE again ERROR_VARIABLE again_err)
if(NOT status EQUAL 0 OR NOT again MATCHES "Start Level Level ([0-9]+)")
  message(FATAL_ERROR "the start after the soak failed (status ${status}):\n${again}${again_err}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL expected)
  message(FATAL_ERROR "the start after the soak is on level ${CMAKE_MATCH_1}, the run left level ${expected}")
endif()
message(STATUS "soak: ${FRAMES} frames, ${count} level events (${win_count} wins), the next start on level ${expected}")
