# The Debian package: `cpack --config build/CPackConfig.cmake` (or the `package`
# target) makes tolvik_<version>_<arch>.deb from the install rules, with the manual
# pages (English, and Traditional Chinese under man/zh_TW), the icons in several
# sizes, the AppStream metadata and the Debian changelog and copyright. Its
# dependencies are the shared libraries the binaries link (dpkg-shlibdeps) and the
# pieces the program needs at run time, which no binary links: fonts, media
# plugins, the MIDI sound font, Qt's translations.

# Files made from templates that carry the version, and compressed as Debian wants.
set(_package_files ${CMAKE_BINARY_DIR}/package_files)
function(tolvik_gzip_from_template template output)
  configure_file(${template} ${_package_files}/plain/${output} @ONLY)
  get_filename_component(_folder ${_package_files}/${output} DIRECTORY)
  file(MAKE_DIRECTORY ${_folder})
  add_custom_command(OUTPUT ${_package_files}/${output}.gz
                     COMMAND gzip -9nc ${_package_files}/plain/${output} > ${_package_files}/${output}.gz
                     DEPENDS ${template} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TOLVIK_PACKAGE_FILES ${_package_files}/${output}.gz)
endfunction()
tolvik_gzip_from_template(${PROJECT_SOURCE_DIR}/data/man/tolvik.1 tolvik.1)
tolvik_gzip_from_template(${PROJECT_SOURCE_DIR}/data/man/tolvik-run.1 tolvik-run.1)
# The manual pages in Traditional Chinese, read by man in a zh_TW locale.
tolvik_gzip_from_template(${PROJECT_SOURCE_DIR}/data/man/zh_TW/tolvik.1 zh_TW/tolvik.1)
tolvik_gzip_from_template(${PROJECT_SOURCE_DIR}/data/man/zh_TW/tolvik-run.1 zh_TW/tolvik-run.1)
tolvik_gzip_from_template(${PROJECT_SOURCE_DIR}/data/debian/changelog.in changelog)
get_property(_compressed GLOBAL PROPERTY TOLVIK_PACKAGE_FILES)
add_custom_target(tolvik_package_files ALL DEPENDS ${_compressed})
configure_file(${PROJECT_SOURCE_DIR}/data/tolvik.metainfo.xml.in ${_package_files}/org.tolvik.Tolvik.metainfo.xml @ONLY)

install(FILES ${_package_files}/tolvik.1.gz ${_package_files}/tolvik-run.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_package_files}/zh_TW/tolvik.1.gz ${_package_files}/zh_TW/tolvik-run.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_TW/man1)
install(FILES ${_package_files}/org.tolvik.Tolvik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${_package_files}/changelog.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvik)
foreach(_side 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/tolvik-${_side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_side}x${_side}/apps RENAME tolvik.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tolvik developers")
set(CPACK_PACKAGE_CONTACT "The Tolvik developers <developers@tolvik.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tolvik.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming environment for learners, in Chinese or English words")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tolvik is a small programming environment for learners, in Traditional
Chinese and English. Children write programs with words they know and watch
them run full screen: drawing, writing, asking questions, playing music and
video. The editor inserts every statement and function from a menu and has
help pages for each. The headless runner, tolvik-run, runs a whole class's
programs in one go and writes what each one said and drew.")
# What the program needs at run time that no binary links: the Kai and Ming
# faces and the faces with the widths of the Windows ones, the only fonts a run's
# text is drawn from (read from their files, src/runwindow/text); Qt's dialogs in
# Chinese; the media plugins for WAV, MP3, MIDI, AVI and MP4, and the sound font
# that MIDI plays with.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-arphic-ukai, fonts-arphic-uming, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, gstreamer1.0-alsa, fluid-soundfont-gm")
include(CPack)
