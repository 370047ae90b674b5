find_package(GTest REQUIRED)

add_custom_target(asan_tests)

# The local hall folder (the goods catalogue and pictures) for a test or benchmark that starts
# the client.
function(luodui_use_hall name)
  target_compile_definitions(${name} PRIVATE LUODUI_HALL_DIR="${LUODUI_HALL_DIR}")
  add_dependencies(${name} hall_fixture)
endfunction()

# luodui_test(name [QT] [HALL] SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS asan])
# One GoogleTest binary, registered with CTest; window tests run headless.
# QT gives the binary a main() that creates a QApplication first.
# HALL gives it the local hall folder the build writes (LUODUI_HALL_DIR).
# The label asan puts the binary into the AddressSanitizer run of test.sh.
function(luodui_test name)
  cmake_parse_arguments(T "QT;HALL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_HALL)
    luodui_use_hall(${name})
  endif()
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} qt_test_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUODUI_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp_${name}"
    TIMEOUT 300)
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    if("asan" IN_LIST T_LABELS)
      add_dependencies(asan_tests ${name})
    endif()
  endif()
endfunction()

# luodui_bench(name [HALL] SOURCES a.cpp LIBS lib1)
function(luodui_bench name)
  cmake_parse_arguments(B "HALL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  if(B_HALL)
    luodui_use_hall(${name})
  endif()
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
