# The core of Tolvik (the language, the Big5 conversion, the RTF reader and writer)
# builds, runs and is tested without Qt. tolvik_require_qt_free(TARGET...) makes
# that certain: at the end of the configure step, when every link is known, it
# fails when
#  - a target links a Qt library, directly or through the libraries it links;
#  - a file it compiles, or a header of ours such a file includes, includes a Qt
#    header in any spelling: <QString>, <QtCore/qnamespace.h>, <qglobal.h>.

# Qt6::Core, Qt::Gui, $<LINK_ONLY:Qt6::Widgets>, /usr/lib/.../libQt6Core.so
set(_TOLVIK_QT_LIBRARY "[Qq][Tt][0-9]*::|[Qq][Tt][0-9]+[A-Za-z]")
# An included path that is no file of ours: a part starting with "Q", a Qt module
# folder ("QtCore/", "qt6/") or a header "q*.h" (but not <queue>).
set(_TOLVIK_QT_HEADER "(^|/)(Q|[Qq][Tt][A-Za-z0-9]*/|[Qq][^/]*\\.h$)")

function(tolvik_require_qt_free)
  set_property(GLOBAL APPEND PROPERTY TOLVIK_QT_FREE_TARGETS ${ARGN})
endfunction()

cmake_language(DEFER CALL _tolvik_check_qt_free)

function(_tolvik_check_qt_free)
  get_property(targets GLOBAL PROPERTY TOLVIK_QT_FREE_TARGETS)
  foreach(target IN LISTS targets)
    _tolvik_check_links(${target} ${target})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    get_target_property(include_dirs ${target} INCLUDE_DIRECTORIES)
    foreach(source IN LISTS sources)
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${folder})
      _tolvik_check_includes(${target} ${source} "${include_dirs}")
    endforeach()
  endforeach()
endfunction()

function(_tolvik_check_links origin target)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    foreach(library IN LISTS libraries)
      if(library MATCHES "${_TOLVIK_QT_LIBRARY}")
        message(FATAL_ERROR "${origin} must not link Qt, but links ${library} (through ${target})")
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
      if(TARGET ${library})
        _tolvik_check_links(${origin} ${library})
      endif()
    endforeach()
  endforeach()
endfunction()

# Follows the includes that are files of ours (beside the file or in the target's
# include folders), each once.
function(_tolvik_check_includes origin file include_dirs)
  get_property(scanned GLOBAL PROPERTY _TOLVIK_QT_SCANNED)
  if(file IN_LIST scanned)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _TOLVIK_QT_SCANNED ${file})
  get_filename_component(here ${file} DIRECTORY)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(included ${CMAKE_MATCH_1})
    set(ours "")
    foreach(dir IN LISTS here include_dirs)
      if(NOT ours AND EXISTS ${dir}/${included})
        set(ours ${dir}/${included})
      endif()
    endforeach()
    if(ours)
      _tolvik_check_includes(${origin} ${ours} "${include_dirs}")
    elseif(included MATCHES "${_TOLVIK_QT_HEADER}")
      message(FATAL_ERROR "${origin} must not include Qt, but ${file} includes <${included}>")
    endif()
  endforeach()
endfunction()
