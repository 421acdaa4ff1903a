# The warning flags of every target: each links vantrel_warnings. Configure with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON to make them errors (CI does).
add_library(vantrel_warnings INTERFACE)
target_compile_options(vantrel_warnings INTERFACE -Wall -Wextra -Wpedantic)
