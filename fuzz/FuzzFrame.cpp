// One frame of the pipeline, and both fills, on a small picture from arbitrary
// scene values: any float bit patterns in every corner, depth, dot and
// scalar, any face order and any set of marks. No crash, no hang, no UB.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "Frame.h"
#include "ImageSurface.h"
#include "Scene.h"

using namespace zentrel;

namespace {

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    float nextFloat() {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | nextByte();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::uint8_t nextByte() { return at_ < size_ ? data_[at_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One input bit for each option of the catalogue.
struct FuzzMarks : Marks {
    std::array<bool, kMarkCount> on{};
    bool checked(Mark m) const override { return on[indexOf(m)]; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in(data, size);
    Scene s;
    Initialize(s, 300);
    FuzzMarks marks;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kMarkCount; i += 8) {
        bits = bits << 8 | in.nextByte();
    }
    for (const Option& o : kOptions) {
        marks.on[indexOf(o.mark)] = bits >> indexOf(o.mark) & 1;
    }
    for (Point3D& p : s.Points) {
        p = {in.nextFloat(), in.nextFloat(), in.nextFloat(), in.nextFloat(), in.nextFloat()};
    }
    // The face table always holds the twelve triangles; only their order varies.
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        std::swap(s.Faces[i], s.Faces[kFirstFace + in.nextByte() % 12]);
    }
    for (Face& f : s.Faces) {
        f.zDepth = in.nextFloat();
        f.dot = in.nextFloat();
    }
    s.Faces[0] = Face{};
    s.POV = in.nextFloat();
    s.DeltaTheta = in.nextFloat();
    s.Center = in.nextFloat();

    ImageSurface surface(48, 40, 15, 15);
    Frame frame(s, marks, surface);
    frame.PipeLine();
    frame.FillTriangle(1, 4, 3);
    frame.FillTriangleAPI(5, 2, 6);
    return 0;
}
