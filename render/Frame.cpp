#include "Frame.h"

#include <cmath>
#include <optional>
#include <string>

namespace zentrel {

namespace {

constexpr int kFanLines = 200;
// The centroid weight, deliberately not 1/3: the seed pixel depends on it.
constexpr double kCentroidWeight = 0.33333;

struct PointF {
    float x;
    float y;
};

PointF flat(const Point3D& p, float Center) {
    return {single(double{p.x} + double{Center}), single(double{p.y} + double{Center})};
}

// Twips to a seed pixel on one axis: the quotient is rounded to single, then to
// the nearest whole number with halves to even. A quotient that is not finite
// or does not fit a 32-bit integer has no pixel, and the fill is skipped; so
// is every fill while the surface reports no positive twips per pixel.
std::optional<std::int32_t> seedPixel(float twips, float twipsPerPixel) {
    if (!(twipsPerPixel > 0)) {
        return std::nullopt;
    }
    const float quotient = single(double{twips} / double{twipsPerPixel});
    const float whole = std::nearbyint(quotient);
    // -2^31 and 2^31 are exact floats; every float below 2^31 fits.
    if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) {
        return std::nullopt;  // NaN fails both comparisons
    }
    return static_cast<std::int32_t>(whole);
}

}  // namespace

void Frame::PipeLine() {
    // Fixed stage order, each mark read just before its stage: the sort sees the
    // turned corners, and the back-face pass runs on the slots in their new
    // order, leaving the normal of the new slot 12 in Points(0).
    if (marks_.checked(Mark::RotateX)) {
        RotateCoordinatesX(scene_, scene_.DeltaTheta);
    }
    if (marks_.checked(Mark::RotateY)) {
        RotateCoordinatesY(scene_, scene_.DeltaTheta);
    }
    if (marks_.checked(Mark::RotateZ)) {
        RotateCoordinatesZ(scene_, scene_.DeltaTheta);
    }
    PipeLineWithoutTurning();
}

void Frame::PipeLineWithoutTurning() {
    if (marks_.checked(Mark::Painter)) {
        SortByZDepth(scene_);
    }
    if (marks_.checked(Mark::BackFace)) {
        BackFaceCulling(scene_);
    }
    if (marks_.checked(Mark::Projection)) {
        CalculatePointProjections(scene_);
    }
    DrawCube();
}

void Frame::DrawCube() {
    faceList_.clear();
    surface_.Cls();
    // Read once: culling is decided for the whole frame.
    const bool culling = marks_.checked(Mark::BackFace);
    for (std::int32_t i = kFirstFace; i <= kLastFace; ++i) {
        const Face& f = scene_.Faces[i];
        // "Not greater than zero" also rejects a NaN dot.
        if (culling && !(f.dot > 0)) {
            continue;
        }
        const bool shadeBeforeEdges = marks_.checked(Mark::Shade);
        const bool fanBeforeEdges = marks_.checked(Mark::API);
        if (shadeBeforeEdges && fanBeforeEdges) {
            FillTriangle(f.p1, f.p2, f.p3);  // the edges are drawn over the fan
        }
        DrawLine(f.p1, f.p2, kEdgeColor);
        DrawLine(f.p2, f.p3, kEdgeColor);
        DrawLine(f.p3, f.p1, kEdgeColor);
        const bool shadeAfterEdges = marks_.checked(Mark::Shade);
        const bool fanAfterEdges = marks_.checked(Mark::API);
        if (shadeAfterEdges && !fanAfterEdges) {
            FillTriangleAPI(f.p1, f.p2, f.p3);  // the face's own edges are its border
        }
        faceList_ += std::to_string(i);
        faceList_ += ' ';
    }
    surface_.EndFrame();
}

void Frame::DrawLine(const std::int32_t& p1, const std::int32_t& p2, const std::int32_t& iColor) {
    const Point3D& a = scene_.Points[p1];
    const Point3D& b = scene_.Points[p2];
    // Projected here from x, y, z by the same rule as the projection pass; the
    // stored xp, yp may be stale and are not read.
    if (marks_.checked(Mark::Projection)) {
        const float POV = scene_.POV;
        const float Center = scene_.Center;
        surface_.Line(ProjectCoordinate(a.x, a.z, POV, Center),
                      ProjectCoordinate(a.y, a.z, POV, Center),
                      ProjectCoordinate(b.x, b.z, POV, Center),
                      ProjectCoordinate(b.y, b.z, POV, Center), iColor);
    } else {
        const PointF from = flat(a, scene_.Center);
        const PointF to = flat(b, scene_.Center);
        surface_.Line(from.x, from.y, to.x, to.y, iColor);
    }
}

void Frame::FillTriangle(const std::int32_t& p1, const std::int32_t& p2, const std::int32_t& p3) {
    const Point3D& a = scene_.Points[p1];
    const Point3D& b = scene_.Points[p2];
    const Point3D& c = scene_.Points[p3];
    PointF apex{};
    PointF end{};
    float dx = 0;
    float dy = 0;
    if (marks_.checked(Mark::Projection)) {
        // The positions of the last projection pass, not recomputed.
        apex = {a.xp, a.yp};
        end = {b.xp, b.yp};
        dx = single((double{c.xp} - double{b.xp}) / kFanLines);
        dy = single((double{c.yp} - double{b.yp}) / kFanLines);
    } else {
        apex = flat(a, scene_.Center);
        end = flat(b, scene_.Center);
        dx = single((double{c.x} - double{b.x}) / kFanLines);
        dy = single((double{c.y} - double{b.y}) / kFanLines);
    }
    // The end point is stepped by repeated single-precision addition, never
    // recomputed from its start, so the last line ends within rounding of p3.
    for (int k = 0; k < kFanLines; ++k) {
        end.x = single(double{end.x} + double{dx});
        end.y = single(double{end.y} + double{dy});
        surface_.Line(apex.x, apex.y, end.x, end.y, kFillColor);
    }
}

void Frame::FillTriangleAPI(const std::int32_t& p1, const std::int32_t& p2,
                            const std::int32_t& p3) {
    const Point3D& a = scene_.Points[p1];
    const Point3D& b = scene_.Points[p2];
    const Point3D& c = scene_.Points[p3];
    const float cx = single((double{a.x} + double{b.x} + double{c.x}) * kCentroidWeight);
    const float cy = single((double{a.y} + double{b.y} + double{c.y}) * kCentroidWeight);
    const float cz = single((double{a.z} + double{b.z} + double{c.z}) * kCentroidWeight);
    // The three-dimensional centroid is projected, not the projected corners averaged.
    float X = 0;
    float Y = 0;
    if (marks_.checked(Mark::Projection)) {
        X = ProjectCoordinate(cx, cz, scene_.POV, scene_.Center);
        Y = ProjectCoordinate(cy, cz, scene_.POV, scene_.Center);
    } else {
        X = single(double{cx} + double{scene_.Center});
        Y = single(double{cy} + double{scene_.Center});
    }
    const std::optional<std::int32_t> x = seedPixel(X, surface_.TwipsPerPixelX());
    const std::optional<std::int32_t> y = seedPixel(Y, surface_.TwipsPerPixelY());
    if (x && y) {
        surface_.FloodFill(*x, *y, kEdgeColor);
    }
}

}  // namespace zentrel
