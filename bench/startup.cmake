# SPDX-License-Identifier: MIT
# Start-up: from the process start to a ready main window with the list
# filled and the columns fitted.
if(TARGET kv_app AND TARGET kv_testsupport)
    add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup_bench.cpp)
    target_link_libraries(bench_startup PRIVATE kv_app kv_testsupport kv_benchsupport)
endif()
