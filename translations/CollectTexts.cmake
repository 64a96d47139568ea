# Writes every ZENTREL_TEXT("...") literal of SOURCES into OUTPUT as a
# QT_TRANSLATE_NOOP of the context the window translates them in, so that
# lupdate, which reads only that form, puts them into the catalogues.
#   cmake -DOUTPUT=file.cpp "-DSOURCES=a.h;b.cpp" -P CollectTexts.cmake
set(lines "// Made by CollectTexts.cmake from the texts of the code without Qt; for lupdate only.\n")
foreach(source IN LISTS SOURCES)
  file(READ "${source}" content)
  # Held apart while the texts are a CMake list, whose items ';' separates.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  # A literal may be written as adjacent literals, on several lines.
  string(REGEX MATCHALL "ZENTREL_TEXT\\((\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*)+\\)" marked "${content}")
  foreach(text IN LISTS marked)
    string(REGEX REPLACE "^ZENTREL_TEXT\\((.*)\\)$" "\\1" literal "${text}")
    string(REPLACE "@SEMICOLON@" ";" literal "${literal}")
    string(APPEND lines "QT_TRANSLATE_NOOP(\"zentrel::Text\", ${literal})\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}.new" "${lines}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
