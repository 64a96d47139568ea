// Prints the digest of every frame the picture cases list, in the fixture's
// format:  build/tests/render/record_frame_pictures > tests/render/frame_pictures.txt
// Record only from code whose pictures are known to be right: the fixture is
// what every later change is held to.
#include <cstdio>

#include "FramePictures.h"
#include "Support.h"

int main() {
    using namespace zentrel::test;
    std::printf("# name frame hash blue red background\n");
    for (const PictureCase& c : pictureCases()) {
        drawCase<zentrel::ImageSurface>(c, [&](int frame, const zentrel::ImageSurface& surface) {
            std::printf("%s\n", fixtureLine(c.name, frame, digestOf(pixelsOf(surface))).c_str());
        });
    }
    return 0;
}
