// The menus as data: the five titles of the menu bar and the context menu,
// each with its entries in order (commands, option items, separators) under
// their object names and first captions, access keys included. The option
// items are the catalogue's rows (Marks.h): they come first in the Options
// and Rendering menus and last in the context menu. Every front end builds
// its menus from these tables and translates the captions (Translatable.h).
//
// Standard C++ only and header-only, like the catalogue.
#pragma once

#include <vector>

#include "Marks.h"
#include "Translatable.h"

namespace zentrel {

// What a command item does when chosen. Several items may share a command
// (the context menu repeats some of the bar's).
enum class Command {
    Exit,
    Start,
    Stop,
    Step,
    Reverse,
    Reset,
    Angle,  // the three input dialogs
    Point,
    Speed,
    Slower,
    Faster,
    All,
    None,
    WebSite,
};

struct MenuEntry {
    enum class Kind { Command, Option, Separator };
    Kind kind;
    const char* itemName;             // the object name
    const char* caption;              // the caption it starts with; "&" marks the access key
    Command command = Command::Exit;  // Kind::Command
    Mark mark = Mark::AllowMouse;     // Kind::Option
};

struct MenuTitle {
    const char* name;
    const char* caption;
    std::vector<MenuEntry> entries;
};

namespace menus {

inline MenuEntry command(const char* itemName, const char* caption, Command c) {
    return {MenuEntry::Kind::Command, itemName, caption, c};
}

inline MenuEntry separator(const char* itemName) {
    return {MenuEntry::Kind::Separator, itemName, ""};
}

// The catalogue's option items of one menu, in the catalogue's order.
inline std::vector<MenuEntry> optionsOf(OptionMenu menu) {
    std::vector<MenuEntry> entries;
    for (const Option& o : kOptions) {
        if (o.menu == menu) {
            entries.push_back(
                {MenuEntry::Kind::Option, o.itemName, o.caption, Command::Exit, o.mark});
        }
    }
    return entries;
}

inline std::vector<MenuEntry> joined(std::vector<MenuEntry> a, const std::vector<MenuEntry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace menus

// File, Actions, Options, Rendering, Help. Captions are marked for
// translation.
inline std::vector<MenuTitle> menuBar() {
    using namespace menus;
    return {
        {"mnuFile",
         ZENTREL_TEXT("&File"),
         {command("mnuExit", ZENTREL_TEXT("E&xit"), Command::Exit)}},
        {"mnuActions",
         ZENTREL_TEXT("&Actions"),
         {command("mnuStart", ZENTREL_TEXT("&Start"), Command::Start),
          command("mnuStop", ZENTREL_TEXT("St&op"), Command::Stop),
          command("mnuStep", ZENTREL_TEXT("Ste&p", "one step of the turn, then stopped"),
                  Command::Step),
          command("mnuReverse", ZENTREL_TEXT("Re&verse", "the cube turns the other way"),
                  Command::Reverse),
          command("mnuReset", ZENTREL_TEXT("&Reset", "the cube back as it was at the start"),
                  Command::Reset)}},
        {"mnuOptions", ZENTREL_TEXT("&Options"),
         joined(optionsOf(OptionMenu::Options),
                {command("mnuAngle",
                         ZENTREL_TEXT(
                             "A&ngle of Rotation (.05)",
                             "opens a dialog; the angle of each step, in radians, at its start "
                             "value: write the number as the language does (0,05)"),
                         Command::Angle),
                 command("mnuPoint",
                         ZENTREL_TEXT("&Point of View (5000)",
                                      "opens a dialog; the eye's distance from the cube, in the "
                                      "drawing's units, at its start value"),
                         Command::Point),
                 command(
                     "mnuSpeed",
                     ZENTREL_TEXT("Rotation &Interval (50)",
                                  "opens a dialog; the time between two steps, in milliseconds, at "
                                  "its start value"),
                     Command::Speed),
                 separator("mnuSep02"),
                 command("mnuSlower", ZENTREL_TEXT("&Slower", "doubles the time between two steps"),
                         Command::Slower),
                 command("mnuFaster", ZENTREL_TEXT("&Faster", "halves the time between two steps"),
                         Command::Faster)})},
        {"mnuRendering", ZENTREL_TEXT("&Rendering"),
         joined(optionsOf(OptionMenu::Rendering),
                {separator("mnuSep01"),
                 command("mnuAll", ZENTREL_TEXT("&All", "every drawing stage of this menu on"),
                         Command::All),
                 command("mnuNone", ZENTREL_TEXT("&None", "every drawing stage of this menu off"),
                         Command::None)})},
        {"mnuHelp",
         ZENTREL_TEXT("&Help"),
         {command("mnuWebSite", ZENTREL_TEXT("&Web Site"), Command::WebSite)}},
    };
}

// The context menu's name as a screen reader reads it.
inline constexpr const char* kContextMenuName = ZENTREL_TEXT("Context menu");

// The context menu: a menu of the window that never shows in the bar.
inline MenuTitle popUpMenu() {
    using namespace menus;
    return {
        "mnuPopUp",
        ZENTREL_TEXT("PopUp",
                     "the context menu's name, as a screen reader on the web page says it"),
        joined({command("mnuPopUpStart", ZENTREL_TEXT("&Start"), Command::Start),
                command("mnuPopUpStop", ZENTREL_TEXT("S&top"), Command::Stop),
                command("mnuPopUpAll", ZENTREL_TEXT("&All Rendering", "every drawing stage on"),
                        Command::All),
                command("mnuPopUpNone", ZENTREL_TEXT("N&o Rendering", "every drawing stage off"),
                        Command::None),
                command("mnuPopUpFaster", ZENTREL_TEXT("&Faster"), Command::Faster),
                command("mnuPopUpSlower", ZENTREL_TEXT("S&lower"), Command::Slower)},
               optionsOf(OptionMenu::PopUp))};
}

// The item of the bar's command whose caption a command rewrites (the three
// dialogs' items and, for Slower and Faster, the interval's item).
inline const char* captionItemOf(Command c) {
    switch (c) {
        case Command::Angle:
            return "mnuAngle";
        case Command::Point:
            return "mnuPoint";
        case Command::Speed:
        case Command::Slower:
        case Command::Faster:
            return "mnuSpeed";
        default:
            return nullptr;
    }
}

}  // namespace zentrel
