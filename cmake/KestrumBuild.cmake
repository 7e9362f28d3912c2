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
#
# The units are written here rather than by CMake's UNITY_BUILD: CMake's
# include their files by absolute path, so two checkouts of one commit never
# share a cached object. Ours include them relative to the unit, which is the
# same in every checkout that keeps its build folder inside the checkout.
option(KESTRUM_UNITY_BUILD "Compile the files of a library in batches" ON)
set(KESTRUM_UNITY_BATCH 12 CACHE STRING "Files per unity unit")
function(kestrum_unity target)
    if(KESTRUM_UNITY_BUILD)
        # At the end of the folder, once every source of the target is known
        # (a deferred call reads its arguments late: the name is baked in).
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _kestrum_write_unity_units [[${target}]])")
    endif()
endfunction()

function(_kestrum_write_unity_units target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(unit_dir "${binary_dir}/CMakeFiles/${target}.dir/unity")
    set(batch)
    set(batched)
    set(units)
    set(index 0)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${source_dir}/${source}")
        endif()
        get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(generated "${source}" GENERATED)
        # A file with flags of its own compiles alone.
        get_source_file_property(defines "${source}" COMPILE_DEFINITIONS)
        get_source_file_property(options "${source}" COMPILE_OPTIONS)
        get_source_file_property(includes "${source}" INCLUDE_DIRECTORIES)
        if(skip OR generated OR defines OR options OR includes)
            continue()
        endif()
        list(APPEND batch "${source}")
        list(LENGTH batch size)
        if(size EQUAL KESTRUM_UNITY_BATCH)
            _kestrum_write_unity_unit("${unit_dir}" ${index} ${batch})
            list(APPEND units "${unit_dir}/unity_${index}.cpp")
            list(APPEND batched ${batch})
            math(EXPR index "${index} + 1")
            set(batch)
        endif()
    endforeach()
    if(batch)
        _kestrum_write_unity_unit("${unit_dir}" ${index} ${batch})
        list(APPEND units "${unit_dir}/unity_${index}.cpp")
        list(APPEND batched ${batch})
    endif()
    if(units)
        set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
        set_source_files_properties(${units} PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${units})
    endif()
endfunction()

function(_kestrum_write_unity_unit unit_dir index)
    set(text "// Generated: compiles these files as one unit.\n")
    foreach(source IN LISTS ARGN)
        file(RELATIVE_PATH relative "${unit_dir}" "${source}")
        string(APPEND text "#include \"${relative}\"\n")
    endforeach()
    # Rewritten only when the batch changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT "${unit_dir}/unity_${index}.cpp" CONTENT "${text}" @ONLY)
endfunction()

# CMake 3.25 with Ninja re-runs moc only when a file it already knew changed:
# a file that arrives later (a new feature folder, or a merge that brings
# files older than the last moc run) must wake it up. Moc also follows the
# configure step, which writes the list of files it scans.
function(kestrum_moc_follows target)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${ARGN}
        "${binary_dir}/CMakeFiles/${target}_autogen.dir/AutogenInfo.json")
endfunction()
