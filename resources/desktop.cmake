# SPDX-License-Identifier: MIT
# The desktop entry and the AppStream metainfo that names it.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kvfont16.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/example.kolvex.kvfont16.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
