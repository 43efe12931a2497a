# The interface in English. The texts of the editor and of the run window are
# written in Traditional Chinese in the code; translations/tolvik_en.ts holds the
# English of each. The build turns it into tolvik_en.qm (lrelease) and compiles
# the .qm into the target as bytes (runwindow/translation_data.h), so every
# program that shows these windows carries its English without a file to find.
# `cmake --build build --target update_translations` (lupdate) adds the texts new
# in the code to the .ts file, for translating; tests/editor checks that none is
# left untranslated.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(TOLVIK_TRANSLATION_FILE ${PROJECT_SOURCE_DIR}/translations/tolvik_en.ts)
# The folders whose texts a person reads in the interface.
set(TOLVIK_TRANSLATED_FOLDERS ${PROJECT_SOURCE_DIR}/src/editor ${PROJECT_SOURCE_DIR}/src/runwindow)
set(TOLVIK_LUPDATE_OPTIONS -locations none -no-obsolete)

function(tolvik_add_translations target)
  set(_sources)
  foreach(_folder ${TOLVIK_TRANSLATED_FOLDERS})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_folder}/*.cpp ${_folder}/*.h)
    list(APPEND _sources ${_found})
  endforeach()
  qt6_add_lupdate(${target} TS_FILES ${TOLVIK_TRANSLATION_FILE} SOURCES ${_sources} OPTIONS ${TOLVIK_LUPDATE_OPTIONS})
  qt6_add_lrelease(${target} TS_FILES ${TOLVIK_TRANSLATION_FILE} QM_FILES_OUTPUT_VARIABLE _qm_files)
  # Bytes in a source file rather than a Qt resource: a static library's resource
  # would need Qt's platform target in every folder that links it.
  set(_data ${CMAKE_CURRENT_BINARY_DIR}/translation_data.cpp)
  add_custom_command(OUTPUT ${_data}
    COMMAND ${CMAKE_COMMAND} -DIN=${_qm_files} -DOUT=${_data} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTranslation.cmake
    DEPENDS ${_qm_files} ${PROJECT_SOURCE_DIR}/cmake/EmbedTranslation.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${_data})
endfunction()
