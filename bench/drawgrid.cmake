# SPDX-License-Identifier: MIT
# Paint time of the draw grid with many rows.
add_executable(kv_bench_drawgrid ${CMAKE_CURRENT_LIST_DIR}/drawgrid_bench.cpp)
target_link_libraries(kv_bench_drawgrid PRIVATE kv_platform_vcl)
