# SPDX-License-Identifier: GPL-3.0-or-later
# zorbin_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                 [QT | QT_GTEST])
# Registers one test executable with ctest. Tests without a LABELS entry carry the label
# "fast". QT tests are Qt Test programs; QT_GTEST tests are GoogleTest suites that run
# inside a QApplication; the others are plain GoogleTest suites. Every test runs on the
# offscreen platform (no display needed) with a private, empty configuration folder and data
# folder (where the learning history lives), and a sound server that does not exist, so that
# no suite plays through the desktop's (the audio suites start one of their own).
function(zorbin_add_test)
  cmake_parse_arguments(ARG "QT;QT_GTEST" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  if(ARG_QT)
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test)
  elseif(ARG_QT_GTEST)
    target_link_libraries(${ARG_NAME} PRIVATE zorbin_qt_gtest_main GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
  else()
    target_link_libraries(${ARG_NAME} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  if(NOT ARG_LABELS)
    set(ARG_LABELS fast)
  endif()
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  set(environment QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${ARG_NAME}
      XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${ARG_NAME} PULSE_SERVER=unix:${CMAKE_BINARY_DIR}/no-sound-server
      ${ZORBIN_SANITIZER_ENVIRONMENT})
  set_tests_properties(${ARG_NAME} PROPERTIES
    ENVIRONMENT "${environment}"
    LABELS "${ARG_LABELS}")
endfunction()
