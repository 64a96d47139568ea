// Runs the window model's ticks for a long time and checks that nothing drifts out
// of bounds: resident memory does not grow and every corner stays finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ImageSurface.h"
#include "Marks.h"
#include "WindowModel.h"

namespace zentrel {
namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

long soakFrames() {
    const char* text = std::getenv("ZENTREL_SOAK_FRAMES");
    return text ? std::atol(text) : 100000;
}

TEST(Soak, ManyFramesKeepMemoryFlatAndCornersFinite) {
    ImageSurface surface(267, 300, 15, 15);
    WindowFront quiet;
    WindowModel window(surface, quiet);
    window.setUp(267 * 15);  // the picture's width in twips
    for (const Option& o : kOptions) {
        window.setMark(o.mark, true);  // every stage on
    }
    const long frames = soakFrames();
    long startKiB = 0;
    for (long n = 0; n < frames; ++n) {
        window.setMark(Mark::API, (n / 1000) % 2 == 1);  // switch fill method every 1000 frames
        window.Timer1_Timer();
        if (n == 2000)
            startKiB = residentKiB();  // after both fills have run
    }
    const long endKiB = residentKiB();
    std::printf("soak: %ld frames, resident memory %ld KiB after 2000 frames, %ld KiB at end\n",
                frames, startKiB, endKiB);
    EXPECT_LE(endKiB, startKiB + 256) << "resident memory grew";
    const Scene& scene = window.scene();
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(std::isfinite(scene.Points[k].x) && std::isfinite(scene.Points[k].y) &&
                    std::isfinite(scene.Points[k].z))
            << "corner " << k;
        EXPECT_TRUE(std::isfinite(scene.Points[k].xp) && std::isfinite(scene.Points[k].yp));
    }
}

}  // namespace
}  // namespace zentrel
