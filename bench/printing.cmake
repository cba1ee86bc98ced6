# SPDX-License-Identifier: MIT
# Printing: a grid of N rows with a text-drawing handler to a PDF file; time
# and peak resident memory per run.
if(TARGET kv_printing)
    add_executable(bench_printing ${CMAKE_CURRENT_LIST_DIR}/printing_bench.cpp)
    target_link_libraries(bench_printing PRIVATE kv_printing kv_benchsupport)
endif()
