# Run by cpack (CPACK_PRE_BUILD_SCRIPTS) once the package's files are staged:
# the dependencies of the shared libraries the program and its libraries
# link, from dpkg-shlibdeps, are added to the package's Depends, as CPack's
# own step would, without the ldconfig calls that step writes into the
# package for libraries under /usr/lib. The package's own libraries are
# found beside the staged files by their run path.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(KESTRUM_SHLIBDEPS dpkg-shlibdeps REQUIRED)

set(root "${CPACK_TEMPORARY_DIRECTORY}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
set(elf_files)
foreach(file IN LISTS staged)
    file(READ "${root}/${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        list(APPEND elf_files "${file}")
    endif()
endforeach()
if(NOT elf_files)
    message(FATAL_ERROR "no program or library is staged in ${root}")
endif()

# dpkg-shlibdeps wants a source package's control file, and the package's
# DEBIAN folder to tell where the package's own files lie; neither stays.
file(WRITE "${root}/debian/control" "")
file(MAKE_DIRECTORY "${root}/DEBIAN")
execute_process(COMMAND "${KESTRUM_SHLIBDEPS}" --ignore-missing-info -O ${elf_files}
    WORKING_DIRECTORY "${root}"
    OUTPUT_VARIABLE found
    ERROR_VARIABLE warnings
    RESULT_VARIABLE failed
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE "${root}/debian" "${root}/DEBIAN")
if(failed OR NOT found MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no dependencies (${failed}):\n${found}\n${warnings}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
