// The menus as data: the five titles of the menu bar and the context menu,
// each with its entries in order (commands, option items, separators) under
// their object names and first captions. The option items are the catalogue's
// rows (Marks.h): they come first in the Options and Rendering menus and last
// in the context menu. Every front end builds its menus from these tables.
//
// Standard C++ only and header-only, like the catalogue.
#pragma once

#include <vector>

#include "Marks.h"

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

// File, Actions, Options, Rendering, Help.
inline std::vector<MenuTitle> menuBar() {
    using namespace menus;
    return {
        {"mnuFile", "&File", {command("mnuExit", "E&xit", Command::Exit)}},
        {"mnuActions",
         "&Actions",
         {command("mnuStart", "Start", Command::Start), command("mnuStop", "Stop", Command::Stop),
          command("mnuStep", "Step", Command::Step),
          command("mnuReverse", "Reverse", Command::Reverse),
          command("mnuReset", "Reset", Command::Reset)}},
        {"mnuOptions", "&Options",
         joined(optionsOf(OptionMenu::Options),
                {command("mnuAngle", "Angle of Rotation (.05)", Command::Angle),
                 command("mnuPoint", "Point of View (5000)", Command::Point),
                 command("mnuSpeed", "Rotation Interval (50)", Command::Speed),
                 separator("mnuSep02"), command("mnuSlower", "Slower", Command::Slower),
                 command("mnuFaster", "Faster", Command::Faster)})},
        {"mnuRendering", "&Rendering",
         joined(optionsOf(OptionMenu::Rendering),
                {separator("mnuSep01"), command("mnuAll", "All", Command::All),
                 command("mnuNone", "None", Command::None)})},
        {"mnuHelp", "&Help", {command("mnuWebSite", "Web Site", Command::WebSite)}},
    };
}

// The context menu: a menu of the window that never shows in the bar.
inline MenuTitle popUpMenu() {
    using namespace menus;
    return {"mnuPopUp", "PopUp",
            joined({command("mnuPopUpStart", "Start", Command::Start),
                    command("mnuPopUpStop", "Stop", Command::Stop),
                    command("mnuPopUpAll", "All Rendering", Command::All),
                    command("mnuPopUpNone", "No Rendering", Command::None),
                    command("mnuPopUpFaster", "Faster", Command::Faster),
                    command("mnuPopUpSlower", "Slower", Command::Slower)},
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
