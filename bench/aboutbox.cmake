# SPDX-License-Identifier: MIT
# The information dialog: resident memory after many openings, beside a plain
# Qt dialog of as many labels.
if(TARGET kv_info)
    add_executable(bench_aboutbox ${CMAKE_CURRENT_LIST_DIR}/aboutbox_bench.cpp)
    target_link_libraries(bench_aboutbox PRIVATE kv_info kv_benchsupport)
endif()
