# Installing: the two programs, the help pages and the examples under the prefix,
# with a desktop entry and an icon. The installed editor finds its pages and
# examples in share/tolvik beside bin/, and keeps its settings in the user's
# config folder.
include(GNUInstallDirs)

install(TARGETS tolvik tolvik-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvik/help
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.css" PATTERN "*.png")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvik/examples)
install(FILES ${PROJECT_SOURCE_DIR}/data/tolvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/tolvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# In the build folder the examples sit beside the executable, where File > Open
# first looks, as in an unpacked copy of the program.
file(GLOB_RECURSE _examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*)
set(_example_copies)
foreach(_example IN LISTS _examples)
  file(RELATIVE_PATH _relative ${PROJECT_SOURCE_DIR}/examples ${_example})
  set(_copy ${CMAKE_BINARY_DIR}/bin/${_relative})
  add_custom_command(OUTPUT ${_copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_example} ${_copy}
                     DEPENDS ${_example} COMMENT "Example ${_relative}" VERBATIM)
  list(APPEND _example_copies ${_copy})
endforeach()
add_custom_target(tolvik_examples ALL DEPENDS ${_example_copies})
