# SPDX-License-Identifier: MIT
# The main window's print button over a whole catalogue to a PDF file: time
# and peak resident memory, a selection of 20 rows against all rows.
if(TARGET kv_app AND TARGET kv_testsupport)
    add_executable(bench_mainprint ${CMAKE_CURRENT_LIST_DIR}/mainprint_bench.cpp)
    target_link_libraries(bench_mainprint PRIVATE kv_app kv_testsupport kv_benchsupport)
endif()
