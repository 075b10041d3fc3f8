# libFuzzer targets, built only with -DTALV_FUZZ=ON and clang (scripts/fuzz.sh sets up such a
# build folder). In that build every library is compiled with coverage instrumentation and the
# address and undefined-behaviour sanitizers, so that the readers a target calls are both guided
# and checked; build only the "fuzz" target there.
#
# talv_add_fuzzer(<name> SOURCES src... [LIBS lib...] [INCLUDES dir...])
# Makes <build>/bin/fuzz_<name> (in bin/, so that it finds the template database as the
# programs do). Beside its source a target keeps corpus/ (seed inputs) and
# <name>.dict (the format's keywords); scripts/fuzz.sh finds them by that name.
if(TALV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TALV_FUZZ needs clang++ (set CMAKE_CXX_COMPILER=clang++)")
    endif()
    # vptr checks misfire across the system Qt libraries' type information.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=vptr
        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
    add_custom_target(fuzz)
endif()

function(talv_add_fuzzer name)
    if(NOT TALV_FUZZ)
        return()
    endif()
    cmake_parse_arguments(F "" "" "SOURCES;LIBS;INCLUDES" ${ARGN})
    set(_target "fuzz_${name}")
    add_executable(${_target} EXCLUDE_FROM_ALL ${F_SOURCES})
    target_include_directories(${_target} PRIVATE
        "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/fuzz" ${F_INCLUDES})
    target_link_libraries(${_target} PRIVATE Qt6::Core ${F_LIBS})
    target_link_options(${_target} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${_target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TALV_BIN_DIR}")
    add_dependencies(fuzz ${_target})
endfunction()
