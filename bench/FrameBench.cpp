// Whole frames at the default window's picture size, at 1920x1080 (which the
// web edition's figures are held to) and at 3840x2160, next to their floors
// and peers: clearing alone, and the same faces or lines drawn by QPainter
// (Qt's own rasterizer) on the same surface.
//
//   BM_Frame/<wire|flood|fan>/W/H      one PipeLine call, every stage on
//   BM_Tick/<wire|flood|fan>/W/H       the same, then what the window does
//                                      with it: the drawing area asks for a
//                                      repaint of what changed, and Qt paints
//                                      it into the window's backing store
//   BM_TickWhole/<wire|flood|fan>/W/H  the tick with every pixel cleared and
//                                      the whole area repainted
//   BM_QPainterPolygons/W/H            Cls, then the flood frame's faces filled
//                                      and outlined by QPainter
//   BM_QPainterFan/W/H                 Cls, then the fan frame's lines drawn by
//                                      QPainter with a cosmetic pen
//   BM_Clear/W/H                       clearing every pixel of the picture
//   BM_Floor/<wire|flood|fan>/W/H      the floor of a tick: one memset and one
//                                      memcpy of as many 64-byte lines as hold
//                                      the pixels that change from one frame
//                                      to the next (changed_px, changed_lines)
//
// Every frame starts from the same scene: freshly initialized for the picture
// size as the window does it, then turned by the same number of frames; the
// ticks take turns between that frame and the next. The
// ticks run on Qt's offscreen platform, in a window of the picture's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QLineF>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Frame.h"
#include "FrameDoubles.h"
#include "ImageSurface.h"
#include "PictureBox.h"
#include "Twips.h"
#include "WindowModel.h"

namespace zentrel {
namespace {

constexpr float kTwipsPerPixel = 15;  // 96 DPI, device pixel ratio 1
constexpr int kTurnFrames = 20;

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{333, 400}, {1920, 1080}, {3840, 2160}};

enum class Fill { Wire, Flood, Fan };

struct AllMarks : Marks {
    Fill fill;
    explicit AllMarks(Fill f) : fill(f) {}
    bool checked(Mark m) const override {
        switch (m) {
            case Mark::Shade:
                return fill != Fill::Wire;
            case Mark::API:
                return fill == Fill::Fan;
            default:
                return true;
        }
    }
};

// The segments of one frame, in pixels, and their colours.
struct FrameLines {
    std::vector<QLineF> lines;
    std::vector<std::int32_t> colors;
};

// As the window sets it up for the picture's width; then turned about all
// three axes, by `more` frames beyond the usual.
Scene turnedScene(Size size, int more = 0) {
    test::RecordingSurface turns(kTwipsPerPixel, kTwipsPerPixel);  // records, draws nothing
    WindowFront quiet;
    WindowModel window(turns, quiet);
    window.setUp(single(double{kTwipsPerPixel} * size.w));
    Scene s = window.scene();
    AllMarks marks(Fill::Wire);
    Frame frame(s, marks, turns);
    for (int i = 0; i < kTurnFrames + more; ++i) {
        frame.PipeLine();
    }
    return s;
}

// What one PipeLine call from the turned scene would draw.
FrameLines recordFrame(Size size, Fill fill) {
    Scene s = turnedScene(size);
    AllMarks marks(fill);
    test::RecordingSurface frameCalls(kTwipsPerPixel, kTwipsPerPixel);
    Frame frame(s, marks, frameCalls);
    frame.PipeLine();
    FrameLines out;
    for (const test::RecordingSurface::Call& c : frameCalls.lines()) {
        out.lines.emplace_back(c.x1 / kTwipsPerPixel, c.y1 / kTwipsPerPixel, c.x2 / kTwipsPerPixel,
                               c.y2 / kTwipsPerPixel);
        out.colors.push_back(c.color);
    }
    return out;
}

// Pixels a one-pixel line sets inside the picture (its longer axis, clipped).
double pixelsOf(const std::vector<QLineF>& lines, Size size) {
    double total = 0;
    for (const QLineF& line : lines) {
        double t0 = 0, t1 = 1;
        const double p[4] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
        const double q[4] = {line.x1() + 0.5, size.w - 0.5 - line.x1(), line.y1() + 0.5,
                             size.h - 0.5 - line.y1()};
        bool visible = true;
        for (int k = 0; k < 4 && visible; ++k) {
            if (p[k] == 0) {
                visible = q[k] >= 0;
            } else if (p[k] < 0) {
                t0 = std::max(t0, q[k] / p[k]);
            } else {
                t1 = std::min(t1, q[k] / p[k]);
            }
        }
        if (visible && t0 <= t1) {
            total += std::max(std::abs(line.dx()), std::abs(line.dy())) * (t1 - t0) + 1;
        }
    }
    return total;
}

// What changes on the screen from one frame to the next: the pixels, and the
// 64-byte lines of the picture's memory they lie in.
struct Change {
    double pixels = 0;
    double lines = 0;
};

Change changeBetweenFrames(Size size, Fill fill) {
    AllMarks marks(fill);
    ImageSurface first(size.w, size.h, kTwipsPerPixel, kTwipsPerPixel);
    ImageSurface second(size.w, size.h, kTwipsPerPixel, kTwipsPerPixel);
    Scene one = turnedScene(size);
    Scene two = turnedScene(size, 1);
    Frame(one, marks, first).PipeLine();
    Frame(two, marks, second).PipeLine();
    Change change;
    std::uintptr_t lastLine = ~std::uintptr_t{0};
    for (int y = 0; y < size.h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(first.image().constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(second.image().constScanLine(y));
        for (int x = 0; x < size.w; ++x) {
            if (a[x] != b[x]) {
                change.pixels += 1;
                const std::uintptr_t line = reinterpret_cast<std::uintptr_t>(b + x) / 64;
                change.lines += line != lastLine;
                lastLine = line;
            }
        }
    }
    return change;
}

// The floor of a tick: writing the changed lines once and copying them once,
// as one block each (the cheapest those bytes can be cleared and shown).
void floorBench(benchmark::State& state, Size size, Fill fill) {
    const Change change = changeBetweenFrames(size, fill);
    const auto bytes = static_cast<std::size_t>(change.lines) * 64;
    std::vector<unsigned char> picture(bytes + 64), shown(bytes + 64);
    const auto aligned = [](std::vector<unsigned char>& v) {
        const auto at = reinterpret_cast<std::uintptr_t>(v.data());
        return v.data() + ((64 - at % 64) % 64);
    };
    unsigned char* const from = aligned(picture);
    unsigned char* const to = aligned(shown);
    for (auto _ : state) {
        std::memset(from, 0xF0, bytes);
        std::memcpy(to, from, bytes);
        benchmark::DoNotOptimize(to);
        benchmark::ClobberMemory();
    }
    state.counters["changed_px"] = change.pixels;
    state.counters["changed_lines"] = change.lines;
}

void frameBench(benchmark::State& state, ImageSurface* picture, Fill fill) {
    const Size size{picture->widthPx(), picture->heightPx()};
    ImageSurface& surface = *picture;
    const Scene start = turnedScene(size);
    AllMarks marks(fill);
    for (auto _ : state) {
        Scene s = start;
        Frame frame(s, marks, surface);
        frame.PipeLine();
        benchmark::DoNotOptimize(surface.image().constBits());
        benchmark::ClobberMemory();
    }
    if (fill == Fill::Fan) {
        state.counters["line_px"] = pixelsOf(recordFrame(size, fill).lines, size);
    }
}

// Painting through the paint device counts as touching every pixel, so the
// clear after it clears the whole picture.
void clearWhole(ImageSurface& surface) {
    surface.paintDevice();
    surface.Cls();
}

void clearBench(benchmark::State& state, ImageSurface* picture) {
    ImageSurface& surface = *picture;
    for (auto _ : state) {
        clearWhole(surface);
        benchmark::DoNotOptimize(surface.image().constBits());
        benchmark::ClobberMemory();
    }
}

QColor colorOf(std::int32_t bgr) {
    return QColor::fromRgb(ImageSurface::toRgb(bgr));
}

// The flood frame draws each face as three edges followed by its fill, so
// every three recorded lines are one face, from p1, p2 and p3.
void polygonsBench(benchmark::State& state, ImageSurface* picture) {
    const Size size{picture->widthPx(), picture->heightPx()};
    ImageSurface& surface = *picture;
    const FrameLines flood = recordFrame(size, Fill::Flood);
    std::vector<std::array<QPointF, 3>> faces;
    for (std::size_t k = 0; k + 2 < flood.lines.size(); k += 3) {
        faces.push_back({flood.lines[k].p1(), flood.lines[k + 1].p1(), flood.lines[k + 2].p1()});
    }
    const QPen edge(colorOf(kEdgeColor), 0);  // width 0: cosmetic, one pixel
    const QColor red = colorOf(kFillColor);
    for (auto _ : state) {
        clearWhole(surface);
        QPainter painter(&surface.paintDevice());
        painter.setPen(edge);
        painter.setBrush(red);
        for (const auto& face : faces) {
            painter.drawPolygon(face.data(), 3);
        }
        painter.end();
        benchmark::DoNotOptimize(surface.image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(faces.size());
}

// The fan frame's own segments drawn by QPainter instead: the measurement
// behind rasterizing lines ourselves.
void painterFanBench(benchmark::State& state, ImageSurface* picture) {
    const Size size{picture->widthPx(), picture->heightPx()};
    ImageSurface& surface = *picture;
    const FrameLines fan = recordFrame(size, Fill::Fan);
    const QPen edge(colorOf(kEdgeColor), 0);
    const QPen red(colorOf(kFillColor), 0);
    for (auto _ : state) {
        clearWhole(surface);
        QPainter painter(&surface.paintDevice());
        for (std::size_t k = 0; k < fan.lines.size(); ++k) {
            painter.setPen(fan.colors[k] == kEdgeColor ? edge : red);
            painter.drawLine(fan.lines[k]);
        }
        painter.end();
        benchmark::DoNotOptimize(surface.image().constBits());
        benchmark::ClobberMemory();
    }
    state.counters["line_px"] = pixelsOf(fan.lines, size);
    state.counters["lines"] = static_cast<double>(fan.lines.size());
}

// A window holding nothing but the drawing area, shown on the offscreen
// platform at the picture's size.
struct TickWindow {
    QWidget window;
    PictureBox* area;
    explicit TickWindow(Size size) : area(new PictureBox(&window)) {
        window.resize(size.w, size.h);
        const TwipsScale scale = area->scale();
        area->Move(0, 0, scale.fromPixelsX(size.w), scale.fromPixelsY(size.h));
        window.show();
        QCoreApplication::processEvents();  // the window is exposed
    }
};

// Counts the pixels the drawing area is asked to paint.
struct PaintCounter : QObject {
    double paints = 0;
    double rects = 0;
    double pixels = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints += 1;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                rects += 1;
                pixels += double{1} * r.width() * r.height();
            }
        }
        return false;
    }
};

// Repaints run when Qt delivers its posted update request, as the event loop
// would right after the timer's tick.
void tickBench(benchmark::State& state, Size size, Fill fill, bool whole) {
    TickWindow tick(size);
    ImageSurface& surface = tick.area->surface();
    if (surface.widthPx() != size.w || surface.heightPx() != size.h) {
        state.SkipWithError("the drawing area did not get the picture's size");
        return;
    }
    // Ticks go from one frame to the next and back, so each changes what
    // one frame to the next changes.
    const Scene frames[2] = {turnedScene(size), turnedScene(size, 1)};
    AllMarks marks(fill);
    PaintCounter counter;
    tick.area->installEventFilter(&counter);
    std::size_t next = 0;
    for (auto _ : state) {
        Scene s = frames[next];
        next ^= 1;
        Frame frame(s, marks, surface);
        if (whole) {
            surface.paintDevice();  // so that the frame's Cls clears every pixel
        }
        frame.PipeLine();
        if (whole) {
            tick.area->update();
        } else {
            tick.area->showChanges();
        }
        QCoreApplication::processEvents();
        benchmark::ClobberMemory();
    }
    const double ticks = static_cast<double>(state.iterations());
    state.counters["paints"] = counter.paints / ticks;
    state.counters["rects"] = counter.rects / ticks;
    state.counters["painted_px"] = counter.pixels / ticks;
}

std::string suffix(Size size) {
    return "/" + std::to_string(size.w) + "/" + std::to_string(size.h);
}

// One picture per size, shared by every case of that size, so that all of
// them draw into the same memory.
using Pictures = std::vector<std::unique_ptr<ImageSurface>>;

void registerAll(Pictures& pictures) {
    const std::pair<const char*, Fill> fills[] = {
        {"wire", Fill::Wire}, {"flood", Fill::Flood}, {"fan", Fill::Fan}};
    for (const Size size : kSizes) {
        ImageSurface* picture = pictures
                                    .emplace_back(std::make_unique<ImageSurface>(
                                        size.w, size.h, kTwipsPerPixel, kTwipsPerPixel))
                                    .get();
        for (const auto& [name, fill] : fills) {
            benchmark::RegisterBenchmark(("BM_Frame/" + std::string(name) + suffix(size)).c_str(),
                                         frameBench, picture, fill)
                ->Unit(benchmark::kMillisecond);
        }
        for (const auto& [name, fill] : fills) {
            benchmark::RegisterBenchmark(("BM_Floor/" + std::string(name) + suffix(size)).c_str(),
                                         floorBench, size, fill)
                ->Unit(benchmark::kMillisecond);
            for (const bool whole : {false, true}) {
                const std::string label = whole ? "BM_TickWhole/" : "BM_Tick/";
                benchmark::RegisterBenchmark((label + name + suffix(size)).c_str(), tickBench, size,
                                             fill, whole)
                    ->Unit(benchmark::kMillisecond);
            }
        }
        benchmark::RegisterBenchmark(("BM_QPainterPolygons" + suffix(size)).c_str(), polygonsBench,
                                     picture)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_QPainterFan" + suffix(size)).c_str(), painterFanBench,
                                     picture)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Clear" + suffix(size)).c_str(), clearBench, picture)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace zentrel

int main(int argc, char** argv) {
    // The ticks paint through a real window's backing store, on a platform
    // that needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zentrel::Pictures pictures;
    zentrel::registerAll(pictures);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
