# Every target of ours gets the same strict warnings; warnings are errors so that
# they are dealt with when they appear, not after they have piled up. What the
# pixels depend on is not here but in ExactFloat.cmake: a warning option may
# change freely, those may not.
add_library(ml_warnings INTERFACE)
target_compile_options(ml_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)
