# GoogleTest comes from Debian: the installed package for native builds, and its
# sources (/usr/src/googletest) compiled with the cross compiler for Windows.
if(NOT PAXTE_TESTS)
  return()
endif()
enable_testing()
include(GoogleTest)
if(CMAKE_CROSSCOMPILING)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # googletest 1.12 and later name their own aliases.
  if(NOT TARGET GTest::gtest)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
  endif()
else()
  find_package(GTest REQUIRED)
endif()

# Each case ends within a second or two even under the sanitizers; a case that
# hangs fails at its limit instead of holding a core for the whole run. Under
# wine a whole program is one test, wine's own start included.
set(PAXTE_GTEST_CASE_TIMEOUT 60)
set(PAXTE_GTEST_PROGRAM_TIMEOUT 300)

# Registers a GoogleTest program. A cross-built one runs under the emulator
# (wine) as one test, since discovering its cases would start wine twice.
# Each of its sources takes the value printers first, so that a failure shows
# a Rect or a step-file name as text, the same in every program.
# paxte_add_gtest(target [LABELS label...]): LABELS marks every case, e.g.
# `display` for programs that start an X server of their own.
function(paxte_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS")
  target_link_libraries(${target} PRIVATE GTest::gtest_main paxte_warnings)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PAXTE_GENERATED})
  target_compile_options(${target} PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/value_printers.h>")
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT ${PAXTE_GTEST_PROGRAM_TIMEOUT})
    if(arg_LABELS)
      set_tests_properties(${target} PROPERTIES LABELS "${arg_LABELS}")
    endif()
  else()
    set(labels)
    if(arg_LABELS)
      set(labels LABELS "${arg_LABELS}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         PROPERTIES TIMEOUT ${PAXTE_GTEST_CASE_TIMEOUT} ${labels})
  endif()
endfunction()
