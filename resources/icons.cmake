# SPDX-License-Identifier: MIT
# The program icon: the SVG, PNG renders of it for the desktop, and the Qt
# resource with the icon that the program itself shows.
set(kv_icon_svg ${CMAKE_CURRENT_LIST_DIR}/kvfont16.svg)
set(kv_icon_sizes 16 32 48 64 128 256)
set(kv_icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)

add_executable(kv_iconrender ${CMAKE_CURRENT_LIST_DIR}/iconrender.cpp)
target_link_libraries(kv_iconrender PRIVATE kv_warnings Qt6::Gui Qt6::Svg)
set_target_properties(kv_iconrender PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

set(kv_icon_pngs)
foreach(size ${kv_icon_sizes})
    list(APPEND kv_icon_pngs ${kv_icon_dir}/${size}x${size}/kvfont16.png)
endforeach()
add_custom_command(
    OUTPUT ${kv_icon_pngs}
    COMMAND kv_iconrender ${kv_icon_svg} ${kv_icon_dir} ${kv_icon_sizes}
    DEPENDS kv_iconrender ${kv_icon_svg}
    COMMENT "Rendering the program icon"
    VERBATIM)
add_custom_target(kv_icons ALL DEPENDS ${kv_icon_pngs})

foreach(size ${kv_icon_sizes})
    install(FILES ${kv_icon_dir}/${size}x${size}/kvfont16.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${kv_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The icon inside the program (":/icons/kvfont16.svg"); the dialog calls
# Q_INIT_RESOURCE(kvfont16), so the static library keeps it.
target_sources(kv_info PRIVATE ${CMAKE_CURRENT_LIST_DIR}/kvfont16.qrc)
