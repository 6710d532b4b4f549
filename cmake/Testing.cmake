# ml_add_test_suite(<name> [QT] SOURCES <files>… LIBS <libraries>…)
#
# One GoogleTest program and its registration: every test case becomes a ctest
# test of its own, named Suite.Case. Each program links the shared test support
# (tests/support) and the warnings; QT programs get the shared Qt main, which
# creates the QApplication, and run offscreen.
function(ml_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} ml_test_support ml_warnings)
  if(arg_QT)
    target_link_libraries(${name} PRIVATE ml_qt_test_main)
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 30
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    )
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
