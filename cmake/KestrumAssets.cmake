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
