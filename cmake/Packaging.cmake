# What a Linux desktop and a distribution expect around the two programs:
# manual pages, the icon in the hicolor theme, AppStream metadata, the
# package's documentation files, and the Debian package made by CPack
# ("cpack -G DEB" in a build configured with CMAKE_INSTALL_PREFIX=/usr; see
# scripts/make-deb.sh).

set(HORALUX_RELEASE_DATE "2026-12-16" CACHE STRING "Date of this release (YYYY-MM-DD)")
set(HORALUX_MAINTAINER "Horalux-Entwicklung <horalux@example.org>" CACHE STRING
    "Maintainer of the Debian package, as Name <address>")
set(HORALUX_SCREENSHOT_URL "https://horalux.example.org/docs/form.png" CACHE STRING
    "Where the AppStream metadata finds the picture docs/form.png on the web")

set(HORALUX_GEN ${CMAKE_BINARY_DIR}/generated)
set(HORALUX_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/horalux)
execute_process(COMMAND date -u -R -d "${HORALUX_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE HORALUX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# Manual pages and the changelog: the version and date filled in, compressed
# without a time stamp, as Debian ships them.
find_program(HORALUX_GZIP gzip REQUIRED)
set(HORALUX_GZIPPED)
foreach(source res/man/horalux.1.in res/man/horalux-cli.1.in res/debian/changelog.in)
  get_filename_component(name ${source} NAME_WLE)
  configure_file(${CMAKE_SOURCE_DIR}/${source} ${HORALUX_GEN}/${name} @ONLY)
  add_custom_command(OUTPUT ${HORALUX_GEN}/${name}.gz
                     COMMAND ${HORALUX_GZIP} -9nkf ${name}
                     DEPENDS ${HORALUX_GEN}/${name}
                     WORKING_DIRECTORY ${HORALUX_GEN} VERBATIM)
  list(APPEND HORALUX_GZIPPED ${HORALUX_GEN}/${name}.gz)
endforeach()
add_custom_target(horalux_docs ALL DEPENDS ${HORALUX_GZIPPED})
install(FILES ${HORALUX_GEN}/horalux.1.gz ${HORALUX_GEN}/horalux-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The German help page "Hilfe zum Programm" (F1) opens, beside the pictures.
install(FILES ${CMAKE_SOURCE_DIR}/res/help/hilfe.html DESTINATION ${CMAKE_INSTALL_DATADIR}/horalux)
install(FILES ${HORALUX_GEN}/changelog.gz ${CMAKE_SOURCE_DIR}/res/debian/copyright DESTINATION ${HORALUX_DOCDIR})

# The icon at the sizes the software centre and the menus ask for.
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/res/shell/icon${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME horalux.png)
endforeach()

# The software centre's description of the program, named by its component id.
set(HORALUX_APPSTREAM_ID de.zeraverevevad.horalux)
configure_file(${CMAKE_SOURCE_DIR}/res/desktop/horalux.metainfo.xml
               ${HORALUX_GEN}/${HORALUX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${HORALUX_GEN}/${HORALUX_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. It installs where the programs were built to look for
# their pictures, so the prefix is the build's own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME horalux)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zeraverevevad)
set(CPACK_PACKAGE_CONTACT ${HORALUX_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${HORALUX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so dpkg-shlibdeps cannot see them; the program
# runs without either: German texts in Qt's own dialogs, and the look of a GTK desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-gtk-platformtheme")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly time sheet for shift workers")
# The synopsis is the summary above; the body follows it, in English and German.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Horalux keeps a shift worker's time sheet, one .hlx file per month:
31 day rows of hours and minutes with a holiday mark, a shift or absence
text and a note; the target time with the total and the plus or minus
balance computed as you type; the year's vacation account; a notes pad;
and a one-page A4 print-out. The program speaks German. The command-line
tool horalux-cli shows, converts and prints months without a display.
.
Monatlicher Stundenzettel für Schichtarbeiter: Horalux führt eine Datei
je Monat mit 31 Tageszeilen aus Stunden und Minuten, Feiertagskreuz,
Schicht- oder Abwesenheitstext und Notiz, dazu die Sollzeit mit Summe und
Plus oder Minus, das Urlaubskonto des Jahres, einen Notizblock und einen
Ausdruck auf einer A4-Seite.]=])
include(CPack)
