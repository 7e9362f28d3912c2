# Lays out the packaged assets and fonts in OUT_DIR (run with cmake -P).
#   MAP_FILE     assets/icon-map.json
#   SOURCE_DIR   the repository's assets/ folder (our own files under own/)
#   NPM_MODULES  the installed front-end packages
#   FONT_FILES   the Pretendard font files to copy
#   CODE_FONT_DIR, CODE_FONT_FILES  the code font's files and their folder
# Icons of the icon set draw with "currentColor"; it is replaced by the
# entry's colour or the map's default colour, so that every icon looks right
# without a tint.
# Copies and marks the copy as new, so the build sees it as up to date.
function(copy_file source destination)
    get_filename_component(dir "${destination}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${source}" "${destination}")
    file(TOUCH_NOCREATE "${destination}")
endfunction()

file(READ "${MAP_FILE}" map_json)
string(JSON icon_set GET "${map_json}" iconSet)
string(JSON default_color GET "${map_json}" defaultColor)
string(JSON count LENGTH "${map_json}" assets)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    string(JSON name MEMBER "${map_json}" assets ${index})
    string(JSON entry GET "${map_json}" assets "${name}")
    set(target_file "${OUT_DIR}/assets/app/${name}")
    string(JSON own ERROR_VARIABLE no_own GET "${entry}" file)
    if(NOT no_own)
        set(source "${SOURCE_DIR}/${own}")
        if(NOT EXISTS "${source}")
            message(FATAL_ERROR "${name}: ${source} does not exist")
        endif()
        copy_file("${source}" "${target_file}")
        continue()
    endif()
    string(JSON icon GET "${entry}" icon)
    string(JSON color ERROR_VARIABLE no_color GET "${entry}" color)
    if(no_color)
        set(color "${default_color}")
    endif()
    set(source "${NPM_MODULES}/${icon_set}/${icon}.svg")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "${name}: the icon ${icon} is not in ${icon_set}")
    endif()
    file(READ "${source}" svg)
    string(REPLACE "currentColor" "${color}" svg "${svg}")
    file(WRITE "${target_file}" "${svg}")
endforeach()

foreach(font IN LISTS FONT_FILES)
    set(source "${NPM_MODULES}/pretendard/dist/public/static/${font}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "the font ${font} is not in the pretendard package")
    endif()
    copy_file("${source}" "${OUT_DIR}/fonts/${font}")
endforeach()

foreach(font IN LISTS CODE_FONT_FILES)
    set(source "${CODE_FONT_DIR}/${font}")
    if(NOT EXISTS "${source}")
        message(FATAL_ERROR "the font ${source} is missing: install fonts-jetbrains-mono")
    endif()
    copy_file("${source}" "${OUT_DIR}/fonts/${font}")
endforeach()
