// Writes the option catalogue (Marks.h) and the menu table (Menus.h) as one
// JSON file, so that the tests written in Python and JavaScript read the
// options' and menus' facts from the catalogue itself instead of restating
// them. Usage: catalogue_json OUTPUT-FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Marks.h"
#include "Menus.h"

namespace zentrel {
namespace {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                // Where char is signed, the bytes of a UTF-8 sequence are negative; without the
                // cast they would compare below 0x20 and be escaped one by one.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", c);
                    out += escape;
                } else {
                    out += c;  // UTF-8 passes through as it is
                }
        }
    }
    return out + "\"";
}

// A null pointer becomes the bare JSON word null, which a reader can tell from an empty string in
// quotes.
std::string jsonStringOrNull(const char* text) {
    return text == nullptr ? "null" : jsonString(text);
}

const char* boolean(bool b) {
    return b ? "true" : "false";
}

// The caption as a person sees it: each '&' that marks an access key left
// out, "&&" shown as one '&'.
std::string shown(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Steps over the '&' and lets the next character through unexamined, which handles both
        // cases: "&Open" gives "Open", and "A && B" gives "A & B". A '&' at the very end has
        // nothing to mark and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        }
        out += caption[i];
    }
    return out;
}

// The letter after the caption's single '&', in lower case; none without one.
std::optional<char> accessKey(std::string_view caption) {
    // Written as i + 1 < size so that an empty caption, whose size is an unsigned 0, ends the loop
    // at once.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] != '&') {
                const char c = caption[i + 1];
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            }
            // Skips the second half of "&&"; otherwise "A&&B" would report 'b' as its access key.
            ++i;
        }
    }
    return std::nullopt;
}

// Gives three fields without braces or outer commas, for the caller to place inside its own
// object. The caption must not be null, since it is read as a string view.
std::string captionFields(const char* caption) {
    const std::optional<char> key = accessKey(caption);
    return "\"caption\": " + jsonString(caption) + ", \"text\": " + jsonString(shown(caption)) +
           ", \"accessKey\": " + (key ? jsonString(std::string(1, *key)) : "null");
}

const char* menuName(OptionMenu m) {
    switch (m) {
        case OptionMenu::Options:
            return "mnuOptions";
        case OptionMenu::Rendering:
            return "mnuRendering";
        case OptionMenu::PopUp:
            return "mnuPopUp";
    }
    return "?";
}

std::string optionJson(const Option& o) {
    std::ostringstream out;
    out << "{\"itemName\": " << jsonString(o.itemName) << ", " << captionFields(o.caption)
        << ", \"menu\": " << jsonString(menuName(o.menu))
        << ", \"storedKey\": " << jsonStringOrNull(o.storedKey)
        << ", \"defaultOn\": " << boolean(o.defaultOn)
        << ", \"rendering\": " << boolean(o.rendering)
        << ", \"toolName\": " << jsonStringOrNull(o.toolName) << "}";
    return out.str();
}

// A separator's object is closed early and has no caption fields; the mark is looked up only for
// an option.
std::string entryJson(const MenuEntry& e) {
    std::ostringstream out;
    out << "{\"itemName\": " << jsonString(e.itemName);
    switch (e.kind) {
        case MenuEntry::Kind::Separator:
            out << ", \"kind\": \"separator\"}";
            return out.str();
        case MenuEntry::Kind::Command:
            out << ", \"kind\": \"command\"";
            break;
        case MenuEntry::Kind::Option:
            out << ", \"kind\": \"option\", \"defaultOn\": " << boolean(optionOf(e.mark).defaultOn);
            break;
    }
    out << ", " << captionFields(e.caption) << "}";
    return out.str();
}

// The indent is that of the line the title stands on: entries go four spaces deeper, and the
// closing bracket returns to it.
std::string titleJson(const MenuTitle& t, const char* indent) {
    std::ostringstream out;
    out << "{\"name\": " << jsonString(t.name) << ", " << captionFields(t.caption)
        << ", \"entries\": [";
    // The first entry is preceded by a newline alone and later ones by a comma as well, so no
    // comma trails the last, which JSON forbids.
    const char* separator = "\n";
    for (const MenuEntry& e : t.entries) {
        out << separator << indent << "    " << entryJson(e);
        separator = ",\n";
    }
    out << "\n" << indent << "]}";
    return out.str();
}

std::string catalogueJson() {
    std::ostringstream out;
    out << "{\n  \"options\": [";
    const char* separator = "\n";
    for (const Option& o : kOptions) {
        out << separator << "    " << optionJson(o);
        separator = ",\n";
    }
    out << "\n  ],\n  \"menuBar\": [";
    // Back to the plain newline, or the second array would open with a comma.
    separator = "\n";
    for (const MenuTitle& t : menuBar()) {
        out << separator << "    " << titleJson(t, "    ");
        separator = ",\n";
    }
    out << "\n  ],\n  \"popUp\": " << titleJson(popUpMenu(), "  ") << "\n}\n";
    return out.str();
}

}  // namespace
}  // namespace zentrel

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: catalogue_json OUTPUT-FILE\n";
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << zentrel::catalogueJson();
    // Closing flushes what is still buffered, so the test below catches a failed last write as
    // well as a file that could not be opened.
    file.close();
    if (!file) {
        std::cerr << "catalogue_json: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
