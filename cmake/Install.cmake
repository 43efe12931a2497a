# Installing: the two programs with the runner's parts, the help pages and the
# examples under the prefix, with a desktop entry and an icon. The installed editor finds its pages and
# examples in share/tolvik beside bin/, and keeps its settings in the user's
# config folder.
include(GNUInstallDirs)

install(TARGETS tolvik tolvik-run RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The runner's parts, which it finds from its own place (src/cli/runner_parts.h).
install(TARGETS tolvik_surface_module LIBRARY DESTINATION ${TOLVIK_PARTS_DIR})
install(TARGETS tolvik-run-window RUNTIME DESTINATION ${TOLVIK_PARTS_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvik/help
        FILES_MATCHING PATTERN "*.htm" PATTERN "*.css" PATTERN "*.png")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tolvik/examples)
install(FILES ${PROJECT_SOURCE_DIR}/data/tolvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/tolvik.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# In the build folder the help pages and the examples sit beside the executables,
# where the Help menu and File > Open look for them, as in an unpacked copy of the
# program. A changed file is copied again at the next build.
function(tolvik_copy_beside_executables target base)
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${ARGN})
  set(_copies)
  foreach(_file IN LISTS _files)
    file(RELATIVE_PATH _relative ${base} ${_file})
    set(_copy ${CMAKE_BINARY_DIR}/bin/${_relative})
    add_custom_command(OUTPUT ${_copy} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_file} ${_copy}
                       DEPENDS ${_file} COMMENT "Copying ${_relative}" VERBATIM)
    list(APPEND _copies ${_copy})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${_copies})
  add_dependencies(tolvik ${target})
endfunction()

tolvik_copy_beside_executables(tolvik_help ${PROJECT_SOURCE_DIR}/help ${PROJECT_SOURCE_DIR}/help/*.htm
                               ${PROJECT_SOURCE_DIR}/help/*.css ${PROJECT_SOURCE_DIR}/help/*.png)
tolvik_copy_beside_executables(tolvik_examples ${PROJECT_SOURCE_DIR}/examples ${PROJECT_SOURCE_DIR}/examples/*)
