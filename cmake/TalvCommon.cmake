# Shared build helpers. The build tree mirrors the installed layout:
#   bin/                                  programs
#   lib/talv-quillmark/plugins/<name>/    plug-ins, each with its plugin.json
#   share/talv-quillmark/templates        template database
#   share/talv-quillmark/translations     compiled catalogues
set(TALV_BIN_DIR "${CMAKE_BINARY_DIR}/bin")
set(TALV_PLUGINS_SUBDIR "lib/talv-quillmark/plugins")
set(TALV_PLUGINS_DIR "${CMAKE_BINARY_DIR}/${TALV_PLUGINS_SUBDIR}")
set(TALV_SHARE_SUBDIR "share/talv-quillmark")
set(TALV_SHARE_DIR "${CMAKE_BINARY_DIR}/${TALV_SHARE_SUBDIR}")
# Test programs live in tests/bin with tests/share pointing at the build tree's share,
# so they find the shipped data exactly as an installed program does.
set(TALV_TEST_BIN_DIR "${CMAKE_BINARY_DIR}/tests/bin")
set(TALV_BENCH_BIN_DIR "${CMAKE_BINARY_DIR}/bench/bin")

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${TALV_BIN_DIR}")
file(MAKE_DIRECTORY "${TALV_BIN_DIR}" "${TALV_SHARE_DIR}" "${TALV_PLUGINS_DIR}" "${TALV_TEST_BIN_DIR}")
if(NOT EXISTS "${CMAKE_BINARY_DIR}/tests/share")
    file(CREATE_LINK "${CMAKE_BINARY_DIR}/share" "${CMAKE_BINARY_DIR}/tests/share" SYMBOLIC)
endif()
if(NOT EXISTS "${CMAKE_BINARY_DIR}/tests/lib")
    file(CREATE_LINK "${CMAKE_BINARY_DIR}/lib" "${CMAKE_BINARY_DIR}/tests/lib" SYMBOLIC)
endif()
# Benchmarks that read the template database find it the same way.
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
if(NOT EXISTS "${CMAKE_BINARY_DIR}/bench/share")
    file(CREATE_LINK "${CMAKE_BINARY_DIR}/share" "${CMAKE_BINARY_DIR}/bench/share" SYMBOLIC)
endif()

add_compile_options(-Wall -Wextra)
if(TALV_WERROR)
    add_compile_options(-Werror)
endif()
if(TALV_SANITIZE)
    # Undefined behaviour ends the program like a memory error does, also in a child process that
    # a test starts with an environment of its own (no UBSAN_OPTIONS).
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_definitions(QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER)

# Every test gets these, besides its own libraries.
add_library(talv_test_common INTERFACE)
target_link_libraries(talv_test_common INTERFACE Qt6::Test Qt6::Core Qt6::Gui Qt6::Widgets)

# talv_add_tests([LIBS lib...] [DEPENDS target...] [ENVIRONMENT VAR=value...] [TIMEOUT s] [SOURCES extra.cpp...])
# Makes one test program per tst_*.cpp in the calling folder. Test data sits in the folder's data/.
# Each test knows TALV_TEST_DATA_DIR, TALV_SOURCE_DIR, TALV_BUILD_DIR, TALV_BIN_DIR and TALV_PLUGINS_DIR.
function(talv_add_tests)
    cmake_parse_arguments(T "" "TIMEOUT" "LIBS;DEPENDS;ENVIRONMENT;SOURCES" ${ARGN})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    file(RELATIVE_PATH _rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "[/\\.-]" "_" _prefix "${_rel}")
    string(REGEX REPLACE "_tests$" "" _prefix "${_prefix}")
    file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp")
    list(SORT _tests)
    foreach(src IN LISTS _tests)
        get_filename_component(_name "${src}" NAME_WE)
        set(_target "${_prefix}_${_name}")
        add_executable(${_target} "${src}" ${T_SOURCES})
        set_target_properties(${_target} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY "${TALV_TEST_BIN_DIR}"
            OUTPUT_NAME "${_target}")
        target_link_libraries(${_target} PRIVATE talv_test_common ${T_LIBS})
        target_compile_definitions(${_target} PRIVATE
            TALV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
            TALV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TALV_BUILD_DIR="${CMAKE_BINARY_DIR}"
            TALV_BIN_DIR="${TALV_BIN_DIR}"
            TALV_PLUGINS_DIR="${TALV_PLUGINS_DIR}"
            TALV_TEST_BIN_DIR="${TALV_TEST_BIN_DIR}")
        if(T_DEPENDS)
            add_dependencies(${_target} ${T_DEPENDS})
        endif()
        add_test(NAME ${_target} COMMAND ${_target})
        set_tests_properties(${_target} PROPERTIES
            TIMEOUT ${T_TIMEOUT}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${T_ENVIRONMENT}")
    endforeach()
endfunction()

# talv_add_benchmarks([LIBS lib...] [DEPENDS target...])
# One benchmark program per bench_*.cpp in the calling folder; built only by the "bench" target.
if(NOT TARGET bench)
    add_custom_target(bench)
endif()
function(talv_add_benchmarks)
    cmake_parse_arguments(B "" "" "LIBS;DEPENDS" ${ARGN})
    file(GLOB _benches CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/bench_*.cpp")
    foreach(src IN LISTS _benches)
        get_filename_component(_name "${src}" NAME_WE)
        add_executable(${_name} EXCLUDE_FROM_ALL "${src}")
        set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TALV_BENCH_BIN_DIR}")
        target_link_libraries(${_name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets ${B_LIBS})
        target_compile_definitions(${_name} PRIVATE
            TALV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
            TALV_BUILD_DIR="${CMAKE_BINARY_DIR}"
            TALV_BIN_DIR="${TALV_BIN_DIR}"
            TALV_BENCH_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
        if(B_DEPENDS)
            add_dependencies(${_name} ${B_DEPENDS})
        endif()
        add_dependencies(bench ${_name})
    endforeach()
endfunction()

# talv_core_library(<target> [LIBS ...]): a static library of the sources directly in the
# calling folder; its tests/ folder, when present, is added too.
function(talv_core_library target)
    cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
    file(GLOB _src CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
    if(NOT _src)
        # Folder not filled yet; keep the target so that others can name it.
        set(_empty "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
        file(WRITE "${_empty}" "// No sources in this folder yet.\n")
        set(_src "${_empty}")
    endif()
    add_library(${target} STATIC ${_src})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/core")
    target_link_libraries(${target} PUBLIC ${L_LIBS})
endfunction()
