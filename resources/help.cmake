# SPDX-License-Identifier: MIT
# The help document. The help lookup (src/platform/system/helpdocument.h) maps
# the help file name "kolvfont.hlp" to "kolvfont.html" and looks for it in
# <executable dir>/help and <executable dir>/../share/kvfont16/help.
# The build copies it beside the executable (build/src/app/help); the install
# puts it into <prefix>/share/kvfont16/help.
# kolvfont.en.html is the English document, shown when the program speaks English.
set(kv_help_sources ${CMAKE_CURRENT_LIST_DIR}/help/kolvfont.html ${CMAKE_CURRENT_LIST_DIR}/help/kolvfont.en.html)
set(KV_HELP_BUILD_DIR ${PROJECT_BINARY_DIR}/src/app/help)
set(kv_help_outputs)
foreach(source ${kv_help_sources})
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${KV_HELP_BUILD_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_HELP_BUILD_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${KV_HELP_BUILD_DIR}/${name}
        DEPENDS ${source}
        COMMENT "Copying the help document ${name}"
        VERBATIM)
    list(APPEND kv_help_outputs ${KV_HELP_BUILD_DIR}/${name})
endforeach()
add_custom_target(kv_help ALL DEPENDS ${kv_help_outputs})
install(FILES ${kv_help_sources} DESTINATION ${CMAKE_INSTALL_DATADIR}/kvfont16/help)
