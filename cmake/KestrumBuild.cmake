# How the project compiles: the compiler cache, unity units and the flags of
# the build types.

# ccache, when present. The base folder makes hits work across checkouts of
# the project on one machine: paths under it are hashed relative to it, and
# debug information names files relative to the checkout, so the folder a
# checkout lives in never changes an object.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(KESTRUM_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
        "CCACHE_NOHASHDIR=1"
        "CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime"
        "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTRUM_COMPILER_LAUNCHER})
    set(CMAKE_C_COMPILER_LAUNCHER ${KESTRUM_COMPILER_LAUNCHER})
endif()
add_compile_options("-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.")

# Unity units: the files of a library or a test folder are compiled a batch
# at a time, so the headers they share are parsed once per batch. The `dev`
# preset turns this off so a one-file change rebuilds one file. File-local
# names must be unique across a folder for this (an anonymous namespace does
# not keep two files apart inside one unit).
option(KESTRUM_UNITY_BUILD "Compile the files of a library in batches" ON)
set(KESTRUM_UNITY_BATCH 12 CACHE STRING "Files per unity unit")
function(kestrum_unity target)
    if(KESTRUM_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${KESTRUM_UNITY_BATCH})
    endif()
endfunction()
