# Runs the real program headless with the tools for driving it from outside
# and checks what it leaves behind. Called by CTest:
#   cmake -DEMBERLANE=<program> -DSOURCE=<tests/app> -DWORK=<scratch folder> -DCASE=<case> -P EmberlaneTools.cmake

set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# Nothing may reach the real data folder.
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_DATA_HOME} "${WORK}/xdg")

function(run out_code out_text)
  execute_process(COMMAND "${EMBERLANE}" --headless ${ARGN}
                  RESULT_VARIABLE code OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out_code} "${code}" PARENT_SCOPE)
  set(${out_text} "${stdout}${stderr}" PARENT_SCOPE)
endfunction()

function(expect_code code expected text)
  if(NOT code STREQUAL "${expected}")
    message(FATAL_ERROR "exit code ${code}, expected ${expected}:\n${text}")
  endif()
endfunction()

function(expect_in text needle)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "\"${needle}\" not found in:\n${text}")
  endif()
endfunction()

# The index of the dump object with this path, or -1.
function(find_object json path out)
  string(JSON count LENGTH "${json}" objects)
  math(EXPR last "${count} - 1")
  set(${out} -1 PARENT_SCOPE)
  foreach(i RANGE ${last})
    string(JSON p GET "${json}" objects ${i} path)
    if(p STREQUAL path)
      set(${out} ${i} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(expect_json json expected)
  string(JSON value GET "${json}" ${ARGN})
  if(NOT value STREQUAL "${expected}")
    message(FATAL_ERROR "${ARGN}: \"${value}\", expected \"${expected}\"")
  endif()
endfunction()

# The dump object with this path has `key` (active, text) as expected.
function(expect_at json path key expected)
  find_object("${json}" "${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no ${path} in the dump")
  endif()
  expect_json("${json}" "${expected}" objects ${at} ${key})
endfunction()

# A table row "a|b|c" split into the variables named, in order.
function(row_fields row)
  string(REPLACE "|" ";" values "${row}")
  set(i 0)
  foreach(name IN LISTS ARGN)
    list(GET values ${i} value)
    set(${name} "${value}" PARENT_SCOPE)
    math(EXPR i "${i} + 1")
  endforeach()
endfunction()

function(expect_not_in text needle)
  string(FIND "${text}" "${needle}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "\"${needle}\" found in:\n${text}")
  endif()
endfunction()

# A level opened with --try-level and won with the pointer alone: every piece
# served, the goal full and the win popup up; `needle` is in the run's output.
function(expect_level_won level frames script goal needle)
  run(code text --frames ${frames} --seed 13 --try-level ${level} --pointer-script "${SOURCE}/${script}"
      --dump-scene "${WORK}/won.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "${needle}")
  file(READ "${WORK}/won.json" dump)
  find_object("${dump}" "LevelHud(Clone)/TopPanel/GoalBar/GoalText" goalText)
  expect_json("${dump}" "${goal}" objects ${goalText} text)
  find_object("${dump}" "WinPopup(Clone)" win)
  expect_json("${dump}" "ON" objects ${win} active)
endfunction()

# The progression events of analytics.jsonl in order, as "status level"
# items ("Complete Level_1").
function(progressions file out)
  file(STRINGS "${file}" lines)
  set(found "")
  foreach(line IN LISTS lines)
    string(JSON type ERROR_VARIABLE bad GET "${line}" type)
    if(NOT bad AND type STREQUAL "progression")
      string(JSON status GET "${line}" status)
      string(JSON level GET "${line}" names 0)
      list(APPEND found "${status} ${level}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# A saved whole number of the device file, 0 when it was never written.
function(saved_value store key out)
  string(JSON value ERROR_VARIABLE missing GET "${store}" values ${key} value)
  if(missing)
    set(value 0)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(expect_saved store key expected)
  saved_value("${store}" ${key} value)
  if(NOT value EQUAL expected)
    message(FATAL_ERROR "${key} saved as ${value}, expected ${expected}:\n${store}")
  endif()
endfunction()

if(CASE STREQUAL "seeded_dump")
  # The same seed and pointer script twice, each on a fresh data folder: the same dump.
  foreach(run_name a b)
    run(code text --frames 120 --seed 7 --pointer-script "${SOURCE}/TapBanner.pointer"
        --data-dir "${WORK}/data-${run_name}" --dump-scene "${WORK}/${run_name}.json")
    expect_code("${code}" 0 "${text}")
    expect_in("${text}" "Scene dump written to")
  endforeach()
  file(READ "${WORK}/a.json" a)
  file(READ "${WORK}/b.json" b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "two runs with one seed dumped different scenes:\n${a}\n---\n${b}")
  endif()
  expect_json("${a}" 120 frame)
  expect_json("${a}" "GamePlayScene" scene)
  expect_json("${a}" 540 screen 0)
  expect_json("${a}" 960 screen 1)
  find_object("${a}" "Main Camera" camera)
  if(camera EQUAL -1)
    message(FATAL_ERROR "no Main Camera in:\n${a}")
  endif()
  expect_json("${a}" "Camera2D" objects ${camera} components 0)
  expect_json("${a}" 270.0 objects ${camera} screen 0)
  expect_json("${a}" 480.0 objects ${camera} screen 1)
  find_object("${a}" "AdBanner/Strip" strip)
  if(strip EQUAL -1)
    message(FATAL_ERROR "no banner strip in:\n${a}")
  endif()
  expect_json("${a}" "ON" objects ${strip} active)
elseif(CASE STREQUAL "bad_pointer_script")
  run(code text --frames 5 --pointer-script "${SOURCE}/BrokenLine3.pointer" --data-dir "${WORK}/data")
  expect_code("${code}" 2 "${text}")
  expect_in("${text}" "BrokenLine3.pointer: line 3: the action should be press, move or release")
  if(EXISTS "${WORK}/data")
    message(FATAL_ERROR "a refused run wrote its data folder")
  endif()
elseif(CASE STREQUAL "try_level")
  run(code text --frames 120 --try-level 3 --dump-scene "${WORK}/try.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "Trying level 3 with in-memory player data")
  file(READ "${WORK}/try.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  find_object("${dump}" "TestDataHandler(Clone)" handler)
  if(handler EQUAL -1)
    message(FATAL_ERROR "no in-memory player data in:\n${dump}")
  endif()
  foreach(folder home xdg)
    if(EXISTS "${WORK}/${folder}")
      file(GLOB_RECURSE written "${WORK}/${folder}/*")
      message(FATAL_ERROR "--try-level wrote into the data folder: ${written}")
    endif()
  endforeach()
  run(code text --frames 120 --try-level 99)
  expect_code("${code}" 2 "${text}")
  expect_in("${text}" "Cannot try level 99: the level table holds levels 1 to 42")
elseif(CASE STREQUAL "win_shipper_level")
  # Level 25 brings the shipper: its orders are served on the way to the win.
  expect_level_won(25 3200 WinShipperLevel.pointer "36/36" "Shipper order served")
elseif(CASE STREQUAL "win_with_boosters")
  expect_level_won(1 800 WinWithAutoPack.pointer "6/6" "Sink AutoPack - 1 - Inventory - 1")
  expect_level_won(1 800 WinWithShuffle.pointer "6/6" "Sink Shuffle - 1 - Inventory - 1")
  expect_level_won(1 800 WinWithTimeFreeze.pointer "6/6" "Sink TimeFreeze - 1 - Inventory - 1")
  expect_level_won(8 3700 WinWithDefrost.pointer "27/27" "Sink Defrost - 1 - Inventory - 8")
elseif(CASE STREQUAL "win_first_level")
  # A new player wins the first level with the pointer alone: every piece is
  # served, two dishes make the combo 3 and 1 + 2 stars.
  run(code text --frames 400 --seed 1 --pointer-script "${SOURCE}/WinFirstLevel.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/won.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/won.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  string(JSON count LENGTH "${dump}" objects)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON sprite ERROR_VARIABLE none GET "${dump}" objects ${i} sprite)
    if(NOT none AND sprite MATCHES "^meal\\." AND NOT sprite STREQUAL "meal.shadow")
      string(JSON p GET "${dump}" objects ${i} path)
      message(FATAL_ERROR "a piece is left on the board: ${p} (${sprite})")
    endif()
  endforeach()
  find_object("${dump}" "LevelHud(Clone)/TopPanel/ComboText" combo)
  expect_json("${dump}" "Combo 3" objects ${combo} text)
  find_object("${dump}" "LevelHud(Clone)/TopPanel/StarText" stars)
  expect_json("${dump}" "3" objects ${stars} text)
elseif(CASE STREQUAL "win_and_next_start")
  # A new player wins the first level and presses the win popup's Next button:
  # the saved level counter is 1 and the next start opens the second level.
  run(code text --frames 420 --seed 1 --pointer-script "${SOURCE}/WinAndContinue.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/next.json")
  expect_code("${code}" 0 "${text}")
  foreach(saved "${WORK}/data/cloud-device.json" "${WORK}/cloud/account.json")
    file(READ "${saved}" store)
    expect_json("${store}" 1 values LevelGamePlay value)
  endforeach()
  run(code text --frames 120 --seed 1 --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud"
      --dump-scene "${WORK}/again.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/again.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  find_object("${dump}" "LevelHud(Clone)/TopPanel/LevelText" level)
  expect_json("${dump}" "2" objects ${level} text)
elseif(CASE STREQUAL "lose_and_retry")
  # One dish, the clock runs out, the revive is declined: the failed panel
  # pays the dish's star; its retry costs one saved heart and reloads the level.
  run(code text --frames 3880 --seed 1 --pointer-script "${SOURCE}/LoseAndRetry.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/failed.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/failed.json" dump)
  find_object("${dump}" "LosePopup(Clone)/Failed" failed)
  expect_json("${dump}" "ON" objects ${failed} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 1 values Star value)
  expect_json("${store}" 5 values Heart value)
  file(REMOVE_RECURSE "${WORK}/data" "${WORK}/cloud")
  run(code text --frames 4000 --seed 1 --pointer-script "${SOURCE}/LoseAndRetry.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/retried.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "Fail - Level: 1")
  file(READ "${WORK}/retried.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  find_object("${dump}" "LosePopup(Clone)" lose)
  expect_json("${dump}" "OFF" objects ${lose} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 4 values Heart value)
  expect_json("${store}" 1 values Star value)
elseif(CASE STREQUAL "lobby_build_and_play")
  # A saved game past the first levels with 10 bricks opens the lobby. Holding
  # the build button builds the Bakery's foundation (10 bricks); after a
  # restart it is still built and the bricks still spent; the play button
  # then opens the level with one heart less saved.
  file(MAKE_DIRECTORY "${WORK}/data")
  file(WRITE "${WORK}/data/cloud-device.json" "{\n  \"version\": 1,\n  \"values\": {\n"
       "    \"LevelGamePlay\": {\"type\":\"int\",\"value\":4,\"written\":1},\n"
       "    \"Brick\": {\"type\":\"int\",\"value\":10,\"written\":1}\n  }\n}\n")
  run(code text --frames 560 --seed 1 --pointer-script "${SOURCE}/LobbyBuild.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/built.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "Welcome to LobbyBuilding")
  file(READ "${WORK}/built.json" dump)
  expect_json("${dump}" "LobbyScene" scene)
  find_object("${dump}" "LobbyCanvas/BuildingPlot/Bakery(Clone)/Walls" walls)
  expect_json("${dump}" "ON" objects ${walls} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 0 values Brick value)
  expect_json("${store}" "{\"buildingPartCurrentBricks\":[10,0,0,0]}" values "Building_Bakery(Clone)" value)
  expect_json("${store}" 5 values Heart value)

  run(code text --frames 120 --seed 1 --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud"
      --dump-scene "${WORK}/again.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "Welcome to LobbyNormal")
  file(READ "${WORK}/again.json" dump)
  find_object("${dump}" "LobbyCanvas/BuildingPlot/Bakery(Clone)/Foundation/NeedBricks" need)
  expect_json("${dump}" "OFF" objects ${need} active)
  find_object("${dump}" "LobbyCanvas/BuildingPlot/Bakery(Clone)/Walls/NeedBricks/Text" walls)
  expect_json("${dump}" "15 " objects ${walls} text)
  find_object("${dump}" "LobbyCanvas/CurrencyBar/Bricks/Text" bricks)
  expect_json("${dump}" "0" objects ${bricks} text)
  find_object("${dump}" "BuildingPartCompletePopup" popup)
  expect_json("${dump}" "OFF" objects ${popup} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 220 values Coin value)

  run(code text --frames 200 --seed 1 --pointer-script "${SOURCE}/LobbyPlay.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/level.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/level.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 4 values Heart value)
  expect_json("${store}" 0 values Brick value)
  expect_json("${store}" "{\"buildingPartCurrentBricks\":[10,0,0,0]}" values "Building_Bakery(Clone)" value)
elseif(CASE STREQUAL "lobby_part_completes_after_restart")
  # The last brick of the Bakery's foundation is paid and the run ends while
  # it flies. The next start completes the part once: its 20 coins, its popup
  # and its design event; a further start pays nothing more.
  file(MAKE_DIRECTORY "${WORK}/data")
  file(WRITE "${WORK}/data/cloud-device.json" "{\"version\":1,\"values\":{"
       "\"LevelGamePlay\":{\"type\":\"int\",\"value\":4,\"written\":1},"
       "\"Brick\":{\"type\":\"int\",\"value\":1,\"written\":1},"
       "\"Building_Bakery(Clone)\":{\"type\":\"string\",\"written\":1,"
       "\"value\":\"{\\\"buildingPartCurrentBricks\\\":[9,0,0,0]}\"}}}\n")
  function(building_events out)
    set(events "")
    if(EXISTS "${WORK}/data/analytics.jsonl")
      file(READ "${WORK}/data/analytics.jsonl" events)
    endif()
    string(REGEX MATCHALL "\"BuildingComplete\"" hits "${events}")
    list(LENGTH hits n)
    set(${out} ${n} PARENT_SCOPE)
  endfunction()
  run(code text --frames 170 --seed 1 --pointer-script "${SOURCE}/LobbyLastBrickInFlight.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 0 values Brick value)
  expect_json("${store}" 200 values Coin value)
  building_events(events)
  expect_json("{\"n\":${events}}" 0 n)

  run(code text --frames 200 --seed 1 --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud"
      --dump-scene "${WORK}/completed.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/completed.json" dump)
  find_object("${dump}" "BuildingPartCompletePopup" popup)
  expect_json("${dump}" "ON" objects ${popup} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 220 values Coin value)
  expect_json("${store}" "{\"buildingPartCurrentBricks\":[10,0,0,0]}" values "Building_Bakery(Clone)" value)
  building_events(events)
  expect_json("{\"n\":${events}}" 1 n)

  run(code text --frames 200 --seed 1 --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud"
      --dump-scene "${WORK}/again.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/again.json" dump)
  find_object("${dump}" "BuildingPartCompletePopup" popup)
  expect_json("${dump}" "OFF" objects ${popup} active)
  find_object("${dump}" "LobbyCanvas/BuildingPlot/Bakery(Clone)/Walls/NeedBricks/Text" walls)
  expect_json("${dump}" "15 " objects ${walls} text)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 220 values Coin value)
  building_events(events)
  expect_json("{\"n\":${events}}" 1 n)
elseif(CASE STREQUAL "lobby_after_last_building")
  # A saved game whose last building is finished and moved past: the lobby
  # shows the finished building and the play button, with no building popup,
  # and the play button opens the level.
  file(MAKE_DIRECTORY "${WORK}/data")
  file(WRITE "${WORK}/data/cloud-device.json" "{\"version\":1,\"values\":{"
       "\"LevelGamePlay\":{\"type\":\"int\",\"value\":4,\"written\":1},"
       "\"BuildingManager\":{\"type\":\"string\",\"written\":1,"
       "\"value\":\"{\\\"currentBuildingIndex\\\":2,\\\"isLastBuildingCompleted\\\":true}\"},"
       "\"Building_Lighthouse(Clone)\":{\"type\":\"string\",\"written\":1,"
       "\"value\":\"{\\\"buildingPartCurrentBricks\\\":[40,55,70,85,100]}\"}}}\n")
  run(code text --frames 140 --seed 1 --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud"
      --dump-scene "${WORK}/lobby.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "Building 2 is already completed!")
  file(READ "${WORK}/lobby.json" dump)
  expect_json("${dump}" "LobbyScene" scene)
  find_object("${dump}" "FullyCompletedPopup" popup)
  expect_json("${dump}" "OFF" objects ${popup} active)
  find_object("${dump}" "LobbyCanvas/BuildingPlot/Lighthouse(Clone)/Finished" finished)
  expect_json("${dump}" "ON" objects ${finished} active)
  find_object("${dump}" "LobbyCanvas/PlayButton" play)
  expect_json("${dump}" "ON" objects ${play} active)
  run(code text --frames 200 --seed 1 --pointer-script "${SOURCE}/LobbyPlay.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/level.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/level.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
elseif(CASE STREQUAL "lobby_widgets")
  # A saved game past the first levels opens the lobby: its ranking button
  # opens the ranking screen, and its daily reward button the panel whose
  # free gift is claimed and saved.
  foreach(step ranking daily)
    file(MAKE_DIRECTORY "${WORK}/${step}")
    file(WRITE "${WORK}/${step}/cloud-device.json"
         "{\"version\":1,\"values\":{\"LevelGamePlay\":{\"type\":\"int\",\"value\":4,\"written\":1}}}\n")
  endforeach()
  run(code text --frames 220 --seed 1 --pointer-script "${SOURCE}/LobbyRanking.pointer"
      --data-dir "${WORK}/ranking" --cloud-dir "${WORK}/ranking-cloud" --dump-scene "${WORK}/ranking.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/ranking.json" dump)
  expect_json("${dump}" "LobbyScene" scene)
  find_object("${dump}" "RankingScreen(Clone)/Panel" ranking)
  expect_json("${dump}" "ON" objects ${ranking} active)
  # The player's own row: the game reports no score, so it stays hidden.
  find_object("${dump}" "RankingScreen(Clone)/Panel/MyRank" mine)
  expect_json("${dump}" "OFF" objects ${mine} active)
  string(JSON mine_components GET "${dump}" objects ${mine} components)
  expect_in("${mine_components}" "\"MyRankUI\"")
  run(code text --frames 260 --seed 1 --pointer-script "${SOURCE}/LobbyDailyGift.pointer"
      --data-dir "${WORK}/daily" --cloud-dir "${WORK}/daily-cloud" --dump-scene "${WORK}/daily.json")
  expect_code("${code}" 0 "${text}")
  expect_in("${text}" "DailyFreeReward")
  file(READ "${WORK}/daily/cloud-device.json" store)
  expect_json("${store}" ON values DAILY_REWARD_FREE_CLAIMED value)
elseif(CASE STREQUAL "daily_advert_fills_the_bar")
  # A saved game past the first levels: the daily panel's first advert is
  # watched with the pointer, and the bar under the advert row counts it and
  # fills that far. Each run: frames, the count, where the fill's middle is
  # (the bar runs from 150 to 470).
  foreach(step "190|0/5|150.0" "600|1/5|182.0")
    row_fields("${step}" frames count fill)
    file(WRITE "${WORK}/data-${frames}/cloud-device.json"
         "{\"version\":1,\"values\":{\"LevelGamePlay\":{\"type\":\"int\",\"value\":4,\"written\":1}}}\n")
    run(code text --frames ${frames} --seed 1 --pointer-script "${SOURCE}/LobbyDailyAdvert.pointer"
        --data-dir "${WORK}/data-${frames}" --cloud-dir "${WORK}/cloud-${frames}" --dump-scene "${WORK}/${frames}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/${frames}.json" dump)
    expect_at("${dump}" "LobbyCanvas/LobbyWidgets/DailyRewardPanel(Clone)/Panel/Milestones/Count" text "${count}")
    find_object("${dump}" "LobbyCanvas/LobbyWidgets/DailyRewardPanel(Clone)/Panel/Milestones/FillArea/Fill" at)
    expect_json("${dump}" "${fill}" objects ${at} screen 0)
  endforeach()
  expect_in("${text}" "DailyAdReward_1")
elseif(CASE STREQUAL "lobby_piggy_bank")
  # The lobby's piggy bank button opens the bank; a confirmed deposit pays
  # 10 of the saved 40 stars for 25 coins in the bank, and both are saved.
  file(MAKE_DIRECTORY "${WORK}/data")
  file(WRITE "${WORK}/data/cloud-device.json"
       "{\"version\":1,\"values\":{\"LevelGamePlay\":{\"type\":\"int\",\"value\":4,\"written\":1},"
       "\"Star\":{\"type\":\"int\",\"value\":40,\"written\":1}}}\n")
  run(code text --frames 240 --seed 1 --pointer-script "${SOURCE}/LobbyPiggyBank.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/piggy.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/piggy.json" dump)
  find_object("${dump}" "LobbyCanvas/LobbyWidgets/PiggyBankPanel(Clone)/Panel" panel)
  expect_json("${dump}" "ON" objects ${panel} active)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_json("${store}" 25 values PIGGY_BANK_ACCUMULATED value)
  expect_json("${store}" 30 values Star value)
elseif(CASE STREQUAL "level_advert_nofill")
  # With no advert to serve, the booster popup's advert button says so in the
  # level with the network-error toast; the popup stays open, nothing granted.
  run(code text --frames 330 --seed 1 --ads nofill --pointer-script "${SOURCE}/LevelAdvertNoFill.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/nofill.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/nofill.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  find_object("${dump}" "NotifyPopupManager(Clone)/Toast(Clone)/Message" toast)
  if(toast EQUAL -1)
    message(FATAL_ERROR "no toast in the level:\n${dump}")
  endif()
  expect_json("${dump}" "Network error! Please try again later" objects ${toast} text)
  expect_json("${dump}" "ON" objects ${toast} active)
  find_object("${dump}" "BuyBoosterPopup(Clone)/Content" popup)
  expect_json("${dump}" "ON" objects ${popup} active)
  find_object("${dump}" "BoosterBar(Clone)/Bar/ShuffleBooster/Amount/Text" held)
  expect_json("${dump}" "0" objects ${held} text)
elseif(CASE STREQUAL "settings_music_off")
  # The settings popup, reached from the level's top bar, stores its music
  # switch and closes; the level goes on under it.
  run(code text --frames 220 --seed 1 --pointer-script "${SOURCE}/SettingsMusicOff.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/settings.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/settings.json" dump)
  expect_json("${dump}" "GamePlayScene" scene)
  find_object("${dump}" "SettingsPopup(Clone)" popup)
  expect_json("${dump}" "OFF" objects ${popup} active)
  file(READ "${WORK}/data/prefs.json" prefs)
  expect_in("${prefs}" "\"Music\"")
  string(JSON music GET "${prefs}" values Music value)
  if(NOT music EQUAL 0)
    message(FATAL_ERROR "Music stored as ${music}, expected 0:\n${prefs}")
  endif()
elseif(CASE STREQUAL "one_hand_with_a_booster_tutorial")
  # One hand at a time with a booster tutorial: its hand alone while its mask
  # is up (the clock's 30 s warning shows no time-freeze hand over it), then
  # the 20 s warning's time-freeze hand once the tutorial's button is pressed.
  # Each run: frames, the clock, the mask and its hand, the time-freeze hand.
  foreach(step "4390|00:28|ON|OFF" "4900|00:20|OFF|ON")
    row_fields("${step}" frames clock mask freeze)
    run(code text --frames ${frames} --seed 3 --try-level 5 --pointer-script "${SOURCE}/HandsDuringTheAutoPackTutorial.pointer"
        --dump-scene "${WORK}/${frames}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/${frames}.json" dump)
    expect_at("${dump}" "LevelHud(Clone)/TopPanel/TimeText" text "${clock}")
    expect_at("${dump}" "Tutorials/MaskTutorial/Spot/Hand" active ${mask})
    expect_at("${dump}" "BoosterBar(Clone)/HintFreeze" active ${freeze})
    expect_at("${dump}" "BoosterBar(Clone)/HintAutoPack" active OFF)
    expect_at("${dump}" "BoosterBar(Clone)/HintShuffle" active OFF)
  endforeach()
elseif(CASE STREQUAL "idle_hint_leaves_pieces_in_place")
  # One drag on the first level, then the player stays idle: the hint shakes
  # three burgers round after round. Between rounds every piece's picture
  # stands exactly on its piece; one hand shows at a time: the drag hand
  # until the clock's warning brings the time-freeze hand.
  foreach(step "1900|0|ON|OFF" "3040|6|OFF|ON")
    row_fields("${step}" frames pieces drag freeze)
    run(code text --frames ${frames} --seed 3 --pointer-script "${SOURCE}/IdleAfterOneDrag.pointer"
        --data-dir "${WORK}/data-${frames}" --dump-scene "${WORK}/idle-${frames}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/idle-${frames}.json" dump)
    expect_at("${dump}" "Tutorials/Tutorial.Drag(Clone)/Hand" active ${drag})
    expect_at("${dump}" "BoosterBar(Clone)/HintFreeze" active ${freeze})
    if(pieces EQUAL 0)
      continue()
    endif()
    string(JSON count LENGTH "${dump}" objects)
    math(EXPR last "${count} - 1")
    set(checked 0)
    foreach(i RANGE ${last})
      string(JSON p GET "${dump}" objects ${i} path)
      if(p MATCHES "^Board/Machines/Machine [0-9]+/Slots/[0-9]+/Meal\\(Clone\\)$")
        string(MAKE_C_IDENTIFIER "${p}" key)
        string(JSON at_${key} GET "${dump}" objects ${i} screen)
      elseif(p MATCHES "^(Board/Machines/Machine [0-9]+/Slots/[0-9]+/Meal\\(Clone\\))/Picture$")
        string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
        string(JSON picture GET "${dump}" objects ${i} screen)
        if(NOT picture STREQUAL "${at_${key}}")
          message(FATAL_ERROR "${p} stands at ${picture}, its piece at ${at_${key}}")
        endif()
        math(EXPR checked "${checked} + 1")
      endif()
    endforeach()
    if(NOT checked EQUAL pieces)
      message(FATAL_ERROR "${checked} pieces on the board, expected ${pieces}")
    endif()
  endforeach()
elseif(CASE STREQUAL "one_outcome_per_level")
  # The first level's last dish against its clock: one outcome either way.
  # Released in time, the last piece lands after the clock has run out and
  # wins: the win pays and no lose panel pays. Held past the clock and
  # released under the revive offer, which is declined while it flies: the
  # failed panel pays and the landing piece counts for nothing: the goal
  # text stays as it was when the level failed. Either way the star counter
  # shows the stars paid and only the outcome's popup is up.
  set(orders "WinAsTheClockEnds|Start Level_1,Complete Level_1|2|1|50|200|6/6|WinPopup(Clone)|LosePopup(Clone)"
             "FailedBeforeTheLastDishLands|Start Level_1,Fail Level_1|1|0|0|-|3/6|LosePopup(Clone)/Failed|WinPopup(Clone)")
  foreach(order IN LISTS orders)
    row_fields("${order}" script events star level brick coin goal shown hidden)
    string(REPLACE "," ";" events "${events}")
    run(code text --frames 3900 --seed 3 --pointer-script "${SOURCE}/${script}.pointer"
        --data-dir "${WORK}/${script}" --cloud-dir "${WORK}/${script}-cloud" --dump-scene "${WORK}/${script}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/${script}.json" dump)
    find_object("${dump}" "LevelHud(Clone)/TopPanel/GoalBar/GoalText" goalText)
    expect_json("${dump}" "${goal}" objects ${goalText} text)
    find_object("${dump}" "LevelHud(Clone)/TopPanel/StarText" starText)
    expect_json("${dump}" "${star}" objects ${starText} text)
    find_object("${dump}" "${shown}" shownAt)
    expect_json("${dump}" "ON" objects ${shownAt} active)
    find_object("${dump}" "${hidden}" hiddenAt)
    expect_json("${dump}" "OFF" objects ${hiddenAt} active)
    progressions("${WORK}/${script}/analytics.jsonl" seen)
    if(NOT seen STREQUAL events)
      message(FATAL_ERROR "${script}: progression events \"${seen}\", expected \"${events}\"")
    endif()
    file(READ "${WORK}/${script}/cloud-device.json" store)
    expect_saved("${store}" Star ${star})
    expect_saved("${store}" LevelGamePlay ${level})
    expect_saved("${store}" Brick ${brick})
    if(NOT coin STREQUAL "-")
      expect_saved("${store}" Coin ${coin})
    endif()
  endforeach()
elseif(CASE STREQUAL "no_move_after_the_clock")
  # The first level's last burger tap-selected as the clock runs out: no tap
  # after 0 moves it, a tap on its own slot included, so the wait at 0 ends
  # with the flight under way at 0 and the revive offer opens; nothing wins.
  # Each run: script, frames.
  set(runs "TapOwnSlotAfterTheClock|3760" "TapOwnSlotAfterTheClock|5100" "TapASlotAfterTheClock|3900")
  foreach(r IN LISTS runs)
    row_fields("${r}" script frames)
    set(name "${script}-${frames}")
    run(code text --frames ${frames} --seed 3 --pointer-script "${SOURCE}/${script}.pointer"
        --data-dir "${WORK}/${name}" --cloud-dir "${WORK}/${name}-cloud" --dump-scene "${WORK}/${name}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/${name}.json" dump)
    expect_at("${dump}" "LevelHud(Clone)/TopPanel/TimeText" text "00:00")
    expect_at("${dump}" "LosePopup(Clone)/ReviveTime" active ON)
    expect_at("${dump}" "WinPopup(Clone)" active OFF)
    expect_at("${dump}" "LevelHud(Clone)/TopPanel/GoalBar/GoalText" text "3/6")
    progressions("${WORK}/${name}/analytics.jsonl" seen)
    if(NOT seen STREQUAL "Start Level_1")
      message(FATAL_ERROR "${name}: progression events \"${seen}\", expected only the start")
    endif()
    file(READ "${WORK}/${name}/cloud-device.json" store)
    expect_saved("${store}" LevelGamePlay 0)
    expect_saved("${store}" Star 0)
  endforeach()
elseif(CASE STREQUAL "auto_pack_in_the_last_second")
  # Auto-pack packs the first level's last dish in the clock's last second and
  # serves it after 0: no offer while the dish is on its way, then the win.
  foreach(frames 3732 3800)
    run(code text --frames ${frames} --seed 3 --try-level 1 --pointer-script "${SOURCE}/AutoPackInTheLastSecond.pointer"
        --dump-scene "${WORK}/${frames}.json")
    expect_code("${code}" 0 "${text}")
    expect_in("${text}" "Sink AutoPack - 1 - Inventory - 1")
    file(READ "${WORK}/${frames}.json" dump)
    expect_at("${dump}" "LevelHud(Clone)/TopPanel/TimeText" text "00:00")
    expect_at("${dump}" "LosePopup(Clone)" active OFF)
  endforeach()
  expect_at("${dump}" "WinPopup(Clone)" active ON)
  expect_at("${dump}" "LevelHud(Clone)/TopPanel/GoalBar/GoalText" text "6/6")
  expect_in("${text}" "Complete - Level: 1 - useBooster: True")
elseif(CASE STREQUAL "no_booster_after_the_win")
  # Time freeze tapped between the first level's last dish and its win popup:
  # held, it is not spent; with none held no purchase popup opens, so the tap
  # where its coin button would be pays nothing.
  run(code text --frames 400 --seed 3 --try-level 1 --pointer-script "${SOURCE}/BoosterAfterTheWin.pointer"
      --dump-scene "${WORK}/held.json")
  expect_code("${code}" 0 "${text}")
  expect_not_in("${text}" "Sink TimeFreeze")
  expect_in("${text}" "Complete - Level: 1 - useBooster: False")
  file(READ "${WORK}/held.json" dump)
  expect_at("${dump}" "BoosterBar(Clone)/Bar/TimeFreezeBooster/Amount/Text" text "99")
  expect_at("${dump}" "BoosterBar(Clone)/FreezeOverlay" active OFF)
  expect_at("${dump}" "WinPopup(Clone)" active ON)
  run(code text --frames 400 --seed 3 --pointer-script "${SOURCE}/BoosterAfterTheWin.pointer"
      --data-dir "${WORK}/data" --cloud-dir "${WORK}/cloud" --dump-scene "${WORK}/none.json")
  expect_code("${code}" 0 "${text}")
  file(READ "${WORK}/none.json" dump)
  expect_at("${dump}" "BuyBoosterPopup(Clone)/Content" active OFF)
  expect_at("${dump}" "WinPopup(Clone)" active ON)
  file(READ "${WORK}/data/cloud-device.json" store)
  expect_saved("${store}" Coin 200)
  expect_saved("${store}" LevelGamePlay 1)
  file(READ "${WORK}/data/analytics.jsonl" journal)
  expect_not_in("${journal}" "\"resource\"")
  expect_in("${journal}" "\"names\":[\"Level_1\",\"noBooster\",\"InTime\"],\"score\":3,\"status\":\"Complete\"")
elseif(CASE STREQUAL "customer_waits_at_the_clock_end")
  # Level 25: the customer's time would run out a few frames after the clock
  # while a move released in time still flies. It holds at 0 with the clock,
  # so the time offer comes alone; paid for, it adds 30 s and nothing else:
  # the customer's few frames then run out and its own offer opens.
  # Each run: frames, the clock, the panel up, the panel not up, the
  # customer's panel, its time.
  set(runs "9785|00:00|ReviveTime|ReviveShipper|ON|00:00" "9900|00:30|ReviveShipper|ReviveTime|OFF|-")
  foreach(r IN LISTS runs)
    row_fields("${r}" frames clock shown hidden customer customerTime)
    run(code text --frames ${frames} --seed 7 --try-level 25 --pointer-script "${SOURCE}/ShipperRunsOutAsTheClockEnds.pointer"
        --dump-scene "${WORK}/${frames}.json")
    expect_code("${code}" 0 "${text}")
    file(READ "${WORK}/${frames}.json" dump)
    expect_at("${dump}" "LevelHud(Clone)/TopPanel/TimeText" text "${clock}")
    expect_at("${dump}" "LosePopup(Clone)/${shown}" active ON)
    expect_at("${dump}" "LosePopup(Clone)/${hidden}" active OFF)
    expect_at("${dump}" "Shipper(Clone)/Container" active ${customer})
    if(NOT customerTime STREQUAL "-")
      expect_at("${dump}" "Shipper(Clone)/Container/TimeText" text "${customerTime}")
    endif()
  endforeach()
  string(REGEX MATCHALL "Sink Coin - 300 - buyMoreTime - 25" paid "${text}")
  list(LENGTH paid n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "the time offer paid ${n} times:\n${text}")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
