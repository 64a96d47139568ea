// The recorded frame digests (tests/render/frame_pictures.txt), drawn by the
// WebAssembly build on the pixels the page puts on its canvas: the picture
// cases of one fill, each frame digested and compared with its recorded line.
//   node frame_pictures_wasm.js RECORDED wire|flood|fan
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FramePictures.h"
#include "PlainPicture.h"

namespace zentrel::test {
namespace {

std::map<std::string, std::string> recordedLines(const char* path) {
    std::map<std::string, std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t nameEnd = line.find(' ');
        const std::size_t frameEnd = line.find(' ', nameEnd + 1);
        lines[line.substr(0, frameEnd)] = line;
    }
    return lines;
}

// The page's own surface: a plain buffer in the canvas's byte order.
struct CanvasSurface : PlainSurface {
    CanvasSurface(int w, int h, float twipsX, float twipsY)
        : PlainSurface(w, h, twipsX, twipsY, PixelFormat::Rgba8888) {}
};

int check(const char* recordedPath, const std::string& fill) {
    const std::map<std::string, std::string> recorded = recordedLines(recordedPath);
    int passed = 0, failed = 0;
    for (const PictureCase& c : pictureCases()) {
        if (fill != fillName(c.fill)) {
            continue;
        }
        drawCase<CanvasSurface>(c, [&](int frame, const CanvasSurface& surface) {
            const std::string key = c.name + " " + std::to_string(frame);
            const std::string now = fixtureLine(c.name, frame, digestOf(surface.view()));
            const auto it = recorded.find(key);
            if (it != recorded.end() && it->second == now) {
                ++passed;
                return;
            }
            ++failed;
            std::printf("FAIL: %s (recorded: %s)\n", now.c_str(),
                        it == recorded.end() ? "nothing" : it->second.c_str());
        });
    }
    // A third of the recorded frames are of each fill.
    if (passed + failed == 0 || static_cast<std::size_t>(passed + failed) * 3 != recorded.size()) {
        std::printf("FAIL: %d frames drawn for %s, %zu recorded in all\n", passed + failed,
                    fill.c_str(), recorded.size());
        ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zentrel::test

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: frame_pictures_wasm RECORDED wire|flood|fan\n");
        return 2;
    }
    return zentrel::test::check(argv[1], argv[2]);
}
