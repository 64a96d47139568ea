// Marks an English text that the program shows a person: the front end
// translates it before it shows it. Code without Qt marks its texts with one
// of these three, by what the text is, and each kind has a translation context
// of its own, so that a translator sees captions, dialog texts and messages
// apart and may word the same English differently in each:
//   ZENTREL_TEXT     a menu caption or the name of a thing  (kTextContext)
//   ZENTREL_PROMPT   a dialog's title or prompt               (kPromptContext)
//   ZENTREL_MESSAGE  a message, or a part of one             (kMessageContext)
// An optional second literal is a note for the translator (what the text
// means, its unit); it is not compiled in. The compiler sees the bare literal,
// and the catalogue's update collects every marked literal, with its note.
#pragma once

#define ZENTREL_TEXT(text, ...) text
#define ZENTREL_PROMPT(text, ...) text
#define ZENTREL_MESSAGE(text, ...) text

namespace zentrel {

inline constexpr const char kTextContext[] = "zentrel::Menu";
inline constexpr const char kPromptContext[] = "zentrel::Dialog";
inline constexpr const char kMessageContext[] = "zentrel::Message";

}  // namespace zentrel
