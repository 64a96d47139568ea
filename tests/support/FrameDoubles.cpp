/*
 * Each drawing call is appended to one list and then forwarded through SurfaceDecorator; the
 * queries return filtered copies of that list, which a clear does not empty.
 */
#include "FrameDoubles.h"

#include <algorithm>
#include <iterator>

namespace zentrel::test {

void TestMarks::set(Mark m, bool value) {
    if (value) {
        on.insert(m);
    } else {
        on.erase(m);
    }
}

void RecordingSurface::Cls() {
    calls.push_back({Kind::Cls});
    SurfaceDecorator::Cls();
}

void RecordingSurface::Line(float X1, float Y1, float X2, float Y2, std::int32_t color) {
    calls.push_back({Kind::Line, X1, Y1, X2, Y2, 0, 0, color});
    SurfaceDecorator::Line(X1, Y1, X2, Y2, color);
}

void RecordingSurface::FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) {
    // The four zeros fill the twips fields, so the pixel position lands in x and y; the order
    // follows Call's members.
    calls.push_back({Kind::FloodFill, 0, 0, 0, 0, x, y, borderColor});
    SurfaceDecorator::FloodFill(x, y, borderColor);
}

std::vector<RecordingSurface::Call> RecordingSurface::callsOf(Kind kind) const {
    std::vector<Call> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [kind](const Call& c) { return c.kind == kind; });
    return out;
}

std::vector<RecordingSurface::Call> RecordingSurface::callsSinceCls() const {
    const auto lastCls = std::find_if(calls.rbegin(), calls.rend(),
                                      [](const Call& c) { return c.kind == Kind::Cls; });
    // The base of a reverse iterator is the element after it: Line, Cls, Line, FloodFill gives the
    // last two. With no Cls it is begin(), so every call is returned.
    return {lastCls.base(), calls.end()};
}

std::vector<RecordingSurface::Call> RecordingSurface::linesSinceCls() const {
    std::vector<Call> out;
    for (const Call& c : callsSinceCls()) {
        if (c.kind == Kind::Line) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace zentrel::test
