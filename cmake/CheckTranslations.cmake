# Fails when a language file in TS_DIR holds a message that still waits for
# its translation: marked unfinished by lupdate, or with an empty translation.
# Messages lupdate marked vanished or obsolete are left alone. Touches STAMP
# when every file is complete.
file(GLOB ts_files "${TS_DIR}/quenbridge_*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "No language files in ${TS_DIR}")
endif()

set(missing "")
foreach(ts IN LISTS ts_files)
    file(READ "${ts}" content)
    # Semicolons would split the list of messages below.
    string(REPLACE ";" "&#59;" content "${content}")
    string(REPLACE "<message" ";<message" messages "${content}")
    list(REMOVE_AT messages 0)
    get_filename_component(file_name "${ts}" NAME)
    foreach(message IN LISTS messages)
        if(message MATCHES "type=\"(vanished|obsolete)\"")
            continue()
        endif()
        if(message MATCHES "type=\"unfinished\""
           OR message MATCHES "<translation[^>]*/>"
           OR message MATCHES "<translation>[ \t\r\n]*</translation>"
           OR message MATCHES "<numerusform>[ \t\r\n]*</numerusform>")
            string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
            list(APPEND missing "  ${file_name}: \"${CMAKE_MATCH_1}\"")
        endif()
    endforeach()
endforeach()

if(missing)
    list(JOIN missing "\n" listing)
    message(FATAL_ERROR "Interface texts without a translation:\n${listing}\n"
                        "Translate them in translations/ (Qt Linguist or by hand) and remove type=\"unfinished\".")
endif()
file(TOUCH "${STAMP}")
