// Marks an English text that the program shows a person: the window translates
// it (in the translation context kTextContext) before it shows it. Code without
// Qt marks its texts, and the patterns of its messages, with ZENTREL_TEXT;
// the compiler sees the bare literal, and the translation catalogue's update
// collects every marked literal for the translators.
#pragma once

#define ZENTREL_TEXT(text) text

namespace zentrel {

inline constexpr const char kTextContext[] = "zentrel::Text";

}  // namespace zentrel
