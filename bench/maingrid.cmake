# SPDX-License-Identifier: MIT
# The main window's grid on the machine's fonts: row-height rebuilds and
# full repaints of a 1920 x 1080 window, against a QFont per family.
if(TARGET kv_app)
    add_executable(bench_maingrid ${CMAKE_CURRENT_LIST_DIR}/maingrid_bench.cpp)
    target_link_libraries(bench_maingrid PRIVATE kv_warnings kv_app kv_benchsupport Qt6::Test)
endif()
