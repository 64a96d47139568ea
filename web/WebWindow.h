// The web page's window: what the page's script holds of the program. It owns
// the window model, the picture's pixels (in the canvas's byte order, so the
// page puts them on the canvas as they are) and the settings store over the
// browser's local storage, and it answers the page in plain values and JSON
// texts. It restates no rule: the menus are the menu tables, every command
// goes to the model, every text comes from it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LocalStorageStore.h"
#include "Menus.h"
#include "PixelSurface.h"
#include "WindowModel.h"

namespace zentrel {

class WebWindow : public WindowFront {
  public:
    // Load: the settings are read (from local storage) before the cube is built.
    WebWindow();

    // The page's language, chosen from the browser's languages in the
    // person's order ("de-CH:de:en") among those the page has a catalogue for,
    // as the desktop chooses; empty for English. The page then hands that
    // catalogue's texts to addTranslation one by one, before it builds
    // anything: from then on every text is shown in that language, and
    // numbers are read and shown with its decimal mark.
    std::string chooseLanguage(const std::string& asked) const;
    void addTranslation(const std::string& context, const std::string& source,
                        const std::string& translation);
    // One of the page's own marked texts, with the values of its %1 ..., in
    // the page's language.
    std::string translate(const std::string& context, const std::string& source,
                          const std::string& value) const;

    std::string title() const;
    std::string appName() const;
    // {"bar": [title...], "popup": title, "popupName": the context menu's
    // name for a screen reader}, a title being {"name", "caption",
    // "items": [{"name", "caption", "kind": "command" | "check" | "separator"}]}.
    std::string menus() const;
    // {item name: [caption, checked, enabled]} for every item.
    std::string itemStates() const;

    // A person's choice of an item, by name, and the answer to the dialog it
    // asked for (the empty text when cancelled). Each returns what the page is
    // to do next, as JSON: {"ask": {"title", "prompt", "proposed"}},
    // {"message": text}, {"open": address}, {"close": true}, {"popup": true},
    // {"timer": true} (the clock is to follow tickDelay), {"redraw": true}
    // (the picture and the face list changed), several of them, or {} for
    // nothing. A rewritten caption shows in itemStates.
    std::string choose(const std::string& itemName);
    std::string answer(const std::string& typed);

    // The mouse over the drawing area, in twips from its top-left corner.
    std::string mouseDown(int button, float x, float y);
    std::string mouseMove(int button, float x, float y);
    std::string mouseUp(int button, float x, float y);
    // The keyboard's context-menu key over the drawing area.
    std::string contextMenuKey();
    // An arrow key on the drawing area: Left, Right, Up, Down as 0 to 3.
    std::string arrowKey(int key);
    // What the picture shows, for a screen reader, in the page's language.
    std::string description() const;

    // The page's size as the window's outer size, in twips, and the device
    // pixel ratio: the drawing area (whole CSS pixels, its picture in device
    // pixels, no wider than high) and the cube are fitted to it as a resize
    // of the window does.
    // Returns what the page is to do next, as choose does.
    std::string resize(float outerWidth, float outerHeight, double pixelRatio);
    // [left, top, width, height] in twips, in the client area.
    std::string area() const;
    std::string facesBox() const;

    // The picture: its pixels' address in the module's memory, its size, and
    // what changed since the last call as a list of [x, y, width, height].
    std::uintptr_t pixels() const;
    int pictureWidth() const { return view_.width; }
    int pictureHeight() const { return view_.height; }
    std::string takeChanged();

    std::string faces() const { return model_.faceList(); }
    bool facesShown() const { return model_.faceListShown(); }

    // How often the page's clock is to call tick, in ms; 0 while no ticks are due.
    int tickDelay() const;
    void tick() { model_.Timer1_Timer(); }

    // Activate, and what this tab holds from its start taken for the saves
    // to tell its own changes by.
    void activate();
    // Unload: the settings are written to local storage.
    void unload();
    // The settings written as Unload writes them, while the run goes on.
    void save() { model_.saveSettings(store_); }
    // What the settings store had to tell (at Load, or at an Unload the page
    // survives), as a JSON list of texts, each told once.
    std::string takeMessages();

    // WindowFront, for the settings. The page's place on the screen is the
    // browser's: the stored place is kept as read. Its size is the page's;
    // the stored size is taken as read and left to the browser.
    float Width() const override { return outerWidth_; }
    float Height() const override { return outerHeight_; }
    bool setLeft(float) override { return true; }
    bool setTop(float) override { return true; }
    bool setWidth(float) override { return true; }
    bool setHeight(float) override { return true; }
    bool HasPosition() const override { return false; }
    void settingsFailed(const Text& message) override;

  private:
    // A text in the page's language; the context says what kind of text it is.
    std::string shown(const Text& text, const char* context) const;
    std::string translated(const char* context, const std::string& source) const;
    std::string titleJson(const MenuTitle& t) const;
    std::string carryOut(const Effects& e);
    float areaWidth() const;

    std::vector<std::uint32_t> pixels_;
    PixelView view_;
    PixelSurface surface_;
    LocalStorageStore store_;
    WindowModel model_;
    std::vector<MenuTitle> bar_;
    MenuTitle popUp_;
    // Captions a command has rewritten, by item name; the rest are the tables'.
    std::map<std::string, std::string, std::less<>> captions_;
    std::vector<Text> messages_;  // translated when taken, in the language then loaded
    // By context, then English source text.
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> translations_;
    float outerWidth_ = 0;
    float outerHeight_ = 0;
    int areaWidthCss_ = 0;
    int areaHeightCss_ = 0;
    float twipsPerPixel_ = 15;
};

}  // namespace zentrel
