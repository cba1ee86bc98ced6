# SPDX-License-Identifier: MIT
# The executable's version resource: kv_versiongen turns resources/version.txt
# into a version block in the ".kvversion" section. kv_versionresource is an
# OBJECT library, so its object is always linked in and the section survives.
add_executable(kv_versiongen ${CMAKE_CURRENT_LIST_DIR}/versiongen.cpp)
target_link_libraries(kv_versiongen PRIVATE kv_warnings)

set(kv_version_source ${CMAKE_CURRENT_BINARY_DIR}/versionblock.cpp)
set(kv_version_binary ${CMAKE_CURRENT_BINARY_DIR}/versionblock.bin)
add_custom_command(
    OUTPUT ${kv_version_source} ${kv_version_binary}
    COMMAND kv_versiongen ${CMAKE_CURRENT_LIST_DIR}/version.txt ${kv_version_source} ${kv_version_binary}
    DEPENDS kv_versiongen ${CMAKE_CURRENT_LIST_DIR}/version.txt
    COMMENT "Generating the version block"
    VERBATIM)

add_library(kv_versionresource OBJECT ${kv_version_source})
target_link_libraries(kv_versionresource PRIVATE kv_warnings)
set(KV_VERSION_BLOCK_BINARY ${kv_version_binary} CACHE INTERNAL "The generated version block")
set_target_properties(kv_versiongen kv_versionresource PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
