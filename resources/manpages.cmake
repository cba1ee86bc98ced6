# SPDX-License-Identifier: MIT
# The manual page kvfont16(1): English in the plain section folder, German
# under de. The version in their headers comes from resources/version.txt.
foreach(lang de en)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/man/kvfont16.${lang}.1.in
                   ${CMAKE_CURRENT_BINARY_DIR}/man/${lang}/kvfont16.1 @ONLY)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/en/kvfont16.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/de/kvfont16.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
