# Writes every ZENTREL_TEXT, ZENTREL_PROMPT and ZENTREL_MESSAGE literal of
# SOURCES into OUTPUT as a QT_TRANSLATE_NOOP of the context the front ends
# translate that kind of text in (options/Translatable.h), the note given with
# it as the translator's comment, so that lupdate, which reads only that form,
# puts them into the catalogues.
#   cmake -DOUTPUT=file.cpp "-DSOURCES=a.h;b.cpp" -P CollectTexts.cmake
set(lines "// Made by CollectTexts.cmake from the texts of the code without Qt; for lupdate only.\n")
set(context_TEXT "zentrel::Menu")
set(context_PROMPT "zentrel::Dialog")
set(context_MESSAGE "zentrel::Message")
# One C++ string literal, or several adjacent ones, on one line or on several.
set(literals "(\"([^\"\\\\]|\\\\.)*\"[ \t\r\n]*)+")
foreach(source IN LISTS SOURCES)
  file(READ "${source}" content)
  # Held apart while the texts are a CMake list, whose items ';' separates.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  string(REGEX MATCHALL "ZENTREL_(TEXT|PROMPT|MESSAGE)\\([ \t\r\n]*${literals}(,[ \t\r\n]*${literals})?\\)"
         marked "${content}")
  foreach(text IN LISTS marked)
    string(REGEX MATCH "^ZENTREL_([A-Z]+)\\(" kind "${text}")
    set(context "${context_${CMAKE_MATCH_1}}")
    string(REGEX REPLACE "^ZENTREL_[A-Z]+\\([ \t\r\n]*(.*)\\)$" "\\1" arguments "${text}")
    # The note, if any, follows the text's last literal after a comma.
    if(arguments MATCHES "^(${literals}),[ \t\r\n]*(${literals})$")
      set(literal "${CMAKE_MATCH_1}")
      set(note "${CMAKE_MATCH_4}")
      # The note's literals joined into one line of plain text.
      string(REGEX REPLACE "([^\\])\"[ \t\r\n]+\"" "\\1" note "${note}")
      string(REGEX REPLACE "([^\\])\"\"" "\\1" note "${note}")
      string(REGEX REPLACE "^\"(.*)\"[ \t\r\n]*$" "\\1" note "${note}")
      string(REPLACE "\\\"" "\"" note "${note}")
      string(REPLACE "@SEMICOLON@" ";" note "${note}")
      string(APPEND lines "//: ${note}\n")
    else()
      set(literal "${arguments}")
    endif()
    string(REPLACE "@SEMICOLON@" ";" literal "${literal}")
    string(APPEND lines "QT_TRANSLATE_NOOP(\"${context}\", ${literal});\n")
  endforeach()
endforeach()
file(WRITE "${OUTPUT}.new" "${lines}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
