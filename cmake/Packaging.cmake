# What `cmake --install` puts under the prefix, and the Debian package CPack
# makes from exactly that: the program, its menu entry and icons, the
# metadata software centres read, and the documents. The version is the
# project's; nothing here reaches the window.
include(GNUInstallDirs)

# The desktop entry, icons and metadata share this reverse-DNS name. The
# project owns no domain yet: example.org is reserved for such use, so the
# name claims nobody's domain and clashes with no one's. Replace it with the
# owners' domain when they have one.
set(ML_APP_ID org.example.muller_lyer)
# Day of the release with the project's version, for the metadata.
set(ML_RELEASE_DATE 2026-12-15)
set(ML_PACKAGE_NAME muller-lyer)
set(ML_MAINTAINER "muller-lyer maintainers <maintainers@example.org>")

set(packaging_src ${PROJECT_SOURCE_DIR}/packaging/linux)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${ML_PACKAGE_NAME})

install(TARGETS muller-lyer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command-line renderer ships beside the window; it writes PNG with the
# stb_image_write code compiled into it, so it needs no library of its own.
if(TARGET muller-lyer-render)
  install(TARGETS muller-lyer-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

configure_file(${packaging_src}/app.desktop.in ${packaging_out}/${ML_APP_ID}.desktop @ONLY)
install(FILES ${packaging_out}/${ML_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${packaging_src}/app.metainfo.xml.in ${packaging_out}/${ML_APP_ID}.metainfo.xml
  @ONLY)
install(FILES ${packaging_out}/${ML_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${packaging_src}/icons/muller-lyer.svg
  DESTINATION ${icon_dir}/scalable/apps RENAME ${ML_APP_ID}.svg)
foreach(size 48 128 256)
  install(FILES ${packaging_src}/icons/muller-lyer-${size}.png
    DESTINATION ${icon_dir}/${size}x${size}/apps RENAME ${ML_APP_ID}.png)
endforeach()

# The README shows docs/window.png by that relative path.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${packaging_src}/copyright DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/docs/window.png DESTINATION ${doc_dir}/docs)
# The worked example of an experiment, which the menu entry's action runs
# (at the path the package installs it to, under CPACK_PACKAGING_INSTALL_PREFIX);
# in the data folder, which a minimal system's dpkg does not leave out as it
# may leave out documentation.
install(FILES ${PROJECT_SOURCE_DIR}/docs/experiment-example.csv ${PROJECT_SOURCE_DIR}/docs/constant-example.csv
        ${PROJECT_SOURCE_DIR}/docs/limits-example.csv ${PROJECT_SOURCE_DIR}/docs/staircase-example.csv
  DESTINATION ${CMAKE_INSTALL_DATADIR}/${ML_PACKAGE_NAME})

# Debian wants the package's change log beside them and a manual page,
# compressed without a time stamp so the same sources give the same file.
execute_process(COMMAND date -u -R -d ${ML_RELEASE_DATE}
  OUTPUT_VARIABLE release_date_rfc2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${packaging_src}/changelog.in ${packaging_out}/changelog @ONLY)
execute_process(COMMAND gzip -9nc ${packaging_out}/changelog
  OUTPUT_FILE ${packaging_out}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${packaging_out}/changelog.gz DESTINATION ${doc_dir})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_src}/muller-lyer.1)
execute_process(COMMAND gzip -9nc ${packaging_src}/muller-lyer.1
  OUTPUT_FILE ${packaging_out}/muller-lyer.1.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${packaging_out}/muller-lyer.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ML_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ML_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's run-time libraries come from what the program links; the window's
# Japanese font is found by name at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "measures the Müller-Lyer illusion by the method of adjustment")
set(CPACK_PACKAGE_DESCRIPTION
  "A single-window tool for lab classes in perception psychology. It draws an
inward-arrow figure of fixed length and an outward-arrow figure whose length
the participant adjusts with the arrow keys until both look equally long;
every property of the figures is a field of the window, and the stimulus can
be saved as a 24-bit BMP image. The window and its texts are Japanese.")
include(CPack)
