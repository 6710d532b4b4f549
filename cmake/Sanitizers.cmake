# ML_SANITIZE builds everything with ASan + UBSan; any report aborts the process
# so that a test run under the sanitizers fails instead of printing and passing.
if(ML_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
