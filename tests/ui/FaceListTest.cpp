// The face list as a person sees it: the box is narrower than a long list, and
// whatever the list, the box shows it from its first slot.
#include <QTest>

#include "UiTestSupport.h"

namespace zentrel::test {
namespace {

using FaceList = WindowTest;

// The box's picture over the columns where a box of the same size, font and
// kind draws `start`, a text short enough to show whole. The two match only
// when the box shows its text from the beginning.
bool showsFromTheStart(QLineEdit& box, const QString& start) {
    QLineEdit reference(box.parentWidget());  // the same palette and font
    reference.setReadOnly(box.isReadOnly());
    reference.setGeometry(box.geometry());
    reference.setText(start);
    const QImage shown = box.grab().toImage();
    const QImage expected = reference.grab().toImage();
    const int columns = box.contentsRect().left() + box.fontMetrics().horizontalAdvance(start);
    EXPECT_LT(columns, box.width()) << "the reference text does not fit the box";
    return shown.copy(0, 0, columns, shown.height()) ==
           expected.copy(0, 0, columns, expected.height());
}

TEST_F(FaceList, ShowsTheListFromItsFirstSlotAfterEveryFrame) {
    openStopped();
    trigger("mnuFaces");
    ASSERT_TRUE(faces().isVisible());
    trigger("mnuStep");
    ASSERT_EQ(faces().text().toStdString(), "1 2 3 4 5 6 7 8 9 10 11 12 ");
    ASSERT_GT(faces().fontMetrics().horizontalAdvance(faces().text()), faces().width());
    EXPECT_TRUE(showsFromTheStart(faces(), QStringLiteral("1 2 3 ")));

    // Culling leaves a shorter list; painter's order a list that starts elsewhere.
    action("mnuBackFace").setChecked(true);
    trigger("mnuStep");
    EXPECT_TRUE(showsFromTheStart(faces(), faces().text().left(2)));
    action("mnuBackFace").setChecked(false);
    action("mnuPainter").setChecked(true);
    for (int frame = 0; frame < 3; ++frame) {
        trigger("mnuStep");
        EXPECT_TRUE(showsFromTheStart(faces(), faces().text().left(4)))
            << faces().text().toStdString();
    }
    // And while the animation runs.
    trigger("mnuStart");
    const std::string before = faces().text().toStdString();
    ASSERT_TRUE(waitUntil([&] { return window().scene().Points[1].x != -936.0f; }));
    EXPECT_TRUE(showsFromTheStart(faces(), faces().text().left(4))) << before;
}

}  // namespace
}  // namespace zentrel::test
