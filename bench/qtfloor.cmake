# SPDX-License-Identifier: MIT
# A one-label Qt window: the floor beside which catalogue_startup.py times
# the viewer's start-up.
if(TARGET kv_app)
    add_executable(bench_qtfloor ${CMAKE_CURRENT_LIST_DIR}/qtfloor_bench.cpp)
    target_link_libraries(bench_qtfloor PRIVATE kv_app)
endif()
