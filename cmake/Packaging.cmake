# Desktop files, the manual page and the Debian package.
#
# The programs install themselves (cli/, app/); this adds what a desktop
# needs beside them, and CPack packages everything that is installed.

include(GNUInstallDirs)

set(GRAPHEN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(FILES ${GRAPHEN_PACKAGING_DIR}/graphen.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${GRAPHEN_PACKAGING_DIR}/graphen.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${GRAPHEN_PACKAGING_DIR}/graphen-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(GRAPHEN_PAKET_KONTAKT "Graphen-Entwickler <graphen@example.org>"
    CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graphen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Graphen")
set(CPACK_PACKAGE_CONTACT ${GRAPHEN_PAKET_KONTAKT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for learning graph algorithms")
set(CPACK_PACKAGE_DESCRIPTION
    "Graphen holds a small weighted graph (at most 10 nodes and 100 edges) in two
editable lists and runs graph algorithms on it from a German menu: Euler
circuit, adjacency matrix and list, depth-first and breadth-first traversal,
Hamiltonian cycle and shortest round trip. Graphs are saved as plain text
files. The command-line program graphen-cli runs the same commands on a
graph file.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GRAPHEN_PAKET_KONTAKT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The window needs Qt's widgets and, for its SVG icon, Qt's SVG plugins;
# nothing links these into graphen-cli, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6, libqt6svg6")
# With the C library's German texts, the reason of a failed save or write
# reads in German ("Auf dem Gerät ist kein Speicherplatz mehr verfügbar").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libc-l10n")
find_program(GRAPHEN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(GRAPHEN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libstdc++6, libgcc-s1, libc6")
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")

include(CPack)
