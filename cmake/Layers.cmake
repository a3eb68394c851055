# emberlane_layer(NAME DIR DEPS ... [EXCLUDE subdir ...] [FLAT])
# Builds one library from every .cpp under DIR (only DIR itself when FLAT).
# A folder with no sources yet becomes an interface library so the
# dependency arrows hold from the start. The folder and its DEPS are also
# recorded for the include check (emberlane_include_check).
function(emberlane_layer name dir)
  cmake_parse_arguments(L "FLAT" "" "DEPS;EXCLUDE" ${ARGN})
  if(L_FLAT)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  foreach(ex ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${ex}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY EMBERLANE_LAYERS ${name})
  set_property(GLOBAL PROPERTY EMBERLANE_LAYER_DIR_${name} ${dir})
  set_property(GLOBAL PROPERTY EMBERLANE_LAYER_DEPS_${name} ${L_DEPS})
endfunction()

# emberlane_layer_group(NAME DEPS ...): an interface library standing for
# several layers; a layer listing it may use all of them.
function(emberlane_layer_group name)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${G_DEPS})
  set_property(GLOBAL PROPERTY EMBERLANE_LAYER_DEPS_${name} ${G_DEPS})
  set_property(GLOBAL APPEND PROPERTY EMBERLANE_LAYER_GROUPS ${name})
endfunction()

# Every layer (not group) NAME may use, directly or through others.
function(_emberlane_reach name out)
  set(seen "")
  set(todo ${name})
  get_property(layers GLOBAL PROPERTY EMBERLANE_LAYERS)
  get_property(groups GLOBAL PROPERTY EMBERLANE_LAYER_GROUPS)
  while(todo)
    list(POP_FRONT todo cur)
    get_property(deps GLOBAL PROPERTY EMBERLANE_LAYER_DEPS_${cur})
    foreach(d ${deps})
      if((d IN_LIST layers OR d IN_LIST groups) AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  list(FILTER seen EXCLUDE REGEX "^$")
  set(reach "")
  foreach(s ${seen})
    if(s IN_LIST layers)
      list(APPEND reach ${s})
    endif()
  endforeach()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# emberlane_include_check(): writes the layer table and adds the test that
# refuses an #include "..." of a folder the including layer may not use.
function(emberlane_include_check)
  get_property(layers GLOBAL PROPERTY EMBERLANE_LAYERS)
  set(table "# Written by cmake/Layers.cmake.\nset(LAYERS ${layers})\n")
  foreach(l ${layers})
    get_property(dir GLOBAL PROPERTY EMBERLANE_LAYER_DIR_${l})
    _emberlane_reach(${l} reach)
    string(APPEND table "set(DIR_${l} ${dir})\nset(REACH_${l} ${reach})\n")
  endforeach()
  set(file ${CMAKE_BINARY_DIR}/include-layers.cmake)
  file(WRITE ${file} "${table}")
  add_test(NAME include_layers
           COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DTABLE=${file}
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  set_tests_properties(include_layers PROPERTIES FAIL_REGULAR_EXPRESSION "refused")
  # The check itself finds a wrong include in a small tree made to have one.
  add_test(NAME include_layers_refuses_upward
           COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/include-check
                   -DTABLE=${CMAKE_SOURCE_DIR}/tests/include-check/layers.cmake
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  set_tests_properties(include_layers_refuses_upward PROPERTIES
    PASS_REGULAR_EXPRESSION "low/Low.h: refused \"high/High.h\".*1 include\\(s\\) refused")
endfunction()

# emberlane_tests(NAME DIR DEPS ...): one GoogleTest program per test folder.
function(emberlane_tests name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  # Test files keep file-local helpers of common names: never batched.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
