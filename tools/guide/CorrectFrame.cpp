#include "CorrectFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "PictureCore.h"

namespace zentrel::guide {

namespace {

Point3 p3(const Point3D& p) {
    return {p.x, p.y, p.z};
}

Point3 sub(const Point3& a, const Point3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double dot3(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Point3 cross3(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double length3(const Point3& a) {
    return std::hypot(a.x, a.y, a.z);
}

Point3 inwardNormal(const Scene& s, const Face& f) {
    const Point3 a = p3(s.Points[f.p1]);
    return cross3(sub(p3(s.Points[f.p2]), a), sub(p3(s.Points[f.p3]), a));
}

// Where a point is seen, in pixels: perspective by the rule x POV / (z + POV)
// + Center in double, or flat; nothing is rounded.
ScreenPoint project(const Point3& p, const Scene& s, bool perspective, double perPixel) {
    if (perspective) {
        const double w = p.z + s.POV;
        return {(p.x * s.POV / w + s.Center) / perPixel, (p.y * s.POV / w + s.Center) / perPixel};
    }
    return {(p.x + s.Center) / perPixel, (p.y + s.Center) / perPixel};
}

// The eye, or for the flat picture a point far along -z standing for it.
bool eyeOnNormalSide(const ScreenFace& f, const Scene& s, bool perspective) {
    const Point3 toEye =
        perspective ? sub(Point3{0, 0, -double{s.POV}}, f.corner) : Point3{0, 0, -1};
    return dot3(f.normal, toEye) > 0;
}

// Which side of f's plane p is on, in twips: positive on the side of the eye.
double heightAbove(const ScreenFace& f, const Point3& p, const Scene& s, bool perspective) {
    const double d = dot3(f.normal, sub(p, f.corner)) / length3(f.normal);
    return eyeOnNormalSide(f, s, perspective) ? d : -d;
}

// Corners this close to a plane count as on it: faces share corners, and
// rounding moves a corner a few thousandths of a twip off its neighbours' planes.
constexpr double kOnPlane = 0.1;  // twips

// Can `back` be painted before `front`? Yes when back lies wholly behind
// front's plane, or front wholly on the eye's side of back's plane.
bool mayPaintBefore(const ScreenFace& back, const ScreenFace& front, const Scene& s,
                    bool perspective) {
    bool behind = true;
    for (const Point3& p : back.world) {
        behind = behind && heightAbove(front, p, s, perspective) <= kOnPlane;
    }
    bool inFront = true;
    for (const Point3& p : front.world) {
        inFront = inFront && heightAbove(back, p, s, perspective) >= -kOnPlane;
    }
    return behind || inFront;
}

double signedArea(const std::vector<ScreenPoint>& poly) {
    double a = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ScreenPoint& p = poly[i];
        const ScreenPoint& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// The part of a convex polygon on the inner side of the line p -> q (the side
// of the clip polygon's inside, whose orientation `sign` gives).
std::vector<ScreenPoint> clipByEdge(const std::vector<ScreenPoint>& poly, const ScreenPoint& p,
                                    const ScreenPoint& q, double sign) {
    const auto side = [&](const ScreenPoint& v) {
        return sign * ((q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x));
    };
    std::vector<ScreenPoint> kept;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ScreenPoint& a = poly[i];
        const ScreenPoint& b = poly[(i + 1) % poly.size()];
        const double sa = side(a), sb = side(b);
        if (sa >= 0) {
            kept.push_back(a);
        }
        if ((sa >= 0) != (sb >= 0)) {
            const double t = sa / (sa - sb);
            kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return kept;
}

// The area two convex polygons have in common, in square pixels.
double overlapArea(const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b) {
    const double sign = signedArea(b) >= 0 ? 1 : -1;
    std::vector<ScreenPoint> common = a;
    for (std::size_t i = 0; i < b.size() && common.size() >= 3; ++i) {
        common = clipByEdge(common, b[i], b[(i + 1) % b.size()], sign);
    }
    return common.size() >= 3 ? std::fabs(signedArea(common)) : 0;
}

// Faces sharing only an edge or a corner touch; overlapping needs area.
constexpr double kOverlapArea = 0.01;  // square pixels

double farthestDepth(const ScreenFace& f, const Scene& s, bool perspective) {
    double far = -std::numeric_limits<double>::infinity();
    for (const Point3& p : f.world) {
        far = std::max(far, perspective ? p.z + s.POV : p.z);
    }
    return far;
}

double meanDepth(const ScreenFace& f, const Scene& s) {
    const Face& face = s.Faces[f.slot];
    return (double{s.Points[face.p1].z} + s.Points[face.p2].z + s.Points[face.p3].z) / 3;
}

// "a before b" for every overlapping pair the planes order.
std::vector<std::vector<bool>> paintsBefore(const std::vector<ScreenFace>& faces, const Scene& s,
                                            bool perspective, PaintOrder* counts) {
    const std::size_t n = faces.size();
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n, false));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            if (overlapArea(faces[i].screen, faces[j].screen) <= kOverlapArea) {
                continue;
            }
            const bool ij = mayPaintBefore(faces[i], faces[j], s, perspective);
            const bool ji = mayPaintBefore(faces[j], faces[i], s, perspective);
            if (counts) {
                ++counts->overlappingPairs;
                counts->undecidedPairs += !ij && !ji;
            }
            if (ij && !ji) {
                before[i][j] = true;
            } else if (ji && !ij) {
                before[j][i] = true;
            }
        }
    }
    return before;
}

// The face's edges that lie on its triangle's edges, by the surface's own lines.
void drawEdges(DrawingSurface& surface, const ScreenFace& f) {
    const double px = surface.TwipsPerPixelX(), py = surface.TwipsPerPixelY();
    for (std::size_t k = 0; k < f.screen.size(); ++k) {
        if (!f.originalEdge[k]) {
            continue;
        }
        const ScreenPoint& a = f.screen[k];
        const ScreenPoint& b = f.screen[(k + 1) % f.screen.size()];
        surface.Line(single(a.x * px), single(a.y * py), single(b.x * px), single(b.y * py),
                     kEdgeColor);
    }
}

std::int32_t fillColourOf(const ScreenFace& f, bool faceColours) {
    return faceColours ? faceColour(f.built) : kFillColor;
}

void paintFarthestFirst(const Scene& s, const Marks& marks, DrawingSurface& surface,
                        const std::vector<ScreenFace>& faces, bool faceColours) {
    const bool perspective = marks.checked(Mark::Projection);
    std::vector<int> order;
    if (marks.checked(Mark::Painter)) {
        order = farthestFirst(faces, s, perspective).order;
    } else {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            order.push_back(static_cast<int>(i));  // the slots' own order, as the program's
        }
    }
    for (const int i : order) {
        if (marks.checked(Mark::Shade)) {
            for (const PixelSpan& r :
                 coveredSpans(faces[i].screen, surface.widthPx(), surface.heightPx())) {
                surface.Span(r.y, r.x0, r.x1, fillColourOf(faces[i], faceColours));
            }
        }
        drawEdges(surface, faces[i]);
    }
}

// The depth of each corner that is linear on the screen: -1 / (z + POV), the
// distance from the eye, in perspective; z itself, flat.
std::vector<double> screenDepths(const ScreenFace& f, const Scene& s, bool perspective) {
    std::vector<double> depths;
    for (const Point3& p : f.world) {
        depths.push_back(perspective ? -1 / (p.z + s.POV) : p.z);
    }
    return depths;
}

void paintDepthBuffer(const Scene& s, const Marks& marks, DrawingSurface& surface,
                      const std::vector<ScreenFace>& faces, bool faceColours) {
    const bool perspective = marks.checked(Mark::Projection);
    const int w = surface.widthPx(), h = surface.heightPx();
    DepthBuffer depth(w, h);
    std::vector<int> owner(static_cast<std::size_t>(w) * h, -1);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const std::optional<DepthPlane> plane =
            depthPlane(faces[i].screen, screenDepths(faces[i], s, perspective));
        if (!plane) {
            continue;  // seen edge-on: it covers no pixel
        }
        for (const PixelSpan& span : coveredSpans(faces[i].screen, w, h)) {
            for (const PixelSpan& run : nearerSpans(depth, span, *plane)) {
                const std::size_t row = static_cast<std::size_t>(run.y) * w;
                std::fill(owner.begin() + row + run.x0, owner.begin() + row + run.x1 + 1,
                          static_cast<int>(i));
            }
        }
    }
    const auto ownerAt = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h ? -1 : owner[static_cast<std::size_t>(y) * w + x];
    };
    if (marks.checked(Mark::Shade)) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w;) {
                const int who = ownerAt(x, y);
                int end = x;
                while (end + 1 < w && ownerAt(end + 1, y) == who) {
                    ++end;
                }
                if (who >= 0) {
                    surface.Span(y, x, end, fillColourOf(faces[who], faceColours));
                }
                x = end + 1;
            }
        }
    }
    // The edges are where what is seen changes: a face's pixel next to the
    // background, or to another face on its right or below.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int who = ownerAt(x, y);
            if (who < 0) {
                continue;
            }
            const bool silhouette = ownerAt(x - 1, y) < 0 || ownerAt(x + 1, y) < 0 ||
                                    ownerAt(x, y - 1) < 0 || ownerAt(x, y + 1) < 0;
            const bool crease = ownerAt(x + 1, y) != who || ownerAt(x, y + 1) != who;
            if (silhouette || crease) {
                surface.Span(y, x, x, kEdgeColor);
            }
        }
    }
}

}  // namespace

double nearPlaneDistance(double pov) {
    return pov / 100;
}

bool seesOuterSide(const Scene& s, int slot, bool perspective) {
    const Face& f = s.Faces[slot];
    const Point3 n = inwardNormal(s, f);
    if (!perspective) {
        return n.z > 0;  // the eye looks along +z at every face alike
    }
    const Point3 eye{0, 0, -double{s.POV}};
    return dot3(sub(p3(s.Points[f.p1]), eye), n) > 0;
}

void clipToNearPlane(const Point3 (&triangle)[3], double pov, std::vector<Point3>& kept,
                     std::vector<bool>& originalEdge) {
    const double nearZ = nearPlaneDistance(pov) - pov;  // the plane z = nearZ
    kept.clear();
    std::vector<bool> cut;  // the point was made on the near plane
    for (int i = 0; i < 3; ++i) {
        const Point3& a = triangle[i];
        const Point3& b = triangle[(i + 1) % 3];
        const bool aIn = a.z >= nearZ, bIn = b.z >= nearZ;
        if (aIn) {
            kept.push_back(a);
            cut.push_back(false);
        }
        if (aIn != bIn) {
            const double t = (nearZ - a.z) / (b.z - a.z);
            kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), nearZ});
            cut.push_back(true);
        }
    }
    originalEdge.assign(kept.size(), true);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        // Only the edge between the two cut points runs along the near plane.
        originalEdge[k] = !(cut[k] && cut[(k + 1) % kept.size()]);
    }
}

std::vector<ScreenFace> screenFaces(const Scene& s, const Marks& marks, float twipsPerPixel) {
    const bool perspective = marks.checked(Mark::Projection);
    const bool culling = marks.checked(Mark::BackFace);
    std::vector<ScreenFace> faces;
    for (int i = kFirstFace; i <= kLastFace; ++i) {
        if (culling && !seesOuterSide(s, i, perspective)) {
            continue;
        }
        const Face& f = s.Faces[i];
        ScreenFace face;
        face.slot = i;
        face.built = builtSlotOf(f);
        face.normal = inwardNormal(s, f);
        face.corner = p3(s.Points[f.p1]);
        const Point3 triangle[3] = {p3(s.Points[f.p1]), p3(s.Points[f.p2]), p3(s.Points[f.p3])};
        if (perspective) {
            clipToNearPlane(triangle, s.POV, face.world, face.originalEdge);
        } else {
            face.world.assign(std::begin(triangle), std::end(triangle));
            face.originalEdge.assign(3, true);
        }
        if (face.world.empty()) {
            continue;  // wholly behind the near plane
        }
        for (const Point3& p : face.world) {
            face.screen.push_back(project(p, s, perspective, twipsPerPixel));
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

PaintOrder farthestFirst(const std::vector<ScreenFace>& faces, const Scene& s, bool perspective) {
    PaintOrder result;
    const std::size_t n = faces.size();
    // The starting order: farthest corner first.
    std::vector<int> byDepth(n);
    for (std::size_t i = 0; i < n; ++i) {
        byDepth[i] = static_cast<int>(i);
    }
    std::stable_sort(byDepth.begin(), byDepth.end(), [&](int a, int b) {
        return farthestDepth(faces[a], s, perspective) > farthestDepth(faces[b], s, perspective);
    });
    const auto before = paintsBefore(faces, s, perspective, &result);
    // Repeatedly take the first face in that order that no face left must precede.
    std::vector<bool> done(n, false);
    for (std::size_t placed = 0; placed < n; ++placed) {
        int next = -1;
        for (const int candidate : byDepth) {
            if (done[candidate]) {
                continue;
            }
            bool free = true;
            for (std::size_t other = 0; other < n; ++other) {
                free = free && (done[other] || !before[other][candidate]);
            }
            if (free) {
                next = candidate;
                break;
            }
        }
        if (next < 0) {
            ++result.cycles;  // every face left waits for another: take the farthest
            for (const int candidate : byDepth) {
                if (!done[candidate]) {
                    next = candidate;
                    break;
                }
            }
        }
        done[next] = true;
        result.order.push_back(next);
    }
    return result;
}

bool meanDepthOrderWrong(const std::vector<ScreenFace>& faces, const Scene& s, bool perspective) {
    const auto before = paintsBefore(faces, s, perspective, nullptr);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        for (std::size_t j = 0; j < faces.size(); ++j) {
            // Farthest mean depth first paints j after i when j's mean is nearer;
            // wrong when the planes say j must go first.
            if (meanDepth(faces[i], s) > meanDepth(faces[j], s) && before[j][i]) {
                return true;
            }
        }
    }
    return false;
}

std::int32_t faceColour(int built) {
    // Red, green, blue of each side's two triangles: near, x = -L, far, x = +L,
    // y = +L, y = -L. None is the edges' blue, the fill's red or the background.
    static constexpr int kRgb[13][3] = {
        {0, 0, 0},       {230, 120, 20},  {250, 180, 90},  {40, 150, 60},   {120, 200, 120},
        {130, 60, 170},  {190, 140, 215}, {0, 140, 150},   {100, 205, 205}, {185, 165, 0},
        {230, 215, 100}, {195, 50, 100},  {240, 150, 180},
    };
    const auto* c = kRgb[std::clamp(built, 0, 12)];
    return c[0] | (c[1] << 8) | (c[2] << 16);
}

void drawCorrect(const Scene& s, const Marks& marks, DrawingSurface& surface, bool depthBuffer,
                 bool faceColours) {
    surface.Cls();
    const std::vector<ScreenFace> faces = screenFaces(s, marks, surface.TwipsPerPixelX());
    if (depthBuffer) {
        paintDepthBuffer(s, marks, surface, faces, faceColours);
    } else {
        paintFarthestFirst(s, marks, surface, faces, faceColours);
    }
    surface.EndFrame();
}

}  // namespace zentrel::guide
