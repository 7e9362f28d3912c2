# How the project compiles: the compiler cache, unity units and the flags of
# the build types.

# ccache, when present. The base folder makes hits work across checkouts of
# the project on one machine: paths under it are hashed relative to it, and
# debug information names files relative to the checkout, so the folder a
# checkout lives in never changes an object. The test programs' precompiled
# header is cached too (`pch_defines`, `time_macros`): a unit that reads it
# hashes the precompiled file itself.
option(KESTRUM_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND KESTRUM_CCACHE)
    set(KESTRUM_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}"
        "CCACHE_NOHASHDIR=1"
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTRUM_COMPILER_LAUNCHER})
    set(CMAKE_C_COMPILER_LAUNCHER ${KESTRUM_COMPILER_LAUNCHER})
endif()
add_compile_options("-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.")

# GCC collects its garbage whenever its heap has grown past 128 MB and by
# its own size since the last collection. A unity unit's heap grows to one
# or two gigabytes, and each collection walks all of it: collecting only
# past 1 GB takes 3 to 9 % off a unit's compile time (one more collection
# or none per unit) for a quarter more memory at its peak (2.7 GB for the
# QML type registrations, about 1.4 GB for the largest unit). The objects
# are the same.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options("--param=ggc-min-expand=100" "--param=ggc-min-heapsize=1048576")
endif()

# scripts/build-cost --measure runs every step of the build (compiler calls,
# links, moc and the QML tools) through its timer: this is the timer's
# command, which gets the step's output and then the step's own command.
set(KESTRUM_STEP_LAUNCHER "" CACHE STRING "Command that runs and times each build step (scripts/build-cost)")
if(KESTRUM_STEP_LAUNCHER)
    set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "${KESTRUM_STEP_LAUNCHER} <OBJECT> --")
    set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${KESTRUM_STEP_LAUNCHER} <TARGET> --")
    set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${KESTRUM_STEP_LAUNCHER} <OUTPUT> --")
endif()

# Code only the tests run (the test programs and their harness) is built
# for compile speed, not run speed: it spends its time waiting on the
# product's libraries, Qt and the stand-in. Without optimisation a test unit
# compiles in a half to two thirds of the time. The stand-in service, which
# also serves the demo and the benchmarks, takes the middle level. A target's
# level only ever lowers the build type's: in a build whose product is
# compiled at -Og the stand-in keeps -Og. Debug builds are unchanged.
set(KESTRUM_TEST_CODE_OPTIMIZATION "-O0" CACHE STRING "Optimisation of the test programs and their harness in optimised builds")
set(KESTRUM_STANDIN_OPTIMIZATION "-O1" CACHE STRING "Optimisation of the stand-in service in optimised builds")

# How much a level optimises, for comparing two: -O0 < -Og < -O1 < -Os < -O2 < -O3.
function(kestrum_optimization_rank out level)
    set(ranks "-O0" "-Og" "-O1" "-Os" "-O2" "-O3")
    list(FIND ranks "${level}" rank)
    set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The optimisation of the optimised build types' flags (their last -O).
function(kestrum_build_optimization out)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    string(REGEX MATCHALL "-O[0-9gs]?" levels "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(level "-O0")
    if(levels)
        list(GET levels -1 level)
        if(level STREQUAL "-O")
            set(level "-O1")
        endif()
    endif()
    set(${out} "${level}" PARENT_SCOPE)
endfunction()

# Compiles `target` at `level` in optimised builds when that optimises less
# than the build type does.
function(kestrum_optimize_for_build target level)
    kestrum_build_optimization(build_level)
    kestrum_optimization_rank(build_rank "${build_level}")
    kestrum_optimization_rank(rank "${level}")
    if(rank LESS 0 OR rank LESS build_rank)
        target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:${level}>")
    endif()
endfunction()

# A precompiled header for the units of `target`: HEADER names it, or FROM
# names the target whose precompiled header it reuses (same flags). The
# generated files a target compiles on their own (moc, resources, QML
# loaders, the type registrations) are small or have flags of their own, and
# do without it.
function(kestrum_precompile target)
    cmake_parse_arguments(arg "" "HEADER;FROM" "" ${ARGN})
    if(arg_FROM)
        target_precompile_headers(${target} REUSE_FROM ${arg_FROM})
    else()
        target_precompile_headers(${target} PRIVATE "${arg_HEADER}")
    endif()
    cmake_language(EVAL CODE "cmake_language(DEFER CALL _kestrum_skip_precompile [[${target}]])")
endfunction()

function(_kestrum_skip_precompile target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(skipped "${binary_dir}/${target}_autogen/mocs_compilation.cpp")
    foreach(source IN LISTS sources)
        if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "/unity/unity_[^/]*\\.cpp$")
            continue()
        endif()
        get_source_file_property(generated "${source}" GENERATED)
        if(generated)
            list(APPEND skipped "${source}")
        endif()
    endforeach()
    set_source_files_properties(${skipped} TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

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
#
# moc's output for a header is compiled in the unit that holds the header's
# .cpp (or in the target's last unit), where the header is parsed already,
# instead of in one more unit per target that parses every moc'd header
# again (mocs_compilation.cpp). The unit includes it by the header's path
# from the target's folder, "<folder>/moc_<name>.cpp"; automoc reads the
# units, finds each header by that path on the include path and writes its
# output there. Such headers, and the .cpp files the units hold, leave the
# target's sources: a header automoc also found there would be listed twice
# in the QML type information of Qt 6.4 (once where it is, once where moc's
# output would have been). A .cpp with a Q_OBJECT of its own ("x.moc") stays
# a source for automoc to read, and its header keeps the usual way.
#
# A batch of 24 files compiles in about four fifths of the time two batches
# of 12 take (the headers, templates and inline functions the files share
# are read and made once instead of twice), for a unit's peak memory of
# about 1.5 GB instead of 1.1.
option(KESTRUM_UNITY_BUILD "Compile the files of a library in batches" ON)
set(KESTRUM_UNITY_BATCH 24 CACHE STRING "Files per unity unit")
set(KESTRUM_QML_UNITY_BATCH 40 CACHE STRING "Compiled QML files per unity unit")
function(kestrum_unity target)
    if(KESTRUM_UNITY_BUILD)
        # At the end of the folder, once every source of the target is known
        # (a deferred call reads its arguments late: the name is baked in).
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _kestrum_write_unity_units [[${target}]])")
    endif()
endfunction()

set(KESTRUM_MOC_MACROS "Q_OBJECT|Q_GADGET|Q_GADGET_EXPORT|Q_NAMESPACE|Q_NAMESPACE_EXPORT")
# Folders on the include path of the targets that use units: a moc include
# must name one header among them.
set(KESTRUM_INCLUDE_ROOTS "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/tools"
    "${CMAKE_SOURCE_DIR}/tools/standin")

# The include of `header`'s moc output for a unit of a target in `source_dir`,
# or "" when the header has none or its path is ambiguous.
function(_kestrum_moc_include out header source_dir)
    set(${out} "" PARENT_SCOPE)
    file(RELATIVE_PATH key "${source_dir}" "${header}")
    if(key MATCHES "^\\.\\./")
        return()
    endif()
    foreach(root IN LISTS KESTRUM_INCLUDE_ROOTS)
        if(NOT root STREQUAL source_dir AND EXISTS "${root}/${key}")
            return()
        endif()
    endforeach()
    file(STRINGS "${header}" macros REGEX "^[ \t]*(${KESTRUM_MOC_MACROS})([^A-Za-z0-9_]|$)" LIMIT_COUNT 1)
    if(NOT macros)
        return()
    endif()
    get_filename_component(dir "${key}" DIRECTORY)
    get_filename_component(name "${key}" NAME_WE)
    if(dir)
        set(${out} "${dir}/moc_${name}.cpp" PARENT_SCOPE)
    else()
        set(${out} "moc_${name}.cpp" PARENT_SCOPE)
    endif()
endfunction()

# Writes unity_<prefix><i>.cpp, `size` blocks of text a unit, from the list
# named by `list_var`, and appends their paths to the list named by `units_var`.
function(_kestrum_write_batches unit_dir prefix size list_var units_var)
    set(_kestrum_texts ${${list_var}})
    set(units ${${units_var}})
    set(text "")
    set(count 0)
    set(index 0)
    foreach(block IN LISTS _kestrum_texts)
        if(count EQUAL size)
            # Rewritten only when the text changes, so a reconfigure rebuilds nothing.
            file(CONFIGURE OUTPUT "${unit_dir}/unity_${prefix}${index}.cpp"
                CONTENT "// Generated: compiles these files as one unit.\n${text}" @ONLY)
            list(APPEND units "${unit_dir}/unity_${prefix}${index}.cpp")
            math(EXPR index "${index} + 1")
            set(text "")
            set(count 0)
        endif()
        string(APPEND text "${block}")
        math(EXPR count "${count} + 1")
    endforeach()
    if(NOT text STREQUAL "")
        file(CONFIGURE OUTPUT "${unit_dir}/unity_${prefix}${index}.cpp"
            CONTENT "// Generated: compiles these files as one unit.\n${text}" @ONLY)
        list(APPEND units "${unit_dir}/unity_${prefix}${index}.cpp")
    endif()
    set(${units_var} ${units} PARENT_SCOPE)
endfunction()

# GCC leaves out -Wsubobject-linkage for a class defined in the file it
# compiles (the main file): such a class is defined once in the program.
# The files a unit holds are not its main file, so every coroutine of a
# .cpp that keeps a lambda or a file-local value across a co_await would
# warn in a unit and never alone (GCC gives a coroutine's frame the
# coroutine's linkage). A unit therefore includes the headers a .cpp names
# first, with every warning on, and then the .cpp's own code as if alone.
# `out` gets the text of the unit for `source`.
function(_kestrum_unit_block out source unit_dir)
    file(RELATIVE_PATH relative "${unit_dir}" "${source}")
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        set(${out} "#include \"${relative}\"\n" PARENT_SCOPE)
        return()
    endif()
    get_filename_component(dir "${source}" DIRECTORY)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    set(roots "${dir}" ${KESTRUM_INCLUDE_ROOTS})
    set(text "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${line}")
        if(name MATCHES "\\.(moc|cpp)$")
            continue()
        endif()
        foreach(root IN LISTS roots)
            if(EXISTS "${root}/${name}" AND NOT IS_DIRECTORY "${root}/${name}")
                file(RELATIVE_PATH header "${unit_dir}" "${root}/${name}")
                string(APPEND text "#include \"${header}\"\n")
                break()
            endif()
        endforeach()
    endforeach()
    string(APPEND text "#pragma GCC diagnostic push\n"
        "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"\n"
        "#include \"${relative}\"\n"
        "#pragma GCC diagnostic pop\n")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(_kestrum_write_unity_units target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(automoc ${target} AUTOMOC)
    set(unit_dir "${binary_dir}/CMakeFiles/${target}.dir/unity")
    set(headers)
    set(absolute_sources)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "^\\$<" AND NOT IS_ABSOLUTE "${source}")
            set(source "${source_dir}/${source}")
        endif()
        list(APPEND absolute_sources "${source}")
        if(source MATCHES "\\.h$")
            list(APPEND headers "${source}")
        endif()
    endforeach()

    # One block of unit text for each .cpp a unit holds, with the include of
    # its header's moc output.
    set(blocks)
    set(batched)      # .cpp files held by units
    set(kept)         # of those, the ones automoc must still read
    set(placed)       # headers whose moc output a unit holds
    set(qml)          # unit text for the compiled QML files
    set(qml_files)
    foreach(source IN LISTS absolute_sources)
        if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
            continue()
        endif()
        get_source_file_property(skip "${source}" SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(generated "${source}" GENERATED)
        # A file with flags of its own compiles alone.
        get_source_file_property(defines "${source}" COMPILE_DEFINITIONS)
        get_source_file_property(options "${source}" COMPILE_OPTIONS)
        get_source_file_property(includes "${source}" INCLUDE_DIRECTORIES)
        if(skip OR defines OR options OR includes)
            continue()
        endif()
        if(generated)
            # qmlcachegen's output: one namespace per QML file, so any number
            # of them share a unit. The loader that lists them stays alone.
            if(source MATCHES "/\\.rcc/qmlcache/" AND NOT source MATCHES "_qmlcache_loader\\.cpp$")
                file(RELATIVE_PATH relative "${unit_dir}" "${source}")
                list(APPEND qml "#include \"${relative}\"\n")
                list(APPEND qml_files "${source}")
            endif()
            continue()
        endif()
        _kestrum_unit_block(block "${source}" "${unit_dir}")
        list(APPEND batched "${source}")
        string(REGEX REPLACE "\\.[^./]+$" ".h" header "${source}")
        if(automoc)
            file(STRINGS "${source}" own_moc REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.moc[\">]" LIMIT_COUNT 1)
            if(own_moc)
                list(APPEND kept "${source}")
            elseif(header IN_LIST headers)
                _kestrum_moc_include(moc "${header}" "${source_dir}")
                if(moc)
                    string(APPEND block "#include \"${moc}\"\n")
                    list(APPEND placed "${header}")
                endif()
            endif()
        endif()
        list(APPEND blocks "${block}")
    endforeach()
    if(NOT batched AND NOT qml)
        return()
    endif()
    # Headers without a .cpp of their own in a unit: their moc output goes
    # with the last unit.
    if(automoc AND blocks)
        list(POP_BACK blocks last)
        foreach(header IN LISTS headers)
            string(REGEX REPLACE "\\.h$" ".cpp" partner "${header}")
            if(header IN_LIST placed OR partner IN_LIST kept OR partner IN_LIST absolute_sources)
                continue()
            endif()
            _kestrum_moc_include(moc "${header}" "${source_dir}")
            if(moc)
                string(APPEND last "#include \"${moc}\"\n")
                list(APPEND placed "${header}")
            endif()
        endforeach()
        list(APPEND blocks "${last}")
    endif()

    set(units)
    _kestrum_write_batches("${unit_dir}" "" ${KESTRUM_UNITY_BATCH} blocks units)
    set(qml_units)
    _kestrum_write_batches("${unit_dir}" "qml_" ${KESTRUM_QML_UNITY_BATCH} qml qml_units)

    set(dropped ${batched} ${placed})
    if(kept)
        list(REMOVE_ITEM dropped ${kept})
    endif()
    if(dropped)
        list(REMOVE_ITEM absolute_sources ${dropped})
        set_property(TARGET ${target} PROPERTY SOURCES ${absolute_sources})
    endif()
    if(kept)
        set_source_files_properties(${kept} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
    if(qml)
        set_source_files_properties(${qml_files} PROPERTIES HEADER_FILE_ONLY ON)
        set_source_files_properties(${qml_units} PROPERTIES SKIP_AUTOGEN ON)
    endif()
    # automoc reads the units for the moc outputs they include.
    set_source_files_properties(${units} PROPERTIES SKIP_AUTOUIC ON SKIP_AUTORCC ON)
    target_sources(${target} PRIVATE ${units} ${qml_units})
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

# moc reads every header a header includes, wherever it finds one on its
# include path, and automoc gives it the compiler's own folders too (the C++
# library, /usr/include): a record header then makes moc read 3.5 MB of
# text, 1.3 CPU seconds a header where our and Qt's headers alone take 0.3.
# What moc writes does not depend on those folders (its output is the same
# without them), so every target's moc runs through a wrapper that leaves
# them out. Dependent libraries need not be built before a target's moc
# runs (AUTOGEN_ORIGIN_DEPENDS): moc reads sources, not libraries.
function(_kestrum_use_lean_moc)
    get_target_property(moc Qt6::moc IMPORTED_LOCATION)
    if(NOT moc)
        get_target_property(moc Qt6::moc LOCATION)
    endif()
    set(dropped "")
    foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        string(APPEND dropped "|-I${dir}")
    endforeach()
    if(NOT moc OR dropped STREQUAL "")
        return()
    endif()
    string(SUBSTRING "${dropped}" 1 -1 dropped)
    set(wrapper "${CMAKE_BINARY_DIR}/kestrum-moc")
    file(CONFIGURE OUTPUT "${wrapper}" CONTENT "#!/bin/sh
# Generated by cmake/KestrumBuild.cmake: moc without the compiler's own
# include folders.
for arg do
    shift
    case $arg in
        ${dropped}) ;;
        *) set -- \"$@\" \"$arg\" ;;
    esac
done
exec '${moc}' \"$@\"
" @ONLY)
    file(CHMOD "${wrapper}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

    set(dirs "${CMAKE_SOURCE_DIR}")
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(automoc ${target} AUTOMOC)
            get_target_property(imported ${target} IMPORTED)
            if(automoc AND NOT imported)
                set_target_properties(${target} PROPERTIES
                    AUTOMOC_EXECUTABLE "${wrapper}"
                    AUTOGEN_ORIGIN_DEPENDS OFF)
            endif()
        endforeach()
    endwhile()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _kestrum_use_lean_moc)

# Warnings as errors in the project's own code: its .cpp files and the units
# that batch them. What Qt's tools generate (moc's output compiled on its
# own, resources, compiled QML, type registrations) keeps its warnings as
# warnings, and the headers of other packages are system headers, whose
# warnings the compiler does not show. Called once every target exists.
option(KESTRUM_WARNINGS_AS_ERRORS "Fail the build on a compiler warning in the project's own code" OFF)
function(_kestrum_targets_below out dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _kestrum_targets_below(below "${subdir}")
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()
function(kestrum_warnings_as_errors)
    if(NOT KESTRUM_WARNINGS_AS_ERRORS)
        return()
    endif()
    _kestrum_targets_below(targets "${CMAKE_SOURCE_DIR}")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(unit_dir "${binary_dir}/CMakeFiles/${target}.dir/unity")
        foreach(source IN LISTS sources)
            if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
                continue()
            endif()
            if(NOT IS_ABSOLUTE "${source}")
                set(source "${source_dir}/${source}")
            endif()
            get_source_file_property(generated "${source}" TARGET_DIRECTORY ${target} GENERATED)
            get_source_file_property(header_only "${source}" TARGET_DIRECTORY ${target} HEADER_FILE_ONLY)
            get_filename_component(folder "${source}" DIRECTORY)
            get_filename_component(name "${source}" NAME)
            string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
            string(FIND "${source}" "${CMAKE_SOURCE_DIR}/" in_checkout)
            if(folder STREQUAL unit_dir AND name MATCHES "^unity_[0-9]+\\.cpp$")
                # A unit of the project's own files (the units of compiled
                # QML are unity_qml_<n>.cpp).
            elseif(generated OR header_only OR in_build EQUAL 0 OR NOT in_checkout EQUAL 0)
                continue()
            endif()
            get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
            if(NOT "-Werror" IN_LIST options)
                set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS -Werror)
            endif()
        endforeach()
    endforeach()
endfunction()
