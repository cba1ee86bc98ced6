# SPDX-License-Identifier: MIT
# Measuring every family's sample through the text engine against a QFont
# per family measured with QFontMetrics.
if(TARGET kv_catalogue)
    add_executable(bench_textengine ${CMAKE_CURRENT_LIST_DIR}/textengine_bench.cpp)
    target_link_libraries(bench_textengine PRIVATE kv_warnings kv_catalogue Qt6::Gui)
endif()
