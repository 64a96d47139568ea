// What a screen reader is answered: the pieces of a text by offset and
// boundary, the face lists that name the same faces, and the pace at which
// changes are told.
#include <gtest/gtest.h>

#include <QString>

#include "Accessibility.h"
#include "PacedTelling.h"

namespace zentrel::test {
namespace {

using B = QAccessible::TextBoundaryType;

TEST(TextPieces, EveryOffsetAndBoundaryGivesThePieceItFallsIn) {
    const struct {
        const char16_t* text;
        int offset;
        B boundary;
        TextSpan at, before, after;
    } cases[] = {
        // A number is one word, its point included; at its end the word is still it.
        {u"0.02", 4, B::WordBoundary, {0, 4}, {0, 0}, {4, 4}},
        {u"0.02", 1, B::WordBoundary, {0, 4}, {0, 0}, {4, 4}},
        {u"9360", 4, B::WordBoundary, {0, 4}, {0, 0}, {4, 4}},
        // Words and the gap between them.
        {u"ab cd", 0, B::WordBoundary, {0, 2}, {0, 0}, {2, 3}},
        {u"ab cd", 2, B::WordBoundary, {2, 3}, {0, 2}, {3, 5}},
        {u"ab cd", 4, B::WordBoundary, {3, 5}, {2, 3}, {5, 5}},
        {u"ab cd", 5, B::WordBoundary, {3, 5}, {2, 3}, {5, 5}},
        // Characters; at the end there is none, the one before is the last.
        {u"25", 0, B::CharBoundary, {0, 1}, {0, 0}, {1, 2}},
        {u"25", 1, B::CharBoundary, {1, 2}, {0, 1}, {2, 2}},
        {u"25", 2, B::CharBoundary, {2, 2}, {1, 2}, {2, 2}},
        // A character outside the first plane is two code units, never half of one.
        {u"a\U0001F600b", 2, B::CharBoundary, {1, 3}, {0, 1}, {3, 4}},
        // A one-line text is one line, sentence and paragraph.
        {u"0.02", 2, B::LineBoundary, {0, 4}, {0, 0}, {4, 4}},
        {u"0.02", 4, B::SentenceBoundary, {0, 4}, {0, 0}, {4, 4}},
        {u"0.02", 0, B::ParagraphBoundary, {0, 4}, {0, 0}, {4, 4}},
        {u"0.02", 3, B::NoBoundary, {0, 4}, {0, 0}, {4, 4}},
        // Nothing to read, and offsets beyond either end.
        {u"", 0, B::WordBoundary, {0, 0}, {0, 0}, {0, 0}},
        {u"", 0, B::CharBoundary, {0, 0}, {0, 0}, {0, 0}},
        {u"25", -3, B::CharBoundary, {0, 1}, {0, 0}, {1, 2}},
        {u"25", 99, B::CharBoundary, {2, 2}, {1, 2}, {2, 2}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " at " + std::to_string(c.offset) + " by " +
                     std::to_string(static_cast<int>(c.boundary)));
        EXPECT_EQ(textSpanAt(text, c.offset, c.boundary), c.at);
        EXPECT_EQ(textSpanBefore(text, c.offset, c.boundary), c.before);
        EXPECT_EQ(textSpanAfter(text, c.offset, c.boundary), c.after);
    }
}

TEST(FaceLists, TheSameFacesInAnyOrderAreTheSame) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"1 2 3 ", "1 2 3 ", true}, {"3 4 11 12 ", "11 12 3 4 ", true}, {"", "", true},
        {"1 2 ", "1 2 3 ", false},  {"10 2 ", "1 20 ", false},          {"", "1 ", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameFaces(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same)
            << c.a << " | " << c.b;
    }
}

TEST(Pace, AChangeIsToldAtOnceOrWhenTheGapIsOverAndNoSooner) {
    Pace pace(2000);
    const struct {
        bool differs;
        std::int64_t now;
        bool tell, waiting;
    } steps[] = {
        {true, 0, true, false},      // the first change: at once
        {true, 500, false, true},    // too soon: waits
        {false, 600, false, false},  // back to what was told: nothing to wait for
        {true, 1999, false, true},   // still too soon
        {true, 2000, true, false},   // the gap is over
        {true, 3999, false, true},   // the gap runs from the last telling
        {true, 4000, true, false},
        {false, 9000, false, false},  // no change, nothing told however long after
    };
    for (const auto& s : steps) {
        EXPECT_EQ(pace.tellNow(s.differs, s.now), s.tell) << s.now;
        EXPECT_EQ(pace.waiting(), s.waiting) << s.now;
    }
    EXPECT_EQ(pace.dueAt(), 6000);
}

}  // namespace
}  // namespace zentrel::test
