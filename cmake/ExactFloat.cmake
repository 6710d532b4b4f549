# ml_exact_float: the compile options on which the pixels depend, for every
# library and program that draws or computes them.
#
# The fin vector's real arithmetic is modelled in integers, but the wide pens'
# outlines are computed in double precision, whose basic operations round alike
# on every processor: value-changing floating-point optimisations would move
# pixels. That includes fusing a multiply and an add into one rounding, which
# GCC does for C++ by default wherever the processor can (aarch64, or x86-64
# with -march=native), and clang (emscripten) within an expression. Every
# build (Linux, MinGW-w64, emscripten, arm64) takes these from here, whatever
# its toolchain file, so its pixels are the same bytes.
#
# The libraries where that arithmetic lives (ml_canvas, ml_rtl, ml_stimulus)
# link it PUBLIC, so that everything built on them, and every inline function
# of their headers compiled elsewhere, is compiled alike.
add_library(ml_exact_float INTERFACE)
target_compile_options(ml_exact_float INTERFACE -fno-fast-math -ffp-contract=off)

# Flags given to the whole build come before the target's own on the command
# line, which would quietly override them: a build asked for such optimisation
# is refused rather than given something else.
foreach(flags_variable CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE})
  string(TOUPPER "${flags_variable}" flags_variable)
  if("${${flags_variable}}" MATCHES "-ffast-math|-Ofast|-funsafe-math-optimizations|-fassociative-math|-freciprocal-math")
    message(FATAL_ERROR "${flags_variable} holds '${${flags_variable}}': value-changing "
      "floating-point optimisation changes the rounding the stimulus relies on; remove it")
  endif()
endforeach()
