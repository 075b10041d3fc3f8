# talv_add_plugin(<name> SOURCES src... [LIBS lib...]
#                 [MANIFEST file] [FOLDER folder] [OUTPUT_DIRECTORY dir] [NO_INSTALL])
#
# Builds one designer plug-in: a Qt plug-in (MODULE library) "libtalv_plugin_<name>.so" whose
# embedded Qt metadata is the plug-in's own plugin.json, placed with that plugin.json in
#   <build>/lib/talv-quillmark/plugins/<folder>/        (TALV_PLUGINS_DIR)
# and installed the same way to
#   <prefix>/lib/talv-quillmark/plugins/<folder>/
# so the designer finds it in the build tree exactly as when installed.
#
# A plug-in folder plugins/libtalv_plugin_<name>/ holds plugin.json, its sources and, when it has
# any, tests/ (added here, so the folder's CMakeLists.txt must not add it again). The whole
# CMakeLists.txt of a plug-in is usually one call:
#
#   talv_add_plugin(export_pdf
#       SOURCES PdfExportPlugin.cpp PdfExportPlugin.h
#       LIBS quorvel_core Qt6::PrintSupport)
#
# and the plug-in class declares its metadata from the file next to it:
#
#   Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")
#
# The target is talv_plugin_<name>; it links talv_plugin_sdk and Qt6::Core besides LIBS.
# plugin.json must name the library for Linux ("binary": {"linux": "libtalv_plugin_<name>.so"})
# and carry "id" and "apiVersion"; the host refuses a library whose embedded metadata differs
# from the manifest beside it, which is why both come from this one file.
#
# MANIFEST (default <folder>/plugin.json), FOLDER (default the calling folder's name),
# OUTPUT_DIRECTORY (default TALV_PLUGINS_DIR) and NO_INSTALL exist for test fixtures that build
# several small plug-ins from one test folder.
function(talv_add_plugin name)
    cmake_parse_arguments(P "NO_INSTALL" "MANIFEST;FOLDER;OUTPUT_DIRECTORY" "SOURCES;LIBS" ${ARGN})
    if(NOT P_SOURCES)
        message(FATAL_ERROR "talv_add_plugin(${name}): SOURCES is required")
    endif()
    if(NOT P_MANIFEST)
        set(P_MANIFEST "${CMAKE_CURRENT_SOURCE_DIR}/plugin.json")
    endif()
    get_filename_component(P_MANIFEST "${P_MANIFEST}" ABSOLUTE)
    if(NOT P_FOLDER)
        get_filename_component(P_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    endif()
    if(NOT P_OUTPUT_DIRECTORY)
        set(P_OUTPUT_DIRECTORY "${TALV_PLUGINS_DIR}")
    endif()
    set(_target "talv_plugin_${name}")
    set(_binary "libtalv_plugin_${name}.so")
    set(_out "${P_OUTPUT_DIRECTORY}/${P_FOLDER}")

    # A manifest that names another library would leave the plug-in "missing" at run time;
    # say so now.
    if(NOT EXISTS "${P_MANIFEST}")
        message(SEND_ERROR "talv_add_plugin(${name}): no manifest at ${P_MANIFEST}")
        return()
    endif()
    file(READ "${P_MANIFEST}" _json)
    string(JSON _linux ERROR_VARIABLE _err GET "${_json}" binary linux)
    if(_err OR NOT _linux STREQUAL _binary)
        message(SEND_ERROR "talv_add_plugin(${name}): ${P_MANIFEST} must name \"${_binary}\" as its \"binary\" for \"linux\"")
    endif()
    foreach(key id apiVersion)
        string(JSON _value ERROR_VARIABLE _err GET "${_json}" ${key})
        if(_err OR _value STREQUAL "")
            message(SEND_ERROR "talv_add_plugin(${name}): ${P_MANIFEST} has no \"${key}\"")
        endif()
    endforeach()

    # moc embeds the manifest found first beside the source, then on the include path; the copy
    # in the target's own metadata folder serves sources that have no plugin.json next to them.
    set(_meta "${CMAKE_CURRENT_BINARY_DIR}/${_target}_metadata")
    configure_file("${P_MANIFEST}" "${_meta}/plugin.json" COPYONLY)
    configure_file("${P_MANIFEST}" "${_out}/plugin.json" COPYONLY)

    add_library(${_target} MODULE ${P_SOURCES})
    # AUTOMOC re-runs moc when the manifest changes, but ninja has already judged the objects
    # that include moc's output; without this the new metadata is only built in one build later.
    set_property(SOURCE ${P_SOURCES} "${CMAKE_CURRENT_BINARY_DIR}/${_target}_autogen/mocs_compilation.cpp"
        APPEND PROPERTY OBJECT_DEPENDS "${P_MANIFEST}")
    target_include_directories(${_target} PRIVATE "${_meta}")
    target_link_libraries(${_target} PRIVATE talv_plugin_sdk Qt6::Core ${P_LIBS})
    set_target_properties(${_target} PROPERTIES
        PREFIX "lib"
        OUTPUT_NAME "talv_plugin_${name}"
        SUFFIX ".so"
        LIBRARY_OUTPUT_DIRECTORY "${_out}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    # Each plug-in links its own copy of the label core; keep those copies private so that two
    # plug-ins (or a plug-in and the designer) never bind to each other's.
    target_link_options(${_target} PRIVATE "LINKER:--exclude-libs,ALL")

    if(NOT P_NO_INSTALL)
        install(TARGETS ${_target} LIBRARY DESTINATION "${TALV_PLUGINS_SUBDIR}/${P_FOLDER}")
        install(FILES "${P_MANIFEST}" DESTINATION "${TALV_PLUGINS_SUBDIR}/${P_FOLDER}" RENAME plugin.json)
    endif()
    if(BUILD_TESTING AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt")
        add_subdirectory(tests)
    endif()
endfunction()
