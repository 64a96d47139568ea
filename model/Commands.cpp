// The menu commands as one entry: each runs on the model and says what the
// front end is to do next.
#include <utility>

#include "WindowModel.h"

namespace zentrel {

namespace {

// Has a value just for Angle, Point and Speed, the commands that ask. carryOut and answerAsked
// dereference the result unchecked, so a new asking command needs its case here too.
std::optional<Dialog> dialogOf(Command c) {
    switch (c) {
        case Command::Angle:
            return Dialog::Angle;
        case Command::Point:
            return Dialog::Point;
        case Command::Speed:
            return Dialog::Speed;
        default:
            return std::nullopt;
    }
}

// Without a caption, as when Slower would overflow the interval or a typed answer is refused, the
// effects carry no caption change.
Effects rewrite(Command c, std::optional<Text> caption) {
    Effects e;
    if (caption) {
        e.caption = CaptionChange{captionItemOf(c), std::move(*caption)};
    }
    return e;
}

}  // namespace

Effects WindowModel::run(Command c, float areaWidth, const SettingsStore& store) {
    // The counters are read before carryOut runs, and since() then finds what moved in between.
    // Read afterwards, they would show no timer change and no new frame.
    const Told before = told();
    return since(before, carryOut(c, areaWidth, store));
}

Effects WindowModel::carryOut(Command c, float areaWidth, const SettingsStore& store) {
    Effects e;
    switch (c) {
        case Command::Exit:
            e.close = true;
            break;
        case Command::Start:
            mnuStart_Click();
            break;
        case Command::Stop:
            mnuStop_Click();
            break;
        case Command::Step:
            mnuStep_Click();
            break;
        case Command::Reverse:
            mnuReverse_Click();
            break;
        case Command::Reset:
            mnuReset_Click(areaWidth);
            break;
        case Command::Angle:
        case Command::Point:
        case Command::Speed:
            // Kept until answerAsked takes it; another asking command before that replaces it, so
            // an answer belongs to the latest question.
            asking_ = c;
            e.ask = question(*dialogOf(c));
            break;
        case Command::Slower:
            return rewrite(c, mnuSlower_Click());
        case Command::Faster:
            return rewrite(c, mnuFaster_Click());
        case Command::All:
            mnuAll_Click();
            break;
        case Command::None:
            mnuNone_Click();
            break;
        case Command::WebSite: {
            WebSiteStep step = mnuWebSite_Click(store);
            e.open = std::move(step.address);
            e.message = std::move(step.message);
            break;
        }
    }
    return e;
}

Effects WindowModel::answerAsked(std::string_view typed) {
    if (!asking_) {
        return {};
    }
    // Emptied before the answer is judged, so a question takes one answer, even a refused one; a
    // second call without a new question returns empty effects.
    const Command c = *std::exchange(asking_, std::nullopt);
    const Told before = told();
    Answer a = answer(*dialogOf(c), typed);
    Effects e = rewrite(c, std::move(a.caption));
    e.message = std::move(a.message);
    return since(before, std::move(e));
}

}  // namespace zentrel
