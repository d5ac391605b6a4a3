# Test programs whose run would come near the time limit on a loaded machine are
# registered as several CTest entries of similar run time, which ctest also runs in
# parallel:
#
#   wellar_test_in_teilen(<program> [TEILE n] [EINZELN Suite.Test ...] [FILTER filter])
#
# TEILE n splits the tests into n GoogleTest shards (<program>_1 .. <program>_n; each
# runs every n-th test). EINZELN gives each named slow test an entry of its own
# (<program>_<Suite.Test>), the others leave it out. FILTER (a --gtest_filter
# pattern, positive and/or negative) limits the program's tests before that.
function(wellar_test_in_teilen programm)
  cmake_parse_arguments(T "" "TEILE;FILTER" "EINZELN" ${ARGN})
  if(NOT T_TEILE)
    set(T_TEILE 1)
  endif()
  set(positiv "*")
  set(negativ "")
  if(T_FILTER)
    string(FIND "${T_FILTER}" "-" minus)
    if(minus EQUAL 0)
      string(SUBSTRING "${T_FILTER}" 1 -1 negativ)
    elseif(minus GREATER 0)
      string(SUBSTRING "${T_FILTER}" 0 ${minus} positiv)
      math(EXPR rest "${minus} + 1")
      string(SUBSTRING "${T_FILTER}" ${rest} -1 negativ)
    else()
      set(positiv "${T_FILTER}")
    endif()
  endif()
  foreach(einzeln IN LISTS T_EINZELN)
    add_test(NAME ${programm}_${einzeln} COMMAND ${programm} --gtest_filter=${einzeln})
    set_tests_properties(${programm}_${einzeln} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(negativ)
      string(APPEND negativ ":${einzeln}")
    else()
      set(negativ "${einzeln}")
    endif()
  endforeach()
  set(filter "${positiv}")
  if(negativ)
    string(APPEND filter "-${negativ}")
  endif()
  if(T_TEILE EQUAL 1)
    add_test(NAME ${programm} COMMAND ${programm} --gtest_filter=${filter})
    set_tests_properties(${programm} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    return()
  endif()
  foreach(teil RANGE 1 ${T_TEILE})
    math(EXPR index "${teil} - 1")
    add_test(NAME ${programm}_${teil} COMMAND ${programm} --gtest_filter=${filter})
    set_tests_properties(${programm}_${teil} PROPERTIES ENVIRONMENT
                         "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${T_TEILE};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
