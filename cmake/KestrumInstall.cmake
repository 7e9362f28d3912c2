# Installing Kestrum as a desktop application (`cmake --install`) and its
# Debian package (`cpack -G DEB`):
#
#   bin/kestrum                                    the program
#   lib/kestrum/                                   its libraries and the media module, found by run path;
#                                                  the app layer's library carries the pictures, the fonts
#                                                  and the catalogues, the App library (loaded after the
#                                                  first frame) the QML module "Kestrum", as compiled-in
#                                                  resources
#   share/applications/<id>.desktop                the launcher's entry, also the kestrum: scheme's handler
#   share/icons/hicolor/{scalable,NxN}/apps/<id>.* the application icon
#   share/metainfo/<id>.metainfo.xml               what a software centre shows
#   share/man/man1/kestrum.1.gz                    the manual page
#   share/doc/kestrum/                             copyright and changelog
#
# Every rule is of the component "kestrum": the package is made of it, and
# the tests install it on its own, so that neither writes over the
# install_manifest.txt of a person's own `cmake --install`.
#
# <id> is the application's id, also kApplicationId in
# src/os/scheme_handler_entry.h (the window's id and the entry the scheme
# registration looks for).
include(GNUInstallDirs)

set(KESTRUM_APP_ID "example.kestrum.Kestrum")
set(KESTRUM_RELEASE_DATE "2026-12-27")
set(KESTRUM_RELEASE_DATE_RFC2822 "Sun, 27 Dec 2026 12:00:00 +0000")
# A software centre fetches the homepage and the screenshots from these
# addresses (and `appstreamcli validate` checks that they answer), so they
# stay out of the metainfo and the package until a packager names addresses
# that exist: a broken picture or link is worse than none.
# (A build folder configured before keeps the placeholder the screenshots'
# address once defaulted to: it goes as well.)
if(KESTRUM_SCREENSHOT_BASE STREQUAL "${KESTRUM_PROD_WEB_BASE}/screenshots")
    unset(KESTRUM_SCREENSHOT_BASE CACHE)
endif()
set(KESTRUM_HOMEPAGE "" CACHE STRING "The product's homepage, for the metainfo and the package (none when empty)")
set(KESTRUM_SCREENSHOT_BASE "" CACHE STRING
    "Where the metainfo's screenshots are published (the 1366 x 768 grabs of the screen tests, build/<preset>/screenshots; none when empty)")
set(KESTRUM_METAINFO_URL "")
if(KESTRUM_HOMEPAGE)
    set(KESTRUM_METAINFO_URL "\n  <url type=\"homepage\">${KESTRUM_HOMEPAGE}</url>")
endif()
set(KESTRUM_METAINFO_SCREENSHOTS "")
if(KESTRUM_SCREENSHOT_BASE)
    set(KESTRUM_METAINFO_SCREENSHOTS "
  <screenshots>
    <screenshot type=\"default\">
      <caption>The home screen</caption>
      <image type=\"source\" width=\"1366\" height=\"768\">${KESTRUM_SCREENSHOT_BASE}/desktop-home-en-1366.png</image>
    </screenshot>
    <screenshot>
      <caption>An answer with its sources</caption>
      <image type=\"source\" width=\"1366\" height=\"768\">${KESTRUM_SCREENSHOT_BASE}/desktop-chat-complete-en.png</image>
    </screenshot>
    <screenshot>
      <caption>The sources of a chat</caption>
      <image type=\"source\" width=\"1366\" height=\"768\">${KESTRUM_SCREENSHOT_BASE}/desktop-chat-sources-en.png</image>
    </screenshot>
  </screenshots>")
endif()
set(KESTRUM_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(KESTRUM_ICON_SVG "${CMAKE_SOURCE_DIR}/assets/own/marks/kestrum_mark.svg")

# The libraries are the program's own: a private folder, not the system's.
set(KESTRUM_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/kestrum")
file(RELATIVE_PATH KESTRUM_BIN_TO_LIB "/${CMAKE_INSTALL_BINDIR}" "/${KESTRUM_INSTALL_LIBDIR}")
set(KESTRUM_INSTALLED_LIBRARIES KestrumCore KestrumOs KestrumRecords KestrumServices AppBase App KestrumStart KestrumMedia KestrumKeyring KestrumSqlite KestrumZip)
set_target_properties(kestrum PROPERTIES INSTALL_RPATH "$ORIGIN/${KESTRUM_BIN_TO_LIB}")
# Each library finds the ones it links beside itself (a run path is not
# inherited by what the program's libraries load).
set_target_properties(${KESTRUM_INSTALLED_LIBRARIES} PROPERTIES INSTALL_RPATH "$ORIGIN")
# Each one names the C library it runs on, also where optimised code calls
# none of its functions (Qt's link options drop unneeded libraries).
foreach(target IN ITEMS kestrum ${KESTRUM_INSTALLED_LIBRARIES})
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endforeach()
install(TARGETS kestrum RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT kestrum)
install(TARGETS ${KESTRUM_INSTALLED_LIBRARIES} LIBRARY DESTINATION "${KESTRUM_INSTALL_LIBDIR}" COMPONENT kestrum)

set(KESTRUM_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/kestrum.desktop.in"
    "${KESTRUM_PACKAGING_OUT}/${KESTRUM_APP_ID}.desktop" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/kestrum.metainfo.xml.in"
    "${KESTRUM_PACKAGING_OUT}/${KESTRUM_APP_ID}.metainfo.xml" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/debian/changelog" "${KESTRUM_PACKAGING_OUT}/changelog" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/linux/kestrum.1.in" "${KESTRUM_PACKAGING_OUT}/kestrum.1" @ONLY)

# The icon theme's fixed sizes are drawn from the scalable icon at build time
# by a small Qt program; the changelog and the manual page are compressed as
# Debian keeps them.
add_executable(kestrum-render-icon "${CMAKE_SOURCE_DIR}/tools/render_icon/render_icon.cpp")
target_link_libraries(kestrum-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set(KESTRUM_ICON_PNGS)
foreach(size IN LISTS KESTRUM_ICON_SIZES)
    set(png "${KESTRUM_PACKAGING_OUT}/icons/${size}x${size}/${KESTRUM_APP_ID}.png")
    add_custom_command(OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${KESTRUM_PACKAGING_OUT}/icons/${size}x${size}"
        COMMAND kestrum-render-icon "${KESTRUM_ICON_SVG}" "${png}" ${size}
        DEPENDS kestrum-render-icon "${KESTRUM_ICON_SVG}"
        COMMENT "Drawing the ${size} x ${size} application icon"
        VERBATIM)
    list(APPEND KESTRUM_ICON_PNGS "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" COMPONENT kestrum)
endforeach()
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(document IN ITEMS changelog kestrum.1)
    add_custom_command(OUTPUT "${KESTRUM_PACKAGING_OUT}/${document}.gz"
        COMMAND ${GZIP_PROGRAM} -n -9 -c "${KESTRUM_PACKAGING_OUT}/${document}" > "${KESTRUM_PACKAGING_OUT}/${document}.gz"
        DEPENDS "${KESTRUM_PACKAGING_OUT}/${document}"
        COMMENT "Compressing ${document}"
        VERBATIM)
endforeach()
# Built with the program, so that what it installs is there after any build
# of it.
add_custom_target(kestrum_install_files
    DEPENDS ${KESTRUM_ICON_PNGS} "${KESTRUM_PACKAGING_OUT}/changelog.gz" "${KESTRUM_PACKAGING_OUT}/kestrum.1.gz")
add_dependencies(kestrum kestrum_install_files)
# Everything an installation holds, the modules nothing links among them.
add_custom_target(kestrum_installation)
add_dependencies(kestrum_installation kestrum ${KESTRUM_INSTALLED_LIBRARIES})

install(FILES "${KESTRUM_ICON_SVG}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${KESTRUM_APP_ID}.svg" COMPONENT kestrum)
install(FILES "${KESTRUM_PACKAGING_OUT}/${KESTRUM_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
    COMPONENT kestrum)
install(FILES "${KESTRUM_PACKAGING_OUT}/${KESTRUM_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
    COMPONENT kestrum)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/debian/copyright" "${KESTRUM_PACKAGING_OUT}/changelog.gz"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kestrum" COMPONENT kestrum)
install(FILES "${KESTRUM_PACKAGING_OUT}/kestrum.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT kestrum)

# The Debian package. Its dependencies are those of the shared libraries the
# program and its libraries link (dpkg-shlibdeps) and, named here, what Qt
# loads at run time: the QML modules the interface imports (the browser
# engine's with the first web view), the platform plug-ins (X11 and Wayland,
# the phone shells' display), the SQLite plug-in and the emoji font; and
# desktop-file-utils, whose trigger writes the desktop's
# MIME cache, through which the desktop finds the entry that opens kestrum:
# addresses. Recommended: the desktop's file chooser, a Secret Service for
# the access token, xdg-mime for the scheme's default handler.
#
# The package has no maintainer scripts: its libraries are its own, found by
# run path, so the loader's cache is no business of it. (CPack's own
# dependency step would add ldconfig calls for any library under /usr/lib:
# packaging/debian/shlibdeps.cmake runs dpkg-shlibdeps on the staged files
# instead.)
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kestrum")
set(CPACK_PACKAGE_VENDOR "The Kestrum developers")
set(CPACK_PACKAGE_CONTACT "Kestrum maintainers <maintainers@users.noreply.c-seed-a2e0b588.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of a hosted AI workspace")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Kestrum;kestrum;/")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "net")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
if(KESTRUM_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTRUM_HOMEPAGE}")
endif()
# The package's long description (CPack puts the summary above it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kestrum signs in to a hosted AI workspace and chats with its AI agents,
which answer from the workspace's knowledge base with citations, reasoning
and tool steps. It also manages the workspace's knowledge files, canvases,
agents and members.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/packaging/debian/shlibdeps.cmake")
set(KESTRUM_RUNTIME_DEPENDS
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtquick-templates qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-shapes qml6-module-qtquick-dialogs qml6-module-qtquick-pdf qml6-module-qtmultimedia
    qml6-module-qt-labs-qmlmodels qml6-module-qt-labs-lottieqt qml6-module-qt-labs-folderlistmodel
    qml6-module-qtwebengine
    qt6-qpa-plugins qt6-wayland libqt6sql6-sqlite fonts-noto-color-emoji desktop-file-utils)
list(JOIN KESTRUM_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-xdgdesktopportal-platformtheme | qt6-gtk-platformtheme, gnome-keyring | kwalletmanager, xdg-utils")
include(CPack)
