# Sheets the level-import tool must refuse: each exits with code 1, names
# its reason (with the sheet's line where one is to blame), and leaves the
# output file and the meal table byte for byte as they were.
#   cmake -DTOOL=path/to/level-import -DWORK=scratch-folder -P LevelImportRefusals.cmake
set(header "Level,Type,Lock,Machine,Set,Meal1,Meal2,Meal3,,,,,SetLevel,Seconds,Shipper,Columns\n")
set(commas ",,,,,,,,,,,,,,,\n")

# name, then the expected reason (a regular expression); the sheet is
# sheet_<name>, further arguments args_<name>.
set(cases
  empty "the sheet holds no level"
  header_only "the sheet holds no level"
  blank_lines "the sheet holds no level"
  commas "the sheet holds no level"
  huge_level "line 2: level number 2147483647 above 10000"
  huge_machine "line 3: machine number 2147483647 above 100"
  huge_set "line 2: set number 2147483647 above 1000"
  deep_meals "not a meal table"
  four_columns "line 4: level 1 has 4 columns but the board shows at most 3"
  four_columns_solved "line 4: level 1 has 4 columns but the board shows at most 3"
  eighteen_grills "line 14: level 1 has 6 rows of grills but the board shows at most 4"
  no_level_1 "level 1 has no meal to serve"
  no_level_1_checked "level 1 has no meal to serve"
  no_time "line 2: level 1 has a time of 0 seconds, not above 0"
  time_below_0_checked "line 3: level 2 has a time of -5 seconds, not above 0"
  update_id_refused "level 1: machine 1: meal id 3 is outside the meal table.*Refused: .*out.json is unchanged")
set(sheet_empty "")
set(sheet_header_only "${header}")
set(sheet_blank_lines "${header}\n\r\n\r\r\n")
set(sheet_commas "${commas}${commas}${commas}")
set(row "1,Normal,0,1,1,1,1,1,,,,,1,60,FALSE,3\n")
set(sheet_huge_level "${header}2147483647,Normal,0,1,1,1,1,1,,,,,,,,\n")
set(sheet_huge_machine "${header}${row}1,Normal,0,2147483647,1,1,1,1,,,,,,,,\n")
set(sheet_huge_set "${header}1,Normal,0,1,2147483647,1,1,1,,,,,,,,\n")
# A meal table nested past the cap of 64 is no meal table.
set(sheet_deep_meals "${header}${row}")
string(REPEAT "[" 100 open)
string(REPEAT "]" 100 close)
set(args_deep_meals --meals "${WORK}/deep-meals.json")
# Boards the game cannot show: a fourth column stands off the screen, a
# fifth row under the top bar and the banner.
set(sheet_four_columns "${header}1,Normal,0,1,1,1,2,0,,,,,,,,\n1,Normal,0,2,1,1,2,0,,,,,,,,\n")
string(APPEND sheet_four_columns "1,Normal,0,3,1,1,2,0,,,,,1,60,FALSE,4\n")
set(sheet_four_columns_solved "${sheet_four_columns}")
set(args_four_columns_solved --meals "${WORK}/meals.json" --solve)
set(sheet_eighteen_grills "${header}")
foreach(m RANGE 1 18)
  string(APPEND sheet_eighteen_grills "1,Single,0,${m},1,1,0,0,,,,,,,,\n")
endforeach()
# Levels that never end: an empty board at 0/0, a clock that never runs out.
set(sheet_no_level_1 "${header}2,Normal,0,1,1,1,1,1,,,,,2,60,FALSE,3\n")
set(sheet_no_level_1_checked "${sheet_no_level_1}")
set(args_no_level_1_checked --meals "${WORK}/meals.json")
set(sheet_no_time "${header}1,Normal,0,1,1,1,1,1,,,,,1,0,FALSE,3\n")
set(sheet_time_below_0_checked "${header}${row}2,Normal,0,1,1,2,2,2,,,,,2,-5,FALSE,3\n")
set(args_time_below_0_checked --meals "${WORK}/meals.json" --solve)
# Renumbered, the meal table holds ids 1 and 2 only: meal 3 refuses the run,
# and the table is not written back.
set(sheet_update_id_refused "${header}1,Normal,0,1,1,3,3,3,,,,,1,60,FALSE,3\n")
set(args_update_id_refused --meals "${WORK}/meals.json" --update-id)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/deep-meals.json" "{\"meals\": [{\"id\": 1}], \"notes\": ${open}${close}}\n")
set(kept "{\n  \"levelDatas\": [\"the table before\"]\n}\n")
set(meals "{\"meals\": [{\"name\": \"Burger\", \"id\": 2}, {\"name\": \"Pizza\", \"id\": 1}]}\n")
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} name)
  list(GET cases ${j} why)
  file(WRITE "${WORK}/${name}.csv" "${sheet_${name}}")
  file(WRITE "${WORK}/out.json" "${kept}")
  file(WRITE "${WORK}/meals.json" "${meals}")
  execute_process(COMMAND "${TOOL}" "${WORK}/${name}.csv" "${WORK}/out.json" ${args_${name}}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ "${WORK}/out.json" after)
  file(READ "${WORK}/meals.json" meals_after)
  file(GLOB left "${WORK}/*.tmp")
  if(NOT code EQUAL 1)
    message(SEND_ERROR "${name}: exit code ${code}, not 1\n${out}${err}")
  elseif(NOT err MATCHES "${why}")
    message(SEND_ERROR "${name}: the error does not say \"${why}\":\n${err}")
  elseif(NOT after STREQUAL kept)
    message(SEND_ERROR "${name}: the output file changed")
  elseif(NOT meals_after STREQUAL meals)
    message(SEND_ERROR "${name}: the meal table changed:\n${meals_after}")
  elseif(left)
    message(SEND_ERROR "${name}: left ${left}")
  else()
    message(STATUS "${name}: refused")
  endif()
endforeach()

# A run that passes with --update-id writes both files: the table, and the
# meal table numbered 1, 2, ...
file(WRITE "${WORK}/passes.csv" "${header}1,Normal,0,1,1,2,2,2,,,,,1,60,FALSE,3\n")
file(WRITE "${WORK}/out.json" "${kept}")
file(WRITE "${WORK}/meals.json" "${meals}")
execute_process(COMMAND "${TOOL}" "${WORK}/passes.csv" "${WORK}/out.json" --meals "${WORK}/meals.json" --update-id
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${WORK}/out.json" after)
file(READ "${WORK}/meals.json" meals_after)
string(JSON first GET "${meals_after}" meals 0 id)
string(JSON second GET "${meals_after}" meals 1 id)
if(NOT code EQUAL 0)
  message(SEND_ERROR "update_id: exit code ${code}, not 0\n${out}${err}")
elseif(after STREQUAL kept)
  message(SEND_ERROR "update_id: the table was not written")
elseif(NOT first EQUAL 1 OR NOT second EQUAL 2)
  message(SEND_ERROR "update_id: the meal table reads ${meals_after}")
else()
  message(STATUS "update_id: written")
endif()
