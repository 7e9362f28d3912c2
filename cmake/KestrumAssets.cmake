# Front-end packages (fonts, icons, script bundles) are pinned by
# assets/package-lock.json and installed into the build tree with `npm ci`
# whenever the lock file changes. Targets that copy files out of the packages
# depend on `kestrum_npm_assets` and read them from KESTRUM_NPM_MODULES.
find_program(NPM_PROGRAM npm REQUIRED)

set(KESTRUM_NPM_DIR "${CMAKE_BINARY_DIR}/npm")
set(KESTRUM_NPM_MODULES "${KESTRUM_NPM_DIR}/node_modules")
set(KESTRUM_NPM_STAMP "${KESTRUM_NPM_DIR}/installed.stamp")
file(MAKE_DIRECTORY "${KESTRUM_NPM_DIR}")

add_custom_command(
    OUTPUT "${KESTRUM_NPM_STAMP}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTRUM_NPM_DIR}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
        "${CMAKE_SOURCE_DIR}/assets/package.json"
        "${CMAKE_SOURCE_DIR}/assets/package-lock.json"
        "${CMAKE_SOURCE_DIR}/assets/.npmrc"
        "${KESTRUM_NPM_DIR}/"
    COMMAND ${NPM_PROGRAM} ci --no-audit --no-fund --loglevel=error
    COMMAND ${CMAKE_COMMAND} -E touch "${KESTRUM_NPM_STAMP}"
    WORKING_DIRECTORY "${KESTRUM_NPM_DIR}"
    DEPENDS "${CMAKE_SOURCE_DIR}/assets/package.json" "${CMAKE_SOURCE_DIR}/assets/package-lock.json"
    COMMENT "Installing the pinned front-end packages"
    VERBATIM)
add_custom_target(kestrum_npm_assets DEPENDS "${KESTRUM_NPM_STAMP}")

# The application's packaged pictures, animations, video and fonts.
# assets/icon-map.json names every file under "assets/app/": an icon of the
# pinned icon set (its stroke colour set at copy time) or one of our own files
# under assets/own/. The files are laid out in the build tree by
# KestrumCopyAssets.cmake and compiled into `target` as resources, so that
# "assets/app/svg/x.svg" loads as "qrc:/assets/app/svg/x.svg" and the fonts
# as ":/fonts/<file>".
set(KESTRUM_FONT_FILES
    Pretendard-Regular.otf Pretendard-Medium.otf Pretendard-SemiBold.otf Pretendard-Bold.otf)
# The code font of the canvas code blocks, from Debian's fonts-jetbrains-mono
# (scripts/packages.txt): the regular face and the italic of comments only.
set(KESTRUM_CODE_FONT_DIR "/usr/share/fonts/truetype/jetbrains-mono")
set(KESTRUM_CODE_FONT_FILES JetBrainsMono-Regular.ttf JetBrainsMono-Italic.ttf)
foreach(font IN LISTS KESTRUM_CODE_FONT_FILES)
    if(NOT EXISTS "${KESTRUM_CODE_FONT_DIR}/${font}")
        message(FATAL_ERROR "${KESTRUM_CODE_FONT_DIR}/${font} is missing: install fonts-jetbrains-mono")
    endif()
endforeach()

function(kestrum_add_app_resources target)
    set(map_file "${CMAKE_SOURCE_DIR}/assets/icon-map.json")
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/app_resources")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${map_file}")

    file(READ "${map_file}" map_json)
    string(JSON asset_count LENGTH "${map_json}" assets)
    set(asset_files)
    # A clip's decoded frames are megabytes: they go with the fonts below.
    set(big_asset_names)
    math(EXPR last "${asset_count} - 1")
    foreach(index RANGE ${last})
        string(JSON name MEMBER "${map_json}" assets ${index})
        if(name MATCHES "\\.frames$")
            list(APPEND big_asset_names "${name}")
        else()
            list(APPEND asset_files "${out_dir}/assets/app/${name}")
        endif()
    endforeach()
    set(big_asset_files)
    foreach(name IN LISTS big_asset_names)
        list(APPEND big_asset_files "${out_dir}/assets/app/${name}")
    endforeach()
    set(font_files)
    set(code_font_sources)
    foreach(font IN LISTS KESTRUM_FONT_FILES KESTRUM_CODE_FONT_FILES)
        list(APPEND font_files "${out_dir}/fonts/${font}")
    endforeach()
    foreach(font IN LISTS KESTRUM_CODE_FONT_FILES)
        list(APPEND code_font_sources "${KESTRUM_CODE_FONT_DIR}/${font}")
    endforeach()

    file(GLOB_RECURSE own_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/own/*")
    add_custom_command(
        OUTPUT ${asset_files} ${big_asset_files} ${font_files}
        COMMAND ${CMAKE_COMMAND}
            "-DMAP_FILE=${map_file}"
            "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}/assets"
            "-DNPM_MODULES=${KESTRUM_NPM_MODULES}"
            "-DOUT_DIR=${out_dir}"
            "-DFONT_FILES=${KESTRUM_FONT_FILES}"
            "-DCODE_FONT_DIR=${KESTRUM_CODE_FONT_DIR}"
            "-DCODE_FONT_FILES=${KESTRUM_CODE_FONT_FILES}"
            -P "${CMAKE_SOURCE_DIR}/cmake/KestrumCopyAssets.cmake"
        # The npm target, not its stamp file: Makefile generators only know a
        # custom command's output inside the folder that declares it.
        DEPENDS "${map_file}" kestrum_npm_assets "${CMAKE_SOURCE_DIR}/assets/package-lock.json" ${own_files}
            "${CMAKE_SOURCE_DIR}/cmake/KestrumCopyAssets.cmake" ${code_font_sources}
        COMMENT "Laying out the packaged assets and fonts"
        VERBATIM)

    qt_add_resources(${target} kestrum_app_assets
        PREFIX "/"
        BASE "${out_dir}"
        FILES ${asset_files})

    # The fonts (and the clips' frames) are large: rcc writes them straight
    # into an object file.
    set(font_qrc "${CMAKE_CURRENT_BINARY_DIR}/kestrum_fonts.qrc")
    set(qrc_body "<RCC>\n  <qresource prefix=\"/\">\n")
    foreach(font IN LISTS KESTRUM_FONT_FILES KESTRUM_CODE_FONT_FILES)
        string(APPEND qrc_body "    <file alias=\"fonts/${font}\">${out_dir}/fonts/${font}</file>\n")
    endforeach()
    foreach(name IN LISTS big_asset_names)
        string(APPEND qrc_body "    <file alias=\"assets/app/${name}\">${out_dir}/assets/app/${name}</file>\n")
    endforeach()
    string(APPEND qrc_body "  </qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT "${font_qrc}" CONTENT "${qrc_body}" @ONLY)
    qt_add_big_resources(font_objects "${font_qrc}")
    set_target_properties(rcc_object_kestrum_fonts PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_sources(${target} PRIVATE ${font_objects})
endfunction()
