# Sheets the level-import tool must refuse: each exits with code 1, names
# its reason, and leaves the output file byte for byte as it was.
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
  deep_meals "not a meal table")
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

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/deep-meals.json" "{\"meals\": [{\"id\": 1}], \"notes\": ${open}${close}}\n")
set(kept "{\n  \"levelDatas\": [\"the table before\"]\n}\n")
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} name)
  list(GET cases ${j} why)
  file(WRITE "${WORK}/${name}.csv" "${sheet_${name}}")
  file(WRITE "${WORK}/out.json" "${kept}")
  execute_process(COMMAND "${TOOL}" "${WORK}/${name}.csv" "${WORK}/out.json" ${args_${name}}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(READ "${WORK}/out.json" after)
  if(NOT code EQUAL 1)
    message(SEND_ERROR "${name}: exit code ${code}, not 1\n${out}${err}")
  elseif(NOT err MATCHES "${why}")
    message(SEND_ERROR "${name}: the error does not say \"${why}\":\n${err}")
  elseif(NOT after STREQUAL kept)
    message(SEND_ERROR "${name}: the output file changed")
  else()
    message(STATUS "${name}: refused")
  endif()
endforeach()
