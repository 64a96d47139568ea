#include "Diagrams.h"

#include <cmath>
#include <numbers>

#include "FigureTools.h"
#include "Picture.h"

namespace zentrel::guide {

namespace {

// An SVG drawing in a side view of the model: z to the right, y downward, as
// the model's axes run, scaled by `scale` pixels a twip (y by `scale * stretch`).
class SideView {
  public:
    SideView(double scale, double stretch, double left, double top, int width, int height)
        : scale_(scale), stretch_(stretch), left_(left), top_(top) {
        text_ = fmt(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 "
            "%d %d\" font-family=\"sans-serif\" font-size=\"12\">\n"
            "<rect width=\"%d\" height=\"%d\" fill=\"white\"/>\n",
            width, height, width, height, width, height);
    }

    double x(double z) const { return (z - left_) * scale_; }
    double y(double y) const { return (y - top_) * scale_ * stretch_; }

    void line(double z1, double y1, double z2, double y2, const char* style) {
        text_ += fmt("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" %s/>\n", x(z1), y(y1),
                     x(z2), y(y2), style);
    }
    void polygon(const std::vector<std::pair<double, double>>& corners, const char* style) {
        std::string points;
        for (const auto& [z, yy] : corners) {
            points += fmt("%s%.1f,%.1f", points.empty() ? "" : " ", x(z), y(yy));
        }
        text_ += fmt("<polygon points=\"%s\" %s/>\n", points.c_str(), style);
    }
    void circle(double z, double yy, double radius, const char* style) {
        text_ += fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" %s/>\n", x(z), y(yy),
                     radius * scale_, style);
    }
    void dot(double z, double yy) {
        text_ += fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3\" fill=\"black\"/>\n", x(z), y(yy));
    }
    // A label at a model point, moved by (dx, dy) pixels.
    void label(double z, double yy, double dx, double dy, const std::string& words,
               const char* anchor = "start") {
        text_ += fmt("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"%s\">%s</text>\n", x(z) + dx,
                     y(yy) + dy, anchor, words.c_str());
    }
    std::string finish() { return text_ + "</svg>\n"; }

  private:
    double scale_, stretch_, left_, top_;
    std::string text_;
};

constexpr double kDegrees = 180 / std::numbers::pi;

// The eye, the sphere every face's plane touches, a face seen edge-on, the
// face whose plane passes through the eye, and the wedge between them.
std::string cullingGeometry(double L, double pov) {
    const double alpha = std::asin(L / pov);
    SideView v(0.075, 1, -pov - 700, -L - 350, 880, 180);
    // The tangent from the eye touches the circle at T; it meets the edge-on
    // face's line y = -L at P, the wedge's tip.
    const double tz = -L * std::sin(alpha), ty = -L * std::cos(alpha);
    const double pz = -pov + (tz + pov) * (L / -ty);
    v.polygon({{pz, -L}, {-pov, -L}, {-pov, 0}}, "fill=\"#ffd9a8\" stroke=\"none\"");
    v.polygon({{-L, -L}, {L, -L}, {L, L}, {-L, L}}, "fill=\"none\" stroke=\"#bbbbbb\"");
    v.circle(0, 0, L, "fill=\"none\" stroke=\"#888888\" stroke-dasharray=\"4 3\"");
    v.line(-pov, 0, L + 400, 0, "stroke=\"#888888\" stroke-dasharray=\"6 4\"");
    v.line(-pov - 300, -L, L + 400, -L, "stroke=\"blue\" stroke-width=\"1.5\"");
    const double slope = (ty - 0) / (tz + pov);  // y per twip of z along the tangent
    v.line(-pov, 0, L + 400, (L + 400 + pov) * slope, "stroke=\"#c00000\" stroke-width=\"1.5\"");
    v.line(0, 0, 0, -L, "stroke=\"black\"");
    v.dot(-pov, 0);
    v.dot(0, 0);
    v.dot(tz, ty);
    v.label(tz, ty, -8, 16, "T", "end");
    v.label(-pov, 0, -6, 4, "eye E", "end");
    v.label(0, 0, 6, 14, "middle");
    v.label(0, -L * 0.6, 6, 4, fmt("L = %.0f", L));
    v.label(-pov / 2, 0, 0, 16, fmt("POV = %.0f twips", pov), "middle");
    v.label(-pov - 300, -L, 0, -6,
            "blue: a face seen edge-on, its plane L from the middle; n_z = 0, the program's limit");
    v.label(-pov - 300, 0, 0, 34,
            fmt("red: a face whose plane passes through the eye; n_z / |n| = L / POV = %.1f, the "
                "true limit",
                L / pov));
    v.label(pz, -L, -12, -6, fmt("arcsin(L / POV) = %.2f degrees", alpha * kDegrees), "end");
    v.label(-pov, -L, 8, 30, "shaded: where the planes of faces turned between the two lie;");
    v.label(-pov, -L, 8, 44, "such faces are drawn, though the eye sees their inner side");
    return v.finish();
}

// Corner 7 of the fresh cube, the eye, the picture plane z = 0, and the two
// right triangles with the same angle at the eye.
std::string perspective(double L, double pov, double center) {
    const double y = L, z = L;
    const double Y = y * pov / (z + pov);
    constexpr double kStretch = 3;
    SideView v(0.065, kStretch, -pov - 500, -500 / kStretch, 900, 290);
    v.polygon({{-pov, 0}, {0, 0}, {0, Y}}, "fill=\"#cfe3ff\" stroke=\"none\"");
    v.polygon({{-pov, 0}, {z, 0}, {z, y}}, "fill=\"none\" stroke=\"black\"");
    v.line(0, -400 / kStretch, 0, y + 300, "stroke=\"#888888\" stroke-width=\"2\"");
    v.line(-pov, 0, z + 700, 0, "stroke=\"#888888\" stroke-dasharray=\"6 4\"");
    v.line(0, 0, 0, Y, "stroke=\"#0050c0\" stroke-width=\"2\"");
    v.line(-pov, 0, z, y, "stroke=\"#c00000\" stroke-width=\"1.5\"");
    v.dot(-pov, 0);
    v.dot(z, y);
    v.dot(0, Y);
    v.label(-pov, 0, 0, -8, "eye E");
    v.label(0, -400 / kStretch, -6, 12, "the picture, z = 0", "end");
    v.label(z, y, 8, 4, fmt("corner 7: y = %.0f, z = %.0f", y, z));
    v.label(-pov / 2, 0, 0, -8,
            fmt("POV = %.0f to the picture; z + POV = %.0f to corner 7", pov, z + pov), "middle");
    v.label(z / 2, 0, 0, 14, fmt("z = %.0f", z), "middle");
    v.label(z, y / 2, 8, 4, fmt("y = %.0f", y));
    v.label(0, Y, -8, 16,
            fmt("Y - Center = y POV / (z + POV) = %.0f x %.0f / %.0f = %.1f", y, pov, z + pov, Y),
            "end");
    v.label(-pov / 2, y + 300, 0, 0,
            fmt("drawn at Y = %.1f + %.0f = %.1f twips (heights enlarged %.0f times)", Y, center,
                Y + center, kStretch),
            "middle");
    return v.finish();
}

}  // namespace

std::vector<Diagram> diagrams() {
    const Scene s = sceneForArea(312, 96);
    const double L = s.Points[7].x;
    return {
        {"culling-geometry.svg", cullingGeometry(L, s.POV)},
        {"perspective.svg", perspective(L, s.POV, s.Center)},
    };
}

}  // namespace zentrel::guide
