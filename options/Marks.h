// The program's options: the one catalogue of them. Each row is one option
// mark with everything the rest of the program needs to know of it: the menu
// item that shows it, whether it is stored from one run to the next and under
// which key, its first-run value, and whether All and None switch it. The
// menus, the settings procedure, the frame, the tools and the tests all read
// the options from here; adding an option is one enumerator and one row, plus
// the code that acts on it.
//
// Standard C++ only and header-only, so that every layer above (frame,
// settings, the window model, the window) can use it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Translatable.h"

namespace zentrel {

// In the order of the rows below (and of the menus).
enum class Mark {
    AllowMouse,
    RotateX,
    RotateY,
    RotateZ,
    Faces,  // the list of the faces drawn by the last frame is shown
    Shade,
    Painter,
    BackFace,
    Projection,
    // Marked: faces are filled by the program's own fan of lines instead of the
    // flood fill. The name is the item's, mnuAPI, whose caption reads "non-API
    // FloodFill": it means the fan, not the drawing library's fill.
    API,
};

// The options as they are at a given moment. The frame asks for each mark just
// before the stage it switches; nothing caches one.
class Marks {
  public:
    virtual ~Marks() = default;
    virtual bool checked(Mark m) const = 0;
};

// The menu an option's item sits in. Options come first in the Options and
// Rendering menus and last in the context menu.
enum class OptionMenu { Options, Rendering, PopUp };

struct Option {
    Mark mark;
    const char*
        storedKey;         // the settings key; nullptr: not stored, every run starts at the default
    bool defaultOn;        // the first run's mark, and what a missing stored value gives
    const char* itemName;  // the menu item's object name
    const char* caption;   // the menu item's caption, '&' before its access key; translated
                           // by the window
    OptionMenu menu;
    bool rendering;        // All and None switch it
    const char* toolName;  // the name tools give it on their command line; nullptr: no frame
                           // stage asks it

    constexpr bool stored() const { return storedKey != nullptr; }
};

// The option items' captions, '&' before the access key, each with a note for
// the translator where the caption alone does not say what the item does.
namespace captions {
inline constexpr char kAllowMouse[] =
    ZENTREL_TEXT("&Allow Rotation by Mouse", "dragging with the left button turns the cube");
inline constexpr char kRotateX[] = ZENTREL_TEXT("Rotate about &X Axis");
inline constexpr char kRotateY[] = ZENTREL_TEXT("Rotate about &Y Axis");
inline constexpr char kRotateZ[] = ZENTREL_TEXT("Rotate about &Z Axis");
inline constexpr char kFaces[] = ZENTREL_TEXT(
    "&List Visible Faces", "shows the numbers of the faces drawn, in a line over the drawing");
inline constexpr char kShade[] =
    ZENTREL_TEXT("&Shade", "a drawing stage: the faces filled with red");
inline constexpr char kPainter[] = ZENTREL_TEXT(
    "&Painter's Algorithm", "a drawing stage: faces drawn from the farthest to the nearest");
inline constexpr char kBackFace[] = ZENTREL_TEXT(
    "&Backface Culling", "a drawing stage: faces turned away from the eye are left out");
inline constexpr char kProjection[] =
    ZENTREL_TEXT("P&rojection", "a drawing stage: the perspective projection; off, a flat view");
inline constexpr char kAPI[] = ZENTREL_TEXT(
    "&non-API FloodFill", "faces filled by the program's own fan of lines instead of a flood fill");
}  // namespace captions

inline constexpr std::array kOptions = {
    // clang-format off
    //     mark              stored key    default item name        caption                   menu                  rendering tool name
    Option{Mark::AllowMouse, "AllowMouse", false, "mnuAllowMouse", captions::kAllowMouse,    OptionMenu::Options,   false, nullptr},
    Option{Mark::RotateX,    "RotateX",    true,  "mnuRotateX",    captions::kRotateX,       OptionMenu::Options,   false, "rotate-x"},
    Option{Mark::RotateY,    "RotateY",    true,  "mnuRotateY",    captions::kRotateY,       OptionMenu::Options,   false, "rotate-y"},
    Option{Mark::RotateZ,    "RotateZ",    true,  "mnuRotateZ",    captions::kRotateZ,       OptionMenu::Options,   false, "rotate-z"},
    Option{Mark::Faces,      nullptr,      false, "mnuFaces",      captions::kFaces,         OptionMenu::Options,   false, nullptr},
    Option{Mark::Shade,      "Shade",      false, "mnuShade",      captions::kShade,         OptionMenu::Rendering, true,  "shade"},
    Option{Mark::Painter,    "Painter",    false, "mnuPainter",    captions::kPainter,       OptionMenu::Rendering, true,  "painter"},
    Option{Mark::BackFace,   "BackFace",   false, "mnuBackFace",   captions::kBackFace,      OptionMenu::Rendering, true,  "backface"},
    Option{Mark::Projection, "Projection", false, "mnuProjection", captions::kProjection,    OptionMenu::Rendering, true,  "projection"},
    Option{Mark::API,        nullptr,      false, "mnuAPI",        captions::kAPI,           OptionMenu::PopUp,     false, "fan"},
    // clang-format on
};

inline constexpr std::size_t kMarkCount = kOptions.size();

constexpr std::size_t indexOf(Mark m) {
    return static_cast<std::size_t>(m);
}

constexpr const Option& optionOf(Mark m) {
    return kOptions[indexOf(m)];
}

// Each row sits at its mark's place, so optionOf needs no search.
constexpr bool rowsFollowTheMarks() {
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        if (indexOf(kOptions[i].mark) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowTheMarks(), "each option's row sits at its mark's place in the enum");

// No two rows share a key, an item name or a tool name.
constexpr bool namesAreUnique() {
    const auto same = [](const char* a, const char* b) {
        return a && b && std::string_view(a) == std::string_view(b);
    };
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
        for (std::size_t j = i + 1; j < kOptions.size(); ++j) {
            const Option& a = kOptions[i];
            const Option& b = kOptions[j];
            if (same(a.storedKey, b.storedKey) || same(a.itemName, b.itemName) ||
                same(a.toolName, b.toolName)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(namesAreUnique(), "a stored key, item name or tool name names one option");

}  // namespace zentrel
