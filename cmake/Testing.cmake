# Registers a GoogleTest program. Natively every test case becomes a test of
# its own. In the Windows cross build the whole program is one test run under
# Wine: starting Wine once per case would cost about a second each.
function(ml_add_gtest target)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${target} COMMAND ${target})
    # One Wine test at a time: programs of one prefix share one Wine desktop,
    # and the end-to-end test's must be the one on its X display.
    set_tests_properties(${target} PROPERTIES LABELS wine TIMEOUT 180 RESOURCE_LOCK wineprefix)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
