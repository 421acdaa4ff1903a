# The warning flags of every target: each links vantrel_warnings. Configure with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON to make them errors (CI does). Every string literal says its
# encoding, and no name hides another.
add_library(vantrel_warnings INTERFACE)
target_compile_options(vantrel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(vantrel_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
