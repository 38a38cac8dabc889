# A long headless run of the real game on a fresh save folder, then a second
# start on that folder.
#  - The run: FRAMES frames of a script that goes round and round. A round
#    starts the current level and presses the menus' buttons with the mouse:
#    pause -> settings -> close, pause -> restart, start menu -> shop -> close,
#    start menu -> levels -> the first level of the page it opens on (the
#    current level's page), which it starts and loses; then the
#    current level again: play, lose focus (which saves) and get it back,
#    Escape twice (pauses and closes the top menu), win, reload. The game plays
#    itself (--autoplay) where the binary has it; the bot gives way to the mouse.
#  - It must end with exit status 0 and no error line, sanitizer report or leak,
#    and every full round's buttons must have done their work (the pause, the
#    restart and the level picked are in the log).
#  - The saved state must be consistent: the save database is there (not moved
#    aside as corrupt) and the next start is on the level the run left: the
#    level it last started, or the one after the level it last won (a level
#    picked in the level select is played aside: it moves neither).
# -DAPP=... -DFRAMES=N -DSAVE=<a folder to use (emptied first)>
cmake_minimum_required(VERSION 3.25)
get_filename_component(APP ${APP} ABSOLUTE)
get_filename_component(SAVE ${SAVE} ABSOLUTE)
file(REMOVE_RECURSE ${SAVE})
file(MAKE_DIRECTORY ${SAVE})

# Script positions (540 x 960, y up) of the buttons the round presses; they
# move with the menus' layout (a missed button fails the checks below).
set(pause_button "482 873")
set(pause_settings "270 328")
set(pause_restart "270 398")
set(settings_close "270 283")
set(start_levels "100 95")
set(start_shop "440 95")
set(card_close "465 794")
set(first_slot "122 617")
set(round "wait 5
S
wait 60
C ${pause_button}
wait 30
C ${pause_settings}
wait 30
C ${settings_close}
wait 30
C ${pause_restart}
wait 60
mouse move 270 480
wait 60
C ${start_shop}
wait 30
C ${card_close}
wait 30
C ${start_levels}
wait 30
C ${first_slot}
wait 60
mouse move 270 480
wait 60
S
wait 120
L
wait 60
R
wait 120
S
wait 150
focus lost
wait 20
focus gained
wait 30
key press Escape
wait 30
key press Escape
wait 30
W
wait 60
R
wait 120
")
# Two passes each: a replacement eats the newline its neighbour needs.
foreach(pass 1 2)
  string(REGEX REPLACE "\n([SWLR])\n" "\nkey down LeftShift\nkey press \\1\nwait 2\nkey up LeftShift\n" round "${round}")
  string(REGEX REPLACE "\nC ([0-9]+) ([0-9]+)\n" "\nmouse move \\1 \\2\nwait 2\nmouse down \\1 \\2\nwait 3\nmouse up\n" round "${round}")
endforeach()
string(REGEX MATCHALL "wait [0-9]+" waits "${round}")
set(round_frames 0)
foreach(w IN LISTS waits)
  string(REPLACE "wait " "" w "${w}")
  math(EXPR round_frames "${round_frames} + ${w}")
endforeach()
math(EXPR rounds "${FRAMES} / ${round_frames} + 1")
math(EXPR full_rounds "${FRAMES} / ${round_frames}")
set(script "# Made by tests/Soak.cmake: ${rounds} rounds of ${round_frames} frames: start, pause, settings, restart, shop, level select, lose, start, focus, escape, win, reload.\n")
foreach(i RANGE 1 ${rounds})
  string(APPEND script "${round}")
endforeach()
file(WRITE ${SAVE}/soak.txt "${script}")

execute_process(COMMAND ${APP} --help OUTPUT_VARIABLE help)
set(extra)
if(help MATCHES "--autoplay")
  set(extra --autoplay)
endif()

execute_process(COMMAND ${APP} --headless --debug --frames ${FRAMES} --save-dir ${SAVE} --script ${SAVE}/soak.txt ${extra}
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
string(REGEX MATCHALL "Win Level" wins "${out}")
list(LENGTH wins win_count)
if(win_count EQUAL 0)
  message(FATAL_ERROR "the soak run won no level (log: ${SAVE}/soak.log)")
endif()
# The buttons pressed: every full round pauses at least twice (the button, the
# focus loss), restarts from the pause menu (the pause, then the level ended and
# the game unpaused by the restart) and picks a level in the level select.
# The lines the picture logs as it is erased ("0.99 - Picture", "0.01") may
# come between the steps of a restart: they are left out here.
string(REGEX REPLACE "\n[0-9][0-9.e-]*( - [A-Za-z ]+)?\n" "\n" steps "${out}")
string(REGEX REPLACE "\n[0-9][0-9.e-]*( - [A-Za-z ]+)?\n" "\n" steps "${steps}")
foreach(check "a pause;Action => Pause;2"
              "a restart from the pause menu;Action => Pause\nEnd Level Level [0-9]+\nAction => UnPause;1"
              "a level picked in the level select;Clicked On Slot Level [0-9]+;1")
  list(GET check 0 what)
  list(GET check 1 line)
  list(GET check 2 per_round)
  string(REGEX MATCHALL "${line}" found "${steps}")
  list(LENGTH found found_count)
  math(EXPR needed "${full_rounds} * ${per_round}")
  if(found_count LESS needed)
    message(FATAL_ERROR "the log shows ${what} ${found_count} times, ${needed} expected in ${full_rounds} rounds: "
                        "a button the script presses did not do its work (log: ${SAVE}/soak.log)")
  endif()
endforeach()

if(NOT EXISTS ${SAVE}/save.sqlite)
  message(FATAL_ERROR "no save database was written")
endif()
file(GLOB corrupt ${SAVE}/save.sqlite.corrupt-*)
if(corrupt)
  message(FATAL_ERROR "the save database was moved aside as corrupt: ${corrupt}")
endif()

# The level the next start must be on. A level picked in the level select
# other than the current one is played aside until it ends: its start and its
# win move nothing. After the last level the levels begin again at 1.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../assets/scenes/Splash.json splash)
string(REGEX MATCH "\"levelsCount\": *([0-9]+)" _ "${splash}")
set(levels_count ${CMAKE_MATCH_1})
string(REGEX MATCHALL "(Start|Win|Lose|End) Level Level [0-9]+|Clicked On Slot Level [0-9]+" events "${out}")
list(LENGTH events count)
set(expected 1)
set(aside)
foreach(event IN LISTS events)
  string(REGEX MATCH "[0-9]+$" level "${event}")
  if(event MATCHES "^Clicked")
    if(level EQUAL expected)
      set(aside)
    else()
      set(aside ${level})
    endif()
  elseif(event MATCHES "^Start")
    if(NOT aside)
      set(expected ${level})
    endif()
  elseif(event MATCHES "^Win")
    if(aside)
      set(aside)
    else()
      math(EXPR expected "${level} % ${levels_count} + 1")
    endif()
  else()
    set(aside)
  endif()
endforeach()
execute_process(COMMAND ${APP} --headless --debug --frames 60 --save-dir ${SAVE} --script ${CMAKE_CURRENT_LIST_DIR}/data/scripts/start-and-quit.txt
                WORKING_DIRECTORY ${SAVE} RESULT_VARIABLE status OUTPUT_VARIABLE again ERROR_VARIABLE again_err)
if(NOT status EQUAL 0 OR NOT again MATCHES "Start Level Level ([0-9]+)")
  message(FATAL_ERROR "the start after the soak failed (status ${status}):\n${again}${again_err}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL expected)
  message(FATAL_ERROR "the start after the soak is on level ${CMAKE_MATCH_1}, the run left level ${expected}")
endif()
message(STATUS "soak: ${FRAMES} frames, ${count} level events (${win_count} wins), the next start on level ${expected}")
