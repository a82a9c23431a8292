# Test helpers shared by every tests/<area>/CMakeLists.txt.
#
# vl_add_gtest(<name> SOURCES ... [LIBS ...] [LABELS label] [SHARDS n] [DEPENDS target...]
#              [SKIPPABLE case...] [QT] [UMOCKDEV] [NO_TSAN])
#   A GoogleTest executable, run by ctest as one process (a process per case
#   costs more than most cases); gtest's own output names each failed case.
#   SHARDS n splits a long one into n ctest entries with gtest's sharding
#   (GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX), run in parallel.
# vl_add_gtest_repeat(<name> FILTER pattern REPEAT n)
#   One more ctest entry for an existing vl_add_gtest binary: the cases of
#   `pattern` run n times in one process, for a race that shows only rarely.
#   QT        needs Qt (skipped when VL_WITH_QT is OFF) and runs offscreen.
#   UMOCKDEV  runs under umockdev-wrapper (emulated device nodes); skipped in
#             the thread-sanitizer build.
#   NO_TSAN   skipped in the thread-sanitizer build.
#   DEPENDS   targets that write files the tests read (built first).
#   SKIPPABLE cases (Suite.Case) that GTEST_SKIP where the machine cannot do
#             what they need: each runs as a ctest entry of its own, reported
#             as skipped when it skips; the binary's other entries leave them out.
# vl_add_fuzzer(<name> SOURCES ... [LIBS ...] [CORPUS dir...] [DEPENDS target...])
#   With VL_FUZZ: a libFuzzer binary run for VL_FUZZ_SECONDS by ctest (label fuzz).
#   Without: the same entry point replayed over the corpus as a regression test.
#   DEPENDS names the targets that write corpus files (built first).
# vl_add_benchmark(<name> SOURCES ... [LIBS ...])
#   A Google Benchmark binary, built by the `bench` target only.

set(VL_TEST_ARTIFACTS ${CMAKE_BINARY_DIR}/test-artifacts)
file(MAKE_DIRECTORY ${VL_TEST_ARTIFACTS})

function(vl_add_gtest name)
  cmake_parse_arguments(T "QT;UMOCKDEV;NO_TSAN" "SHARDS" "SOURCES;LIBS;LABELS;DEPENDS;SKIPPABLE" ${ARGN})
  if(T_QT AND NOT VL_WITH_QT)
    return()
  endif()
  if((T_UMOCKDEV OR T_NO_TSAN) AND "thread" IN_LIST VL_SANITIZE)
    return()
  endif()
  if(VL_FUZZ)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE VL_TEST_ARTIFACTS="${VL_TEST_ARTIFACTS}"
    VL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  if(T_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  # The environment goes in through `cmake -E env` in front of the binary,
  # the same for every entry of the binary.
  # Every binary runs in a scratch XDG home of its own inside the build tree,
  # so no test creates or reads folders under the real home.
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/data ${home}/config ${home}/cache ${home}/state)
  set(env "VL_TEST_ARTIFACTS=${VL_TEST_ARTIFACTS}" "VL_TEST_HOME=${home}" "XDG_DATA_HOME=${home}/data"
    "XDG_CONFIG_HOME=${home}/config" "XDG_CACHE_HOME=${home}/cache" "XDG_STATE_HOME=${home}/state")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(T_LABELS)
    list(GET T_LABELS 0 label)
  else()
    set(label unit)
  endif()
  set(wrapper "")
  if(T_UMOCKDEV)
    set(label umockdev)
    # umockdev's preload library must come first; ASan tolerates it with this.
    list(APPEND env "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0")
    set(wrapper umockdev-wrapper)
  endif()
  set_property(TARGET ${name} PROPERTY VL_TEST_ENV "${env}")
  set_property(TARGET ${name} PROPERTY VL_TEST_WRAPPER "${wrapper}")
  set_property(TARGET ${name} PROPERTY VL_TEST_LABEL "${label}")
  set(others "")
  if(T_SKIPPABLE)
    list(JOIN T_SKIPPABLE ":" skippable)
    set(others "--gtest_filter=-${skippable}")
  endif()
  if(NOT T_SHARDS OR T_SHARDS EQUAL 1)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E env ${env} ${wrapper} $<TARGET_FILE:${name}> ${others})
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
  else()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(i RANGE ${last})
      add_test(NAME ${name}.shard${i}
        COMMAND ${CMAKE_COMMAND} -E env ${env} GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${i} ${wrapper}
          $<TARGET_FILE:${name}> ${others})
      set_tests_properties(${name}.shard${i} PROPERTIES LABELS ${label} TIMEOUT 600)
    endforeach()
  endif()
  # ctest counts an entry as skipped when gtest reports a skip; a case name
  # that selects nothing fails rather than passing unseen.
  foreach(case IN LISTS T_SKIPPABLE)
    add_test(NAME ${name}.${case}
      COMMAND ${CMAKE_COMMAND} -E env ${env} ${wrapper} $<TARGET_FILE:${name}> --gtest_filter=${case})
    set_tests_properties(${name}.${case} PROPERTIES LABELS ${label} TIMEOUT 600
      SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" FAIL_REGULAR_EXPRESSION "\\[==========\\] 0 tests from")
  endforeach()
endfunction()

function(vl_add_gtest_repeat name)
  cmake_parse_arguments(R "" "FILTER;REPEAT" "" ${ARGN})
  if(NOT TARGET ${name})
    return()
  endif()
  get_property(env TARGET ${name} PROPERTY VL_TEST_ENV)
  get_property(wrapper TARGET ${name} PROPERTY VL_TEST_WRAPPER)
  get_property(label TARGET ${name} PROPERTY VL_TEST_LABEL)
  add_test(NAME ${name}.repeat.${R_FILTER}
    COMMAND ${CMAKE_COMMAND} -E env ${env} ${wrapper} $<TARGET_FILE:${name}> --gtest_filter=${R_FILTER}
      --gtest_repeat=${R_REPEAT} --gtest_break_on_failure)
  set_tests_properties(${name}.repeat.${R_FILTER} PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

add_custom_target(vl_fuzzers)
function(vl_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;CORPUS;DEPENDS" ${ARGN})
  if("thread" IN_LIST VL_SANITIZE)
    return()
  endif()
  if(VL_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    if(F_DEPENDS)
      add_dependencies(${name} ${F_DEPENDS})
    endif()
    add_dependencies(vl_fuzzers ${name})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    set(args -max_total_time=${VL_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 ${dir})
    if(F_CORPUS)
      list(APPEND args ${F_CORPUS})
    endif()
    add_test(NAME fuzz.${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir})
    add_test(NAME fuzz.${name}.run COMMAND ${name} ${args})
    set_tests_properties(fuzz.${name} fuzz.${name}.run PROPERTIES LABELS fuzz)
    set_tests_properties(fuzz.${name}.run PROPERTIES DEPENDS fuzz.${name}
      TIMEOUT 600 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  elseif(NOT VL_FUZZ)
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    if(F_DEPENDS)
      add_dependencies(${name}_replay ${F_DEPENDS})
    endif()
    if(F_CORPUS)
      add_test(NAME replay.${name} COMMAND ${name}_replay ${F_CORPUS})
    else()
      add_test(NAME replay.${name} COMMAND ${name}_replay)
    endif()
    set_tests_properties(replay.${name} PROPERTIES LABELS fuzz-replay)
  endif()
endfunction()

add_custom_target(bench)
function(vl_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  if(VL_FUZZ)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} EXCLUDE_FROM_ALL ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  add_dependencies(bench ${name})
endfunction()
