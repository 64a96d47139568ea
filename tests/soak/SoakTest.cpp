// Runs the frame pipeline for a long time and checks that nothing drifts out
// of bounds: resident memory does not grow and every corner stays finite.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Frame.h"
#include "ImageSurface.h"
#include "Scene.h"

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

struct EveryStage : Marks {
    bool fan = false;
    bool checked(Mark m) const override { return m == Mark::API ? fan : true; }
};

TEST(Soak, ManyFramesKeepMemoryFlatAndCornersFinite) {
    Scene scene;
    Initialize(scene, 400);  // a 4000-twip-wide picture: L = 0.2 x width
    scene.Center = 2000;
    scene.POV = 8000;
    ImageSurface surface(267, 300, 15, 15);
    EveryStage marks;
    Frame frame(scene, marks, surface);

    const long frames = soakFrames();
    long startKiB = 0;
    for (long n = 0; n < frames; ++n) {
        marks.fan = (n / 1000) % 2 == 1;  // switch fill method every 1000 frames
        frame.PipeLine();
        if (n == 2000)
            startKiB = residentKiB();  // after both fills have run
    }
    const long endKiB = residentKiB();
    std::printf("soak: %ld frames, resident memory %ld KiB after 2000 frames, %ld KiB at end\n",
                frames, startKiB, endKiB);
    EXPECT_LE(endKiB, startKiB + 256) << "resident memory grew";
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(std::isfinite(scene.Points[k].x) && std::isfinite(scene.Points[k].y) &&
                    std::isfinite(scene.Points[k].z))
            << "corner " << k;
        EXPECT_TRUE(std::isfinite(scene.Points[k].xp) && std::isfinite(scene.Points[k].yp));
    }
}

}  // namespace
}  // namespace zentrel
