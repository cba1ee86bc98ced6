# SPDX-License-Identifier: MIT
# The build's helpers. Every one takes its sources by name (no globbing) and
# stops the configuration on an argument it does not know.

# Stops with an error when the calling helper got arguments it did not parse.
macro(kv_check_arguments helper)
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${helper}: unknown arguments: ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(ARG_KEYWORDS_MISSING_VALUES)
        message(FATAL_ERROR "${helper}: no value for: ${ARG_KEYWORDS_MISSING_VALUES}")
    endif()
endmacro()

# kv_add_library(<name> SOURCES ... [LIBS ...] [PRIVATE_LIBS ...]
#                [PCH header | PCH_FROM target])
# A static library of one source folder, with its .cpp and .h files named.
# src/ is the include root (headers are included as "platform/vcl/drawgrid.h",
# "catalogue/fontlist.h"). PCH: a header of outside headers (cmake/pch/)
# compiled once for the library; PCH_FROM: the one of another library, whose
# compile definitions and flags must be the same.
function(kv_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PCH;PCH_FROM" "SOURCES;LIBS;PRIVATE_LIBS")
    kv_check_arguments(kv_add_library)
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "kv_add_library(${name}): no SOURCES")
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC kv_warnings ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    kv_use_pch(${name} "${ARG_PCH}" "${ARG_PCH_FROM}")
endfunction()

# The precompiled header of a target: its own header, or another target's.
# The target's moc output never takes it (most targets have none).
function(kv_use_pch name header from)
    if(NOT KV_USE_PCH)
        return()
    endif()
    if(header)
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/${header})
    elseif(from)
        target_precompile_headers(${name} REUSE_FROM ${from})
    else()
        return()
    endif()
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# kv_add_test(<name> SOURCES ... [LIBS ...] [NEEDS_GUI] [NEEDS_DISPLAY] [TIMEOUT seconds])
# A GoogleTest executable run by CTest. Every test runs against the private
# font catalogue of tests/fixtures/fonts, never the machine's fonts.
# NEEDS_GUI: Qt's offscreen platform and a QApplication; without it the test
# gets a QCoreApplication and no platform plugin. NEEDS_DISPLAY: a real X
# server (Xvfb), started by the test itself; such tests carry the label "e2e".
function(kv_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "NEEDS_GUI;NEEDS_DISPLAY" "TIMEOUT" "SOURCES;LIBS")
    kv_check_arguments(kv_add_test)
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "kv_add_test(${name}): no SOURCES")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kv_warnings kv_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    kv_use_pch(${name} "" kv_testsupport)
    set(env
        "FONTCONFIG_FILE=${KV_TEST_FONTCONFIG}"
        "LC_ALL=C.UTF-8"
        "HOME=${PROJECT_BINARY_DIR}/tests/home"
        "XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/tests/home/.config"
        "XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/tests/home/.cache"
        "KV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "KV_BINARY_DIR=${PROJECT_BINARY_DIR}"
        "ASAN_OPTIONS=detect_leaks=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    if(ARG_NEEDS_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    set(labels unit)
    if(ARG_NEEDS_DISPLAY)
        set(labels e2e)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    # gtest_discover_tests passes only the first value of a list property on to
    # the discovered tests, so the environment comes through a launcher that
    # runs both the discovery and every test.
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${env})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        DISCOVERY_MODE PRE_TEST
        PROPERTIES LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# kv_add_tests(TESTS <base> ... LIBS ... [NEEDS_GUI])
# One test executable per named base of the calling folder: <base>_test.cpp
# becomes test_<folder>_<base> (tests/platform/vcl/form_test.cpp:
# test_platform_vcl_form), each linked with LIBS.
function(kv_add_tests)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "NEEDS_GUI" "" "TESTS;LIBS")
    kv_check_arguments(kv_add_tests)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder "${folder}")
    set(gui)
    if(ARG_NEEDS_GUI)
        set(gui NEEDS_GUI)
    endif()
    foreach(base ${ARG_TESTS})
        kv_add_test(test_${folder}_${base} SOURCES ${base}_test.cpp LIBS ${ARG_LIBS} ${gui})
    endforeach()
endfunction()
