# Every target of ours gets the same strict warnings; warnings are errors so that
# they are dealt with when they appear, not after they have piled up.
add_library(ml_warnings INTERFACE)
target_compile_options(ml_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)

# The fin vector's real arithmetic is modelled in integers, but the wide pens'
# outlines are computed in double precision, whose basic operations round alike
# on every processor: value-changing floating-point optimisations would move
# pixels.
if(CMAKE_CXX_FLAGS MATCHES "fast-math")
  message(FATAL_ERROR "-ffast-math changes the rounding the stimulus relies on; remove it")
endif()
target_compile_options(ml_warnings INTERFACE -fno-fast-math)
