# SPDX-License-Identifier: MIT
# kv_add_library(<name> SOURCES ... [LIBS ...])
# A static library of one source folder; its folder is the include root
# (headers are included as "platform/vcl/drawgrid.h", "catalogue/fontlist.h").
function(kv_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC kv_warnings ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# kv_add_test(<name> SOURCES ... LIBS ... [NEEDS_GUI] [NEEDS_DISPLAY])
# A GoogleTest executable run by CTest. Every test runs against the private
# font catalogue of tests/fixtures/fonts, never the machine's fonts.
# NEEDS_GUI: Qt's offscreen platform. NEEDS_DISPLAY: a real X server (Xvfb),
# started by the test itself; such tests carry the label "e2e".
function(kv_add_test name)
    cmake_parse_arguments(ARG "NEEDS_GUI;NEEDS_DISPLAY" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE kv_warnings kv_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    set(env
        "FONTCONFIG_FILE=${KV_TEST_FONTCONFIG}"
        "LC_ALL=C.UTF-8"
        "HOME=${PROJECT_BINARY_DIR}/tests/home"
        "XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/tests/home/.config"
        "XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/tests/home/.cache"
        "KV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        "KV_BINARY_DIR=${PROJECT_BINARY_DIR}"
        "ASAN_OPTIONS=detect_leaks=0"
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

# kv_add_folder_tests(LIBS ... [NEEDS_GUI] [EXCLUDE files...])
# One test executable per *_test.cpp file of the calling folder, each linked
# with the folder's libraries: test_<folder>_<file>. EXCLUDE leaves files out
# that the folder adds with kv_add_test itself.
function(kv_add_folder_tests)
    cmake_parse_arguments(ARG "NEEDS_GUI" "" "LIBS;EXCLUDE" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(ex ${ARG_EXCLUDE})
        list(REMOVE_ITEM tests ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" folder "${folder}")
    foreach(test ${tests})
        get_filename_component(base ${test} NAME_WE)
        string(REGEX REPLACE "_test$" "" base "${base}")
        set(gui)
        if(ARG_NEEDS_GUI)
            set(gui NEEDS_GUI)
        endif()
        kv_add_test(test_${folder}_${base} SOURCES ${test} LIBS ${ARG_LIBS} ${gui})
    endforeach()
endfunction()

# kv_add_folder_library(<name> [LIBS ...] [PRIVATE_LIBS ...] [EXCLUDE files...])
# A library of every .cpp and .h of the calling folder.
function(kv_add_folder_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;PRIVATE_LIBS;EXCLUDE" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(ex ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
    endforeach()
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        # A folder whose code is still to come: an empty target others can link.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE kv_warnings ${ARG_LIBS})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        return()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    kv_add_library(${name} SOURCES ${sources} ${headers} LIBS ${ARG_LIBS} PRIVATE_LIBS ${ARG_PRIVATE_LIBS})
    # Ninja reruns moc only for files it has parsed before: a header that joins
    # an existing build tree would never be moc'ed. When the list changes, drop
    # the autogen stamp so that moc looks at every header again.
    string(MD5 header_list_hash "${headers}")
    if(NOT "${header_list_hash}" STREQUAL "${KV_HEADERS_${name}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        set(KV_HEADERS_${name} "${header_list_hash}" CACHE INTERNAL "")
    endif()
endfunction()
