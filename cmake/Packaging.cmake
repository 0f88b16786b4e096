# Desktop files, manual pages, copyright and changelog, and the Debian package.
#
# The programs install themselves (cli/, app/); this adds what a desktop and
# a Debian system expect beside them, and CPack packages everything that is
# installed.

include(GNUInstallDirs)

set(GRAPHEN_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Manual pages and the changelog are installed compressed with gzip -9n, as
# Debian wants them: best compression, no file name and no time stamp, so
# that two builds give the same bytes.
find_program(GRAPHEN_GZIP gzip REQUIRED)
set(graphen_gepackt_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(graphen_gepackt)
foreach(datei IN ITEMS graphen-cli.1 graphen.1 changelog)
  set(ziel ${graphen_gepackt_dir}/${datei})
  add_custom_command(
    OUTPUT ${ziel}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${GRAPHEN_PACKAGING_DIR}/${datei} ${ziel}
    COMMAND ${GRAPHEN_GZIP} -9nf ${ziel}
    DEPENDS ${GRAPHEN_PACKAGING_DIR}/${datei}
    COMMENT "gzip -9n ${datei}"
    VERBATIM)
  list(APPEND graphen_gepackt ${ziel}.gz)
endforeach()
add_custom_target(paketdateien ALL DEPENDS ${graphen_gepackt})

install(FILES ${graphen_gepackt_dir}/graphen-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${GRAPHEN_PACKAGING_DIR}/copyright ${graphen_gepackt_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What belongs to the window goes only where the window is built.
if(TARGET graphen)
  install(FILES ${graphen_gepackt_dir}/graphen.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${GRAPHEN_PACKAGING_DIR}/${GRAPHEN_KENNUNG}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${GRAPHEN_PACKAGING_DIR}/${GRAPHEN_KENNUNG}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${GRAPHEN_PACKAGING_DIR}/graphen.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# A stripped install (cpack, cmake --install --strip) also drops the compiler's
# notes, as Debian's dh_strip does. The programs are installed above this:
# those in bin/, and graphen-cli's private ones in its private folder.
set(graphen_programme ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:graphen-cli>)
if(TARGET graphen)
  list(APPEND graphen_programme ${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:graphen>)
endif()
get_property(graphen_private GLOBAL PROPERTY GRAPHEN_PRIVATE_PROGRAMME)
foreach(programm IN LISTS graphen_private)
  list(APPEND graphen_programme ${GRAPHEN_PRIVAT_ORDNER}/$<TARGET_FILE_NAME:${programm}>)
endforeach()
foreach(programm IN LISTS graphen_programme)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${programm}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

set(GRAPHEN_PAKET_KONTAKT "Graphen-Entwickler <graphen@example.org>"
    CACHE STRING "Maintainer of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME graphen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Graphen")
set(CPACK_PACKAGE_CONTACT ${GRAPHEN_PAKET_KONTAKT})
set(CPACK_PACKAGE_HOMEPAGE_URL ${PROJECT_HOMEPAGE_URL})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for learning graph algorithms")
set(CPACK_PACKAGE_DESCRIPTION
    "Graphen holds a small weighted graph (at most 10 nodes and 100 edges) in two
editable lists and runs graph algorithms on it from a German menu: Euler
circuit, adjacency matrix and list, depth-first and breadth-first traversal,
Hamiltonian cycle and shortest round trip. Graphs are saved as plain text
files. The command-line program graphen-cli runs the same commands on a
graph file.")
set(CPACK_STRIP_FILES ON)
# Checks made by cpack itself, before it builds a package.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/Paketbau.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${GRAPHEN_PAKET_KONTAKT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# dpkg-shlibdeps names every library the programs link, each once with its
# least version. Named here is only what the window loads without linking it:
# Qt's own translations, so that Qt's dialogs speak German. (The SVG plugins
# for the window's icon come with libqt6svg6, which the window links for its
# SVG drawings.)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# With the C library's German texts, the reason of a failed save or write
# reads in German ("Auf dem Gerät ist kein Speicherplatz mehr verfügbar").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libc-l10n")
if(TARGET graphen)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")

include(CPack)
