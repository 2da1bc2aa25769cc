# The interface languages. Qt Linguist sources live in translations/; the
# build compiles them to .qm files embedded in the GUI library under ":/i18n"
# and fails while a language file holds an unfinished or empty translation.
# `cmake --build <build> --target update_translations` refreshes the sources
# from the code (lupdate).
set(QUENBRIDGE_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(QUENBRIDGE_TS_FILES
    ${QUENBRIDGE_TRANSLATIONS_DIR}/quenbridge_es.ts
    ${QUENBRIDGE_TRANSLATIONS_DIR}/quenbridge_fr.ts
    ${QUENBRIDGE_TRANSLATIONS_DIR}/quenbridge_de.ts
    ${QUENBRIDGE_TRANSLATIONS_DIR}/quenbridge_ja.ts
    ${QUENBRIDGE_TRANSLATIONS_DIR}/quenbridge_it.ts)

function(quenbridge_add_translations target)
    cmake_parse_arguments(arg "" "" "SOURCES" ${ARGN})
    qt_add_translations(${target}
        TS_FILES ${QUENBRIDGE_TS_FILES}
        SOURCES ${arg_SOURCES}
        # Only our own headers: lupdate following Qt's and the system's takes minutes.
        INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/src
        RESOURCE_PREFIX /i18n
        LUPDATE_OPTIONS -no-obsolete -locations none)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/translations_complete.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DTS_DIR=${QUENBRIDGE_TRANSLATIONS_DIR} -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake
        DEPENDS ${QUENBRIDGE_TS_FILES} ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake
        COMMENT "Checking that every interface text is translated"
        VERBATIM)
    add_custom_target(check_translations ALL DEPENDS ${stamp})
    add_dependencies(${target} check_translations)
endfunction()
