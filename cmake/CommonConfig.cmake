# One interface target carries the language level, warnings and Qt's
# string-safety defines for every target of the project.
add_library(quenbridge_options INTERFACE)
target_compile_features(quenbridge_options INTERFACE cxx_std_20)
target_compile_options(quenbridge_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(quenbridge_options INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)

# AddressSanitizer build (scripts/test-asan): every target of the project,
# tests included, checks its memory use as it runs.
option(QUENBRIDGE_ASAN "Build with AddressSanitizer" OFF)
if(QUENBRIDGE_ASAN)
    # GCC's flow analysis under the sanitizer reports variants and optionals
    # as maybe uninitialized where the plain build sees they are not.
    target_compile_options(quenbridge_options INTERFACE -fsanitize=address -fno-omit-frame-pointer
        -Wno-maybe-uninitialized)
    target_link_options(quenbridge_options INTERFACE -fsanitize=address)
endif()
