# cmake -DLOG=<doxygen warning log> -P CheckWarnings.cmake
# Fails when the log holds anything but "Member ... is not documented." lines, and prints the rest.
file(READ "${LOG}" log)
string(REGEX REPLACE "[^\n]*warning: Member [^\n]* is not documented\\.\n" "" rest "${log}\n")
string(STRIP "${rest}" rest)
if(rest)
    message(NOTICE "${rest}")
    message(FATAL_ERROR "Doxygen warned about the public headers or the pages (above; all in ${LOG})")
endif()
