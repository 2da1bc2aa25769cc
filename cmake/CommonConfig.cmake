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

# Sanitizer build (scripts/test-asan): every target of the project, tests
# included, checks its memory use and its arithmetic, casts and loads as it
# runs; undefined behaviour stops the process, so it fails its test.
option(QUENBRIDGE_ASAN "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUENBRIDGE_ASAN)
    set(quenbridge_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    # -O1 and line tables alone, as the sanitizers advise: reports keep
    # their frames and file lines, and the instrumented tree builds far
    # faster than with -O2 and full debug information. GCC's flow analysis
    # under the sanitizer reports variants and optionals as maybe
    # uninitialized where the plain build sees they are not.
    target_compile_options(quenbridge_options INTERFACE ${quenbridge_sanitizers} -fno-omit-frame-pointer -O1 -g1
        -Wno-maybe-uninitialized)
    target_link_options(quenbridge_options INTERFACE ${quenbridge_sanitizers})
endif()

# Fuzzing build (scripts/fuzz, with clang): every target of the project is
# instrumented for libFuzzer's coverage and checked by the address and
# undefined-behaviour sanitizers, so a fuzz target links the decoders as the
# core library builds them; the first undefined behaviour stops the run.
option(QUENBRIDGE_FUZZING "Build the fuzz targets with libFuzzer and sanitizers (clang only)" OFF)
if(QUENBRIDGE_FUZZING)
    # Clang 14 cannot check the types of indirect calls in coroutines (the
    # QCoro tasks of the services): "Cannot represent a difference across
    # sections". That one check is left out.
    set(quenbridge_fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined)
    target_compile_options(quenbridge_options INTERFACE -fsanitize=fuzzer-no-link ${quenbridge_fuzz_sanitizers}
        -fno-omit-frame-pointer)
    target_link_options(quenbridge_options INTERFACE ${quenbridge_fuzz_sanitizers})
endif()

# Precompiled headers: the outside headers most units include, compiled once
# per target (cmake/pch/). ccache can only reuse units built on them when it
# may ignore the header's build time and predefined macros.
set(QUENBRIDGE_PCH_DIR ${PROJECT_SOURCE_DIR}/cmake/pch)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Unity builds: each target compiles its sources in batches of this many
# files, so the headers every file includes are parsed once per batch. Names
# local to a file (anonymous namespaces, static functions) must therefore be
# unique within their target.
set(QUENBRIDGE_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity batch (0 turns unity builds off)")
function(quenbridge_unity_build target)
    if(QUENBRIDGE_UNITY_BATCH_SIZE GREATER 0)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${QUENBRIDGE_UNITY_BATCH_SIZE})
        # A batch includes its sources as if they were headers, so GCC takes a
        # test fixture in an anonymous namespace for one shared between units.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()
