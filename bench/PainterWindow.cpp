// The benchmark's peer for the real window: the same cube, turned every 25 ms,
// drawn the way a Qt developer would draw it, by QPainter in a widget's
// paintEvent over the whole window:
//   bench_painter_window wire     every triangle's edges, one cosmetic line each
//   bench_painter_window filled   the triangles facing the eye, far ones first,
//                                 filled red and outlined blue
// The window is titled "QPainter cube"; bench/window_cpu.py starts it.
#include <QApplication>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "Scene.h"

namespace {

constexpr float kTwipsPerPixel = 15;

class CubeWindow : public QWidget {
  public:
    explicit CubeWindow(bool filled) : filled_(filled) {
        setWindowTitle(QStringLiteral("QPainter cube"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        connect(&timer_, &QTimer::timeout, this, [this] {
            zentrel::RotateCoordinatesX(scene_, scene_.DeltaTheta);
            zentrel::RotateCoordinatesY(scene_, scene_.DeltaTheta);
            zentrel::RotateCoordinatesZ(scene_, scene_.DeltaTheta);
            update();
        });
        timer_.start(zentrel::kInitialInterval);
    }

  protected:
    // The cube is built for the window's width, as the program builds it for
    // its drawing area's.
    void resizeEvent(QResizeEvent*) override {
        zentrel::FitToDrawingArea(scene_, kTwipsPerPixel * static_cast<float>(width()));
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
        painter.setPen(QPen(Qt::blue, 0));
        std::array<QPointF, 9> at;
        for (int k = zentrel::kFirstCorner; k <= zentrel::kLastCorner; ++k) {
            const zentrel::Point3D& p = scene_.Points[static_cast<std::size_t>(k)];
            at[static_cast<std::size_t>(k)] =
                QPointF(zentrel::ProjectCoordinate(p.x, p.z, scene_.POV, scene_.Center),
                        zentrel::ProjectCoordinate(p.y, p.z, scene_.POV, scene_.Center)) /
                kTwipsPerPixel;
        }
        std::vector<zentrel::Face> faces(scene_.Faces.begin() + 1, scene_.Faces.end());
        if (!filled_) {
            std::vector<QLineF> lines;
            for (const zentrel::Face& f : faces) {
                lines.emplace_back(at[corner(f.p1)], at[corner(f.p2)]);
                lines.emplace_back(at[corner(f.p2)], at[corner(f.p3)]);
                lines.emplace_back(at[corner(f.p3)], at[corner(f.p1)]);
            }
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
            return;
        }
        std::erase_if(faces, [this](const zentrel::Face& f) { return !facesEye(f); });
        std::sort(
            faces.begin(), faces.end(),
            [this](const zentrel::Face& a, const zentrel::Face& b) { return depth(a) > depth(b); });
        painter.setBrush(Qt::red);
        for (const zentrel::Face& f : faces) {
            const QPointF triangle[3] = {at[corner(f.p1)], at[corner(f.p2)], at[corner(f.p3)]};
            painter.drawPolygon(triangle, 3);
        }
    }

  private:
    static std::size_t corner(std::int32_t k) { return static_cast<std::size_t>(k); }

    // (p2 - p1) x (p3 - p1) points into the cube: the face is seen when that
    // normal points away from the eye at (0, 0, -POV).
    bool facesEye(const zentrel::Face& f) const {
        const zentrel::Point3D& a = scene_.Points[corner(f.p1)];
        const zentrel::Point3D& b = scene_.Points[corner(f.p2)];
        const zentrel::Point3D& c = scene_.Points[corner(f.p3)];
        const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        return nx * a.x + ny * a.y + nz * (a.z + double{scene_.POV}) > 0;
    }

    float depth(const zentrel::Face& f) const {
        return scene_.Points[corner(f.p1)].z + scene_.Points[corner(f.p2)].z +
               scene_.Points[corner(f.p3)].z;
    }

    bool filled_;
    zentrel::Scene scene_;
    QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool filled = argc > 1 && std::strcmp(argv[1], "filled") == 0;
    CubeWindow window(filled);
    window.resize(331, 375);
    window.show();
    return app.exec();
}
