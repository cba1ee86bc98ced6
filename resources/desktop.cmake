# SPDX-License-Identifier: MIT
install(FILES ${CMAKE_CURRENT_LIST_DIR}/kvfont16.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
