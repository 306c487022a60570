# What `make package` puts into the Debian package (CPack), and the package's description. The
# program sits in bin/, its PDF engine's module in lib/vernadil-cv-didactic/modules/ and its Romanian
# dictionary in share/vernadil-cv-didactic/, where the program looks for them; the desktop entry
# and the icons follow the freedesktop layout.
include(GNUInstallDirs)
set(PACKAGE_NAME vernadil-cv-didactic)
set(APP_ID ro.vernadil.zevuveveze)

install(TARGETS vernadil-cv-didactic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# One folder down from lib/: CPack would otherwise add ldconfig calls meant for public libraries.
install(TARGETS vernadil-pdf LIBRARY DESTINATION lib/${PACKAGE_NAME}/modules)
install(DIRECTORY ${CMAKE_BINARY_DIR}/qtwebengine_dictionaries
        DESTINATION ${CMAKE_INSTALL_DATADIR}/${PACKAGE_NAME} FILES_MATCHING PATTERN "*.bdic")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The AppStream description by which software centres list the program.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/icons/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/icons/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${APP_ID}.svg)

# The manual page and the changelog, compressed as Debian wants them (no time stamp).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(PACKAGE_DOCS ${CMAKE_BINARY_DIR}/package-docs)
add_custom_command(OUTPUT ${PACKAGE_DOCS}/${PACKAGE_NAME}.1.gz ${PACKAGE_DOCS}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_DOCS}
  COMMAND ${GZIP_EXECUTABLE} -9n -c ${CMAKE_SOURCE_DIR}/packaging/${PACKAGE_NAME}.1 > ${PACKAGE_DOCS}/${PACKAGE_NAME}.1.gz
  COMMAND ${GZIP_EXECUTABLE} -9n -c ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${PACKAGE_DOCS}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${PACKAGE_NAME}.1 ${CMAKE_SOURCE_DIR}/packaging/debian/changelog)
add_custom_target(package_docs ALL DEPENDS ${PACKAGE_DOCS}/${PACKAGE_NAME}.1.gz ${PACKAGE_DOCS}/changelog.gz)
install(FILES ${PACKAGE_DOCS}/${PACKAGE_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PACKAGE_DOCS}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR Vernadil)
set(CPACK_PACKAGE_CONTACT "Vernadil <contact@vernadil.ro>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching CV builder for Romanian teachers")
set(CPACK_PACKAGE_DESCRIPTION "Vernadil ZE Vuveveze lets a teacher in Romanian pre-university education
build a teaching curriculum vitae: posts and school roles, activities,
criteria, studies, languages, competences and annexes. It writes ready
academic formulations in Romanian, shows the CV in the Europass layout and
exports it to Word and PDF. Everything stays on the user's computer.")
# Libraries from the binary; the engine's helper process, the window system plugins and the
# page's fonts are not linked and are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-inter, fonts-liberation2")
include(CPack)
