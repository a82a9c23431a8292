# Test helpers shared by every tests/<area>/CMakeLists.txt.
#
# vl_add_gtest(<name> SOURCES ... [LIBS ...] [LABELS label] [QT] [UMOCKDEV] [NO_TSAN])
#   A GoogleTest executable; each test case becomes a ctest entry.
#   QT        needs Qt (skipped when VL_WITH_QT is OFF) and runs offscreen.
#   UMOCKDEV  runs under umockdev-wrapper (emulated device nodes); skipped in
#             the thread-sanitizer build.
#   NO_TSAN   skipped in the thread-sanitizer build.
# vl_add_fuzzer(<name> SOURCES ... [LIBS ...] [CORPUS dir])
#   With VL_FUZZ: a libFuzzer binary run for VL_FUZZ_SECONDS by ctest (label fuzz).
#   Without: the same entry point replayed over the corpus as a regression test.
# vl_add_benchmark(<name> SOURCES ... [LIBS ...])
#   A Google Benchmark binary, built by the `bench` target only.

include(GoogleTest)

set(VL_TEST_ARTIFACTS ${CMAKE_BINARY_DIR}/test-artifacts)
file(MAKE_DIRECTORY ${VL_TEST_ARTIFACTS})

function(vl_add_gtest name)
  cmake_parse_arguments(T "QT;UMOCKDEV;NO_TSAN" "" "SOURCES;LIBS;LABELS" ${ARGN})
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
    VL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VL_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared")
  if(T_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  # The environment goes in through `cmake -E env` as the test's launcher: a
  # list-valued ENVIRONMENT property does not survive test discovery.
  set(env "VL_TEST_ARTIFACTS=${VL_TEST_ARTIFACTS}")
  if(T_QT)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  # One label per test (a list does not survive test discovery).
  if(T_LABELS)
    list(GET T_LABELS 0 label)
  else()
    set(label unit)
  endif()
  set(launcher ${CMAKE_COMMAND} -E env ${env})
  if(T_UMOCKDEV)
    set(label umockdev)
    # umockdev's preload library must come first; ASan tolerates it with this.
    list(APPEND launcher "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0" umockdev-wrapper)
  endif()
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${launcher})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${label} TIMEOUT 300
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST)
endfunction()

add_custom_target(vl_fuzzers)
function(vl_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if("thread" IN_LIST VL_SANITIZE)
    return()
  endif()
  if(VL_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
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
