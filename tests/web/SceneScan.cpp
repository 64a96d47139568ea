// The scan of step angles x frames: for each of a fixed range of step angles,
// the default window scene is turned through a run of frames with every stage
// on, and each frame's whole scene (corners, projections, faces in their slot
// order, depths, back-face values) is folded into one hash per angle.
//
// The native build records the hashes (scene_scan_native.txt); every build
// checks its own hashes against them. The two builds share every line of the
// arithmetic but not the sine and cosine, which come from each C library: the
// check therefore takes the list of angles on which the scene is known to part
// from the native one, and fails on any angle that differs and is not listed,
// and on any listed angle that no longer differs.
//
//   scene_scan record > tests/web/scene_scan_native.txt
//   scene_scan check tests/web/scene_scan_native.txt [tests/web/scene_scan_differs.txt]
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "Frame.h"
#include "FrameDoubles.h"
#include "PixelSurface.h"
#include "Scene.h"

namespace zentrel::test {
namespace {

constexpr int kAngles = 4000;
constexpr double kFirstAngle = 0.001;
constexpr double kLastAngle = 1.0;
constexpr int kFrames = 2500;
// The drawing area of the window at its default size, in twips.
constexpr float kAreaWidth = 4675;

std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    void add(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            h = (h ^ ((word >> shift) & 0xFF)) * 1099511628211ull;
        }
    }
    void add(float f) { add(bitsOf(f)); }
};

void addScene(Fnv& hash, const Scene& s) {
    for (const Point3D& p : s.Points) {
        for (const float v : {p.x, p.y, p.z, p.xp, p.yp}) {
            hash.add(v);
        }
    }
    for (const Face& f : s.Faces) {
        for (const std::int32_t corner : {f.p1, f.p2, f.p3}) {
            hash.add(static_cast<std::uint32_t>(corner));
        }
        hash.add(f.zDepth);
        hash.add(f.dot);
    }
}

float angleAt(int k) {
    return single(kFirstAngle + (kLastAngle - kFirstAngle) * k / (kAngles - 1));
}

std::uint64_t scanAngle(float angle) {
    const TestMarks marks{Mark::RotateX, Mark::RotateY,  Mark::RotateZ,
                          Mark::Painter, Mark::BackFace, Mark::Projection};
    Scene scene;
    FitToDrawingArea(scene, kAreaWidth);
    scene.DeltaTheta = angle;
    PixelSurface picture(PixelView{}, 15, 15);  // about the scene: a picture of no pixels
    Frame frame(scene, marks, picture);
    Fnv hash;
    for (int i = 0; i < kFrames; ++i) {
        frame.PipeLine();
        addScene(hash, scene);
    }
    return hash.h;
}

std::string lineFor(float angle, std::uint64_t hash) {
    char line[96];
    std::snprintf(line, sizeof line, "%08x %.9g %016llx", static_cast<unsigned>(bitsOf(angle)),
                  double{angle}, static_cast<unsigned long long>(hash));
    return line;
}

// Angle bits (as written, hex) to the whole line, from a file of scan lines.
std::map<std::string, std::string> readLines(const char* path) {
    std::map<std::string, std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            lines[line.substr(0, line.find(' '))] = line;
        }
    }
    return lines;
}

int record() {
    std::printf("# angle-bits angle scene-hash, %d angles in [%g, %g], %d frames each\n", kAngles,
                kFirstAngle, kLastAngle, kFrames);
    for (int k = 0; k < kAngles; ++k) {
        const float angle = angleAt(k);
        std::printf("%s\n", lineFor(angle, scanAngle(angle)).c_str());
    }
    return 0;
}

int check(const char* recordedPath, const char* differsPath) {
    const std::map<std::string, std::string> recorded = readLines(recordedPath);
    std::set<std::string> expectedToDiffer;
    if (differsPath != nullptr) {
        for (const auto& [bits, line] : readLines(differsPath)) {
            expectedToDiffer.insert(bits);
        }
    }
    if (recorded.size() != static_cast<std::size_t>(kAngles)) {
        std::printf("FAIL: %zu angles recorded in %s, the scan has %d\n", recorded.size(),
                    recordedPath, kAngles);
        return 1;
    }
    int differing = 0, unexpected = 0;
    std::set<std::string> stillDiffering;
    for (int k = 0; k < kAngles; ++k) {
        const float angle = angleAt(k);
        const std::string now = lineFor(angle, scanAngle(angle));
        const std::string bits = now.substr(0, now.find(' '));
        const auto it = recorded.find(bits);
        if (it != recorded.end() && it->second == now) {
            continue;
        }
        ++differing;
        const bool known = expectedToDiffer.count(bits) != 0;
        stillDiffering.insert(bits);
        unexpected += known ? 0 : 1;
        std::printf("%s: %s (recorded: %s)\n", known ? "differs as listed" : "FAIL: differs",
                    now.c_str(), it == recorded.end() ? "nothing" : it->second.c_str());
    }
    int gone = 0;
    for (const std::string& bits : expectedToDiffer) {
        if (stillDiffering.count(bits) == 0) {
            ++gone;
            std::printf("FAIL: listed as differing but now the same: %s\n", bits.c_str());
        }
    }
    std::printf("%d of %d angles x %d frames differ from the native scene (%zu listed)\n",
                differing, kAngles, kFrames, expectedToDiffer.size());
    return unexpected == 0 && gone == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zentrel::test

int main(int argc, char** argv) {
    using namespace zentrel::test;
    if (argc == 2 && std::strcmp(argv[1], "record") == 0) {
        return record();
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "check") == 0) {
        return check(argv[2], argc == 4 ? argv[3] : nullptr);
    }
    std::fprintf(stderr, "usage: scene_scan record | scene_scan check RECORDED [DIFFERS]\n");
    return 2;
}
