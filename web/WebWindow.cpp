/*
 * Runs the shared window model for a web page: the page's JavaScript calls in with events, sizes
 * and chosen items, the model does the work, and what the page must do goes back as small JSON
 * objects, "{}" when there is nothing. The picture is drawn into a pixel buffer held here, whose
 * address and changed boxes the page asks for. Construction loads the settings before a
 * translation can arrive, so failures are queued untranslated until takeMessages. The page then
 * supplies translations, sizes the picture with resize and calls activate, which also records the
 * settings this tab started from.
 */
#include "WebWindow.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Languages.h"
#include "Scene.h"
#include "Text.h"
#include "Translatable.h"
#include "WindowLayout.h"

namespace zentrel {

namespace {

// A CSS pixel is a 96th of an inch: 15 twips.
constexpr float kTwipsPerCssPixel = 15;

// ---- JSON, as far as the page's answers need it

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of a non-ASCII letter are negative and would pass the
        // test for control bytes below; as unsigned they are 0x80 or more.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            // An escape is six characters and the terminating null, so eight bytes hold it.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            out += escape;
        } else {
            out += c;  // UTF-8 passes through
        }
    }
    return out + "\"";
}

// The value is put in as it stands: a text must have gone through quoted first, while a number,
// true, or a nested object or list goes in directly.
std::string field(const char* name, const std::string& jsonValue) {
    return quoted(name) + ":" + jsonValue;
}

std::string object(const std::vector<std::string>& fields) {
    std::string out = "{";
    for (const std::string& f : fields) {
        // A size over 1 means that something already follows the opening brace, so the comma comes
        // before every field but the first.
        out += (out.size() > 1 ? "," : "") + f;
    }
    return out + "}";
}

std::string list(const std::vector<std::string>& values) {
    std::string out = "[";
    for (const std::string& v : values) {
        out += (out.size() > 1 ? "," : "") + v;
    }
    return out + "]";
}

// Four numbers as a JSON array in the order left, top, width, height. Nine significant digits are
// enough to give back the same float. The unit is the caller's: area and facesBox pass twips,
// takeChanged device pixels.
std::string box(float left, float top, float width, float height) {
    char out[128];
    std::snprintf(out, sizeof out, "[%.9g,%.9g,%.9g,%.9g]", double{left}, double{top},
                  double{width}, double{height});
    return out;
}

const char* kindOf(const MenuEntry& e) {
    switch (e.kind) {
        case MenuEntry::Kind::Command:
            return "command";
        case MenuEntry::Kind::Option:
            return "check";
        case MenuEntry::Kind::Separator:
            return "separator";
    }
    return "command";
}

// The nearest whole CSS pixel, halves to even; 0 for what is not a size.
int cssPixels(float twips) {
    // 4245 twips give 283 pixels; 37.5 twips give 2.5 and so 2, by the default rounding mode. The
    // range is tested before the cast, since converting a NaN or a value too large for int is
    // undefined.
    const double px = std::nearbyint(double{twips} / kTwipsPerCssPixel);
    return std::isfinite(px) && px > 0 && px < 1e6 ? static_cast<int>(px) : 0;
}

// The browser's languages, as the page hands them over: separated by ':'.
std::vector<std::string> split(const std::string& joined) {
    // "de:en" gives "de" and "en". The text after the last colon is always added, so an empty
    // string gives one empty part, not an empty list.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = joined.find(':', from)) != std::string::npos; from = at + 1) {
        parts.push_back(joined.substr(from, at - from));
    }
    parts.push_back(joined.substr(from));
    return parts;
}

}  // namespace

// Only answers which language fits; nothing here changes until the page hands over that language's
// texts through addTranslation.
std::string WebWindow::chooseLanguage(const std::string& asked) const {
    return zentrel::chooseLanguage(split(asked), split(ZENTREL_PAGE_LANGUAGES));
}

void WebWindow::addTranslation(const std::string& context, const std::string& source,
                               const std::string& translation) {
    // The context is part of the key, so one English text may have a different translation in each
    // context. A repeated pair replaces the earlier one.
    translations_.insert_or_assign({context, source}, translation);
    // Other texts are looked up when they are shown, but the model keeps the decimal mark itself
    // and must be told as soon as its translation arrives.
    if (context == kMessageContext && source == kDecimalMarkText) {
        model_.setDecimalMark(decimalMarkOf(translation));
    }
}

// A text without a translation is shown in its English source, so the page works before, or
// without, any call of addTranslation.
std::string WebWindow::translated(const char* context, const std::string& source) const {
    const auto found = translations_.find(std::pair<std::string, std::string>(context, source));
    return found != translations_.end() ? found->second : source;
}

std::string WebWindow::shown(const Text& text, const char* context) const {
    return filledIn(text, [&](const std::string& pattern) { return translated(context, pattern); });
}

std::string WebWindow::translate(const std::string& context, const std::string& source,
                                 const std::string& value) const {
    return fill(translated(context.c_str(), source), {value});
}

// The captions are the menu table's, translated. One that a command has rewritten is not seen here
// but in itemStates.
std::string WebWindow::titleJson(const MenuTitle& t) const {
    std::vector<std::string> items;
    for (const MenuEntry& e : t.entries) {
        items.push_back(object({field("name", quoted(e.itemName)),
                                field("caption", quoted(translated(kTextContext, e.caption))),
                                field("kind", quoted(kindOf(e)))}));
    }
    return object({field("name", quoted(t.name)),
                   field("caption", quoted(translated(kTextContext, t.caption))),
                   field("items", list(items))});
}

WebWindow::WebWindow()
    : surface_(view_, kTwipsPerCssPixel, kTwipsPerCssPixel),
      model_(surface_, *this),
      bar_(menuBar()),
      popUp_(popUpMenu()) {
    // Called in the body, when all members exist, because the model may call back into this object
    // during Load, for instance settingsFailed.
    model_.Form_Load(store_);
}

std::string WebWindow::title() const {
    return translated(kTextContext, kWindowTitle);
}

std::string WebWindow::appName() const {
    return kApplicationName;
}

std::string WebWindow::menus() const {
    std::vector<std::string> titles;
    for (const MenuTitle& t : bar_) {
        titles.push_back(titleJson(t));
    }
    return object({field("bar", list(titles)), field("popup", titleJson(popUp_)),
                   field("popupName", quoted(translated(kTextContext, kContextMenuName)))});
}

// One field for each item name, its value an array of the current caption, whether it is checked,
// and a constant true. A caption kept by carryOut goes before the table's; separators have no
// state and are left out.
std::string WebWindow::itemStates() const {
    std::vector<std::string> fields;
    const auto add = [&](const MenuEntry& e) {
        if (e.kind == MenuEntry::Kind::Separator) {
            return;
        }
        const auto rewritten = captions_.find(e.itemName);
        const std::string caption =
            rewritten != captions_.end() ? rewritten->second : translated(kTextContext, e.caption);
        const bool checked = e.kind == MenuEntry::Kind::Option && model_.checked(e.mark);
        fields.push_back(
            field(e.itemName, list({quoted(caption), checked ? "true" : "false", "true"})));
    };
    for (const MenuTitle& t : bar_) {
        std::for_each(t.entries.begin(), t.entries.end(), add);
    }
    std::for_each(popUp_.entries.begin(), popUp_.entries.end(), add);
    return object(fields);
}

std::string WebWindow::choose(const std::string& itemName) {
    const auto find = [&](const MenuTitle& t) -> const MenuEntry* {
        for (const MenuEntry& e : t.entries) {
            if (itemName == e.itemName) {
                return &e;
            }
        }
        return nullptr;
    };
    // The context menu is searched first, then the bar's menus in order, and the first match
    // stays. An unknown name or a separator is answered with "{}" and changes nothing.
    const MenuEntry* entry = find(popUp_);
    for (const MenuTitle& t : bar_) {
        entry = entry ? entry : find(t);
    }
    if (!entry || entry->kind == MenuEntry::Kind::Separator) {
        return "{}";
    }
    if (entry->kind == MenuEntry::Kind::Option) {
        // An option is flipped in the model alone; the page sees the new mark in itemStates.
        model_.setMark(entry->mark, !model_.checked(entry->mark));
        return "{}";
    }
    return carryOut(model_.run(entry->command, areaWidth(), store_));
}

// The second half of a question. The desktop window waits inside its input box, but here carryOut
// sends the question out as "ask" and returns; the page calls this with what was typed, and the
// answer's own effects come back the same way.
std::string WebWindow::answer(const std::string& typed) {
    return carryOut(model_.answerAsked(typed));
}

// The page's part as JSON; a rewritten caption is kept here, where the
// item states read it.
std::string WebWindow::carryOut(const Effects& e) {
    std::vector<std::string> fields;
    if (e.ask) {
        fields.push_back(
            field("ask", object({field("title", quoted(shown(e.ask->title, kPromptContext))),
                                 field("prompt", quoted(shown(e.ask->prompt, kPromptContext))),
                                 field("proposed", quoted(e.ask->proposed))})));
    }
    if (e.message) {
        fields.push_back(field("message", quoted(shown(*e.message, kMessageContext))));
    }
    if (e.open) {
        fields.push_back(field("open", quoted(*e.open)));
    }
    if (e.close) {
        fields.push_back(field("close", "true"));
    }
    if (e.caption) {
        // Already translated and filled in when kept, so itemStates gives it out as it is.
        captions_.insert_or_assign(e.caption->item, shown(e.caption->caption, kTextContext));
    }
    if (e.followTimer) {
        // "timer" and "redraw" carry no data: they tell the page to act, and it gets the values
        // from tickDelay and takeChanged.
        fields.push_back(field("timer", "true"));
    }
    if (e.redraw) {
        fields.push_back(field("redraw", "true"));
    }
    return object(fields);
}

std::string WebWindow::mouseDown(int button, float x, float y) {
    const bool popup = WindowModel::opensContextMenu(button);
    // The model hears of the press before the page opens the menu, whereas the desktop window's
    // menu has closed by the time its model is told.
    model_.PictureBox1_MouseDown(button, x, y);
    return popup ? object({field("popup", "true")}) : "{}";
}

std::string WebWindow::mouseMove(int button, float x, float y) {
    model_.PictureBox1_MouseMove(button, x, y);
    return "{}";
}

std::string WebWindow::mouseUp(int button, float x, float y) {
    model_.PictureBox1_MouseUp(button, x, y);
    return "{}";
}

std::string WebWindow::contextMenuKey() {
    return object({field("popup", "true")});
}

std::string WebWindow::arrowKey(int key) {
    // The number comes from JavaScript, so it is checked before it is cast to the enum; other keys
    // are ignored.
    if (key >= 0 && key <= 3) {
        model_.PictureBox1_ArrowKey(static_cast<WindowModel::Arrow>(key));
    }
    return "{}";
}

std::string WebWindow::description() const {
    return model_.pictureDescription(
        [this](const char* context, const char* english) { return translated(context, english); });
}

// Sizes come in twips. An area of 6000 by 4500 is 400 by 300 CSS pixels and is narrowed to 300 by
// 300; at a ratio of 1.5 the buffer is 450 by 450 device pixels of 10 twips each, and areaWidth
// still gives 4500.
std::string WebWindow::resize(float outerWidth, float outerHeight, double pixelRatio) {
    outerWidth_ = outerWidth;
    outerHeight_ = outerHeight;
    const AreaSize a = WindowModel::drawingAreaFor(outerWidth, outerHeight);
    // The page's drawing area is never wider than it is high. The cube is
    // fitted to the area's width and turns about a point half a width down,
    // so on a landscape page (every laptop's) a full-width area would cut it
    // off at the bottom; the rest of the page's width stays empty.
    const int cssHeight = cssPixels(a.height);
    const int cssWidth = std::min(cssPixels(a.width), cssHeight);
    // A ratio that is zero, negative, infinite or NaN counts as 1, since it divides the twips and
    // multiplies the sizes below.
    const double ratio = pixelRatio > 0 && std::isfinite(pixelRatio) ? pixelRatio : 1.0;
    twipsPerPixel_ = single(kTwipsPerCssPixel / ratio);
    const int w = static_cast<int>(std::lround(cssWidth * ratio));
    const int h = static_cast<int>(std::lround(cssHeight * ratio));
    std::vector<std::uint32_t> next(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    view_ = PixelView{next.data(), w, w, h, PixelFormat::Rgba8888};
    surface_.setTwipsPerPixel(twipsPerPixel_, twipsPerPixel_);
    surface_.resize(view_);  // reads the old pixels, still held
    // Swapping vectors moves no elements, so view_ still points at the new pixels, now owned by
    // pixels_. The old ones are freed when next goes out of scope, which is why the surface must
    // have read them before.
    pixels_.swap(next);
    // Set before the model is fitted, because areaWidth reads it.
    areaWidthCss_ = cssWidth;
    areaHeightCss_ = cssHeight;
    return carryOut(model_.fitToDrawingArea(areaWidth()));
}

// Computed from whole CSS pixels, so the model's width does not vary with the rounding to device
// pixels.
float WebWindow::areaWidth() const {
    return single(areaWidthCss_ * double{kTwipsPerCssPixel});
}

std::string WebWindow::area() const {
    return box(kPictureLeft, kPictureTop, areaWidth(),
               single(areaHeightCss_ * double{kTwipsPerCssPixel}));
}

std::string WebWindow::facesBox() const {
    return box(kPictureLeft, kPictureTop, kFacesWidth, kFacesHeight);
}

// The address in the module's memory. Each resize makes a new buffer, so the page must ask again
// after one.
std::uintptr_t WebWindow::pixels() const {
    return reinterpret_cast<std::uintptr_t>(view_.pixels);
}

// Headless chromium without a GPU takes longer over a put's pixels than over
// the put itself: a hundred and more small boxes a tick cost it less than a
// couple of dozen larger ones (0.76 against 1.18 ms a tick at 2160 x 2160).
std::string WebWindow::takeChanged() {
    constexpr std::size_t kMostBoxes = 160;
    std::string out = "[";
    // A box's right and bottom are its last pixels, not one past them: left 10 and right 19 make a
    // width of 10.
    for (const PixelBox& b : surface_.takeChanged().boxes(kMostBoxes)) {
        out += out.size() > 1 ? "," : "";
        out +=
            box(static_cast<float>(b.left), static_cast<float>(b.top),
                static_cast<float>(b.right - b.left + 1), static_cast<float>(b.bottom - b.top + 1));
    }
    return out + "]";
}

// In the timer's own interval, or 0 when no tick is due and the page has none to schedule.
int WebWindow::tickDelay() const {
    return model_.ticksDue() ? model_.interval() : 0;
}

void WebWindow::activate() {
    model_.Form_Activate();
    // Must come before the save: with it the flush only records this tab's texts and the stored
    // ones as the starting point. Without it the start values would be written, perhaps over
    // another tab's changes.
    store_.learnStartFromNextFlush();
    model_.saveSettings(store_);
}

void WebWindow::unload() {
    model_.Form_Unload(store_);
}

void WebWindow::settingsFailed(const Text& message) {
    // alreadyTold answers false once and true from then on, so only the first failure is queued.
    // It is kept as a Text, since a failure at Load comes before the translations.
    if (!store_.alreadyTold()) {
        messages_.push_back(message);
    }
}

std::string WebWindow::takeMessages() {
    std::vector<std::string> texts;
    // The exchange empties the queue, so each message is handed out once, in the language known by
    // now.
    for (const Text& m : std::exchange(messages_, {})) {
        texts.push_back(quoted(shown(m, kMessageContext)));
    }
    return list(texts);
}

}  // namespace zentrel

// The quoted names are what the page's JavaScript calls, so renaming one here breaks its caller
// even though the C++ still builds. Strings cross as UTF-8 copies. An object made from JavaScript
// lives until its delete() is called, as embind does not rely on garbage collection.
EMSCRIPTEN_BINDINGS(zentrel_web) {
    using zentrel::WebWindow;
    emscripten::class_<WebWindow>("WebWindow")
        .constructor<>()
        .function("chooseLanguage", &WebWindow::chooseLanguage)
        .function("addTranslation", &WebWindow::addTranslation)
        .function("translate", &WebWindow::translate)
        .function("title", &WebWindow::title)
        .function("appName", &WebWindow::appName)
        .function("menus", &WebWindow::menus)
        .function("itemStates", &WebWindow::itemStates)
        .function("choose", &WebWindow::choose)
        .function("answer", &WebWindow::answer)
        .function("mouseDown", &WebWindow::mouseDown)
        .function("mouseMove", &WebWindow::mouseMove)
        .function("mouseUp", &WebWindow::mouseUp)
        .function("contextMenuKey", &WebWindow::contextMenuKey)
        .function("arrowKey", &WebWindow::arrowKey)
        .function("description", &WebWindow::description)
        .function("resize", &WebWindow::resize)
        .function("area", &WebWindow::area)
        .function("facesBox", &WebWindow::facesBox)
        .function("pixels", &WebWindow::pixels)
        .function("pictureWidth", &WebWindow::pictureWidth)
        .function("pictureHeight", &WebWindow::pictureHeight)
        .function("takeChanged", &WebWindow::takeChanged)
        .function("faces", &WebWindow::faces)
        .function("facesShown", &WebWindow::facesShown)
        .function("tickDelay", &WebWindow::tickDelay)
        .function("tick", &WebWindow::tick)
        .function("activate", &WebWindow::activate)
        .function("unload", &WebWindow::unload)
        .function("save", &WebWindow::save)
        .function("takeMessages", &WebWindow::takeMessages);
}
