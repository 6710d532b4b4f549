# ml_add_test_suite(<name> [QT] SOURCES <files>… LIBS <libraries>…)
#
# One GoogleTest program and its registration. Each program links the shared
# test support (tests/support) and the warnings; QT programs get the shared Qt
# main, which creates the QApplication, and run offscreen.
#
# Natively every test case becomes a ctest test of its own, named Suite.Case.
# In the cross builds the whole program is one test, run under Wine (starting
# Wine once per case would cost about a second each) or qemu-user. The
# WebAssembly build runs each program once under Node.js, on the real file
# system.
function(ml_add_test_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} ml_test_support ml_warnings)
  if(arg_QT)
    target_link_libraries(${name} PRIVATE ml_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()

  if(EMSCRIPTEN)
    # The test code itself, and the whole program's final pass, need no more
    # than light optimisation; the libraries under test keep the build's own.
    # At the build's -O3 emscripten spends minutes on each test program.
    target_compile_options(${name} PRIVATE -O1)
    target_link_options(${name} PRIVATE -O1)
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
      # Node 18+ has fetch(), which this emscripten then tries on a file path.
      -sWASM_ASYNC_COMPILATION=0)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS wasm TIMEOUT 300)
  elseif(CMAKE_CROSSCOMPILING AND WIN32)
    add_test(NAME ${name} COMMAND ${name})
    # Windowless, in the emulator's prefix of their own (CMakeLists.txt): they
    # take no lock on the end-to-end tests' prefix, whose desktop must be on
    # the X display of the test that holds it.
    set_tests_properties(${name} PROPERTIES LABELS wine TIMEOUT 180)
  elseif(CMAKE_CROSSCOMPILING)
    # Other processors (arm64) run under qemu-user, a whole program at a time.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS qemu TIMEOUT 180)
  elseif(arg_QT)
    gtest_discover_tests(${name}
      DISCOVERY_TIMEOUT 30
      PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
    )
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
