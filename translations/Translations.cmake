# The program's texts in other languages. Each translations/zentrel_<language>.ts
# is compiled into the program as :/i18n/zentrel_<language>.qm, and the program
# picks the one for the desktop's language at start.
#
# `./dev tr` (the target update_translations) brings every catalogue up to date
# with the sources: the tr() texts of the window and of the Qt settings store,
# and the ZENTREL_TEXT literals of the code without Qt; the English is the
# source text.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# The sources whose texts the catalogues take: those lupdate reads for their
# tr() texts, and those of the code without Qt, whose ZENTREL_TEXT,
# ZENTREL_PROMPT and ZENTREL_MESSAGE literals CollectTexts.cmake collects.
function(zentrel_translation_sources window_out qt_free_out)
  set(root ${PROJECT_SOURCE_DIR})
  file(GLOB window CONFIGURE_DEPENDS ${root}/ui/*.cpp ${root}/ui/*.h ${root}/app/*.cpp
       ${root}/app/*.h ${root}/settings/Qt*.cpp)
  file(GLOB qt_free CONFIGURE_DEPENDS ${root}/options/*.h ${root}/model/*.cpp ${root}/model/*.h
       ${root}/settings/*.cpp ${root}/settings/*.h ${root}/web/*.cpp ${root}/web/*.h
       ${root}/web/*.js)
  set(${window_out} ${window} PARENT_SCOPE)
  set(${qt_free_out} ${qt_free} PARENT_SCOPE)
endfunction()

function(zentrel_add_translations target)
  set(root ${PROJECT_SOURCE_DIR})
  zentrel_translation_sources(window_sources qt_free_sources)
  set(collected ${CMAKE_CURRENT_BINARY_DIR}/QtFreeTexts.cpp)
  add_custom_command(OUTPUT ${collected}
                     COMMAND ${CMAKE_COMMAND} -DOUTPUT=${collected} "-DSOURCES=${qt_free_sources}"
                             -P ${root}/translations/CollectTexts.cmake
                     DEPENDS ${qt_free_sources} ${root}/translations/CollectTexts.cmake VERBATIM)
  # Built with everything: the check of the catalogues reads it too.
  add_custom_target(${target}_qt_free_texts ALL DEPENDS ${collected})
  # Every source of marked texts, one a line, for that check (tests/translations).
  string(JOIN "\n" marked_sources ${window_sources} ${collected})
  set(ZENTREL_MARKED_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/MarkedSources.txt
      CACHE INTERNAL "The sources whose marked texts every catalogue holds")
  file(CONFIGURE OUTPUT ${ZENTREL_MARKED_SOURCES} CONTENT "${marked_sources}\n" @ONLY)

  set(catalogues)
  foreach(language IN LISTS ZENTREL_LANGUAGES)
    set(catalogue ${root}/translations/zentrel_${language}.ts)
    # A new language's catalogue starts empty, here: Qt's rule for a catalogue
    # missing at this point runs lupdate with no sources on every build, which
    # would empty the catalogue again once it is filled.
    if(NOT EXISTS ${catalogue})
      file(WRITE ${catalogue} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"${language}\">\n</TS>\n")
    endif()
    list(APPEND catalogues ${catalogue})
  endforeach()
  # Without line numbers, so that a catalogue changes only where its texts do.
  # A text no longer in the code stays in the catalogue, marked vanished, with
  # its translation: the catalogue test fails until a translator has carried
  # the translation over to the changed English text and removed the old one.
  qt_add_translations(${target} TS_FILES ${catalogues} SOURCES ${window_sources} ${collected}
                      LUPDATE_OPTIONS -locations none RESOURCE_PREFIX /i18n)
  add_dependencies(${target}_lupdate ${target}_qt_free_texts)
endfunction()
