// SPDX-License-Identifier: MIT
#include "platform/vcl/clipboard.h"
#include "platform/vcl/label.h"
#include "platform/vcl/panel.h"
#include "qtprint.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace kv;

namespace {

// Drives real widgets, measures them or renders them to an image, and compares what comes out.
// Captions, tooltips, line breaks, panel layout, clipboard text and the fitting of a caption
// before a field each have a test of their own. WordBreakLines is first checked against a table
// and then serves as the yardstick for what a wrapped label draws, while inkBands counts the lines
// that really reached the image. Several tests change one object step by step, so the order of
// their statements matters.
TEST(Label, CaptionHintAndAutoSize)
{
    TLabel label;
    label.SetCaption(QStringLiteral("Höhe :"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Höhe :"));
    EXPECT_EQ(label.size(), label.sizeHint());
    const int shortWidth = label.width();
    label.SetCaption(QStringLiteral("<b>Orient.:</b> Basislinien"));
    // As plain text the tags of the caption count as characters, and a caption with angle brackets
    // shows as it was given.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_GT(label.width(), shortWidth);
    label.SetHint(QStringLiteral("Alle gefundenen Schriften : 3\rzwei"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Alle gefundenen Schriften : 3\nzwei"));
    // The tooltip gets a line feed for the carriage return, but Hint() must still return the text
    // as it was set, so it cannot simply be read back from the tooltip.
    EXPECT_EQ(label.Hint(), QStringLiteral("Alle gefundenen Schriften : 3\rzwei"));
    QFont big = label.font();
    big.setPixelSize(40);
    label.setFont(big);
    // No caption is set after the font here: the font change alone has to resize the label.
    EXPECT_EQ(label.size(), label.sizeHint());
    // With AutoSize off, a size set by hand must survive a caption that would need more room.
    label.AutoSize = false;
    label.resize(10, 10);
    label.SetCaption(QStringLiteral("a longer caption than ten pixels"));
    EXPECT_EQ(label.size(), QSize(10, 10));
}

TEST(Label, ClickRunsOnClick)
{
    TLabel label;
    label.SetCaption(QStringLiteral("http://example.invalid"));
    int clicks = 0;
    label.OnClick = [&](QObject *sender) {
        EXPECT_EQ(sender, &label);
        ++clicks;
    };
    label.show();
    QTest::mouseClick(&label, Qt::LeftButton);
    // The right button must not count, so the total stays at the one left click.
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Label, WordBreakLinesBreakAtBlanksAtLineEndsAndInsideTooLongWords)
{
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(12);
    const QFontMetrics metrics(mono);
    const int w = metrics.horizontalAdvance(u'x');
    // The rows give their widths in characters, which only works where ten letters are exactly ten
    // times as wide as one. With a proportional font in its place the test stops here instead of
    // failing row by row.
    ASSERT_EQ(metrics.horizontalAdvance(QStringLiteral("xxxxxxxxxx")), 10 * w) << "not monospaced";
    const struct
    {
        QString text;
        int chars; // the width in characters
        // The lines lack the blanks and line ends at which they were broken and include the
        // hyphens that were added. All three blanks of "eins   zwei" vanish, two carriage returns
        // in a row leave an empty line between them, and an empty text gives one empty line, not
        // an empty list.
        QStringList lines;
    } rows[] = {
        {QStringLiteral("Ein kurzer Satz"), 40, {QStringLiteral("Ein kurzer Satz")}},
        {QStringLiteral("eins zwei drei"), 9, {QStringLiteral("eins zwei"), QStringLiteral("drei")}},
        {QStringLiteral("eins   zwei"), 5, {QStringLiteral("eins"), QStringLiteral("zwei")}},
        // A word wider than the line breaks where a syllable starts, with a
        // hyphen that fits too...
        {QStringLiteral("Beschneidungsgenauigkeit"),
         10,
         {QStringLiteral("Beschnei-"), QStringLiteral("dungsge-"), QStringLiteral("nauigkeit")}},
        {QStringLiteral("ab Beschneidungsgenauigkeit cd"),
         10,
         {QStringLiteral("ab"), QStringLiteral("Beschnei-"), QStringLiteral("dungsge-"),
          QStringLiteral("nauigkeit"), QStringLiteral("cd")}},
        {QStringLiteral("Informationen"),
         7,
         {QStringLiteral("Infor-"), QStringLiteral("matio-"), QStringLiteral("nen")}},
        // ...never inside ch, ck, sch, ph, th or qu, which begin a syllable whole...
        {QStringLiteral("Drucksache"), 6, {QStringLiteral("Druck-"), QStringLiteral("sache")}},
        {QStringLiteral("Zucker"), 4, {QStringLiteral("Zu-"), QStringLiteral("cker")}},
        {QStringLiteral("Waschmaschine"), 10, {QStringLiteral("Waschma-"), QStringLiteral("schine")}},
        // ...and where no syllable starts on the line, after the last letter that fits.
        {QStringLiteral("Strmpfxyz"), 5, {QStringLiteral("Strm-"), QStringLiteral("pfxyz")}},
        // ...between two letters only: a number or an address breaks bare.
        {QStringLiteral("1234567890123"), 10, {QStringLiteral("1234567890"), QStringLiteral("123")}},
        {QStringLiteral("www.beispiel.de"), 8, {QStringLiteral("www.bei-"), QStringLiteral("spiel.de")}},
        {QStringLiteral("abcdefg.hijk"), 7, {QStringLiteral("abcdefg"), QStringLiteral(".hijk")}},
        {QStringLiteral("ab.cdefgh"),
         4,
         {QStringLiteral("ab."), QStringLiteral("cde-"), QStringLiteral("fgh")}},
        // Where not even one letter and the hyphen fit, one letter a line.
        {QStringLiteral("abc"), 1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("Zeile eins\rZeile zwei"),
         40,
         {QStringLiteral("Zeile eins"), QStringLiteral("Zeile zwei")}},
        {QStringLiteral("a\r\nb\nc"), 40, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("a\r\rb"), 40, {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("eins zwei\rdrei vier"),
         4,
         {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("vier")}},
        {QString(), 10, {QString()}},
        {QStringLiteral("abc"), 0, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
    };
    for (const auto &row : rows)
        EXPECT_EQ(WordBreakLines(row.text, metrics, row.chars * w), row.lines)
            << row.text.toStdString() << " in " << row.chars;
}

// The rows of an image that hold dark ink, as runs of rows: one per line of text.
std::vector<std::pair<int, int>> inkBands(const QImage &image, int *rightmost)
{
    std::vector<std::pair<int, int>> bands;
    *rightmost = -1;
    // Tells whether the row above had ink, so that a new band opens only after a blank row or at
    // the top.
    bool inside = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                // Only pixels darker than 100 of 255 count, which leaves out the pale edges of
                // smoothed letters.
                ink = true;
                *rightmost = std::max(*rightmost, x);
            }
        // Ink in rows 3 to 5 and in row 9 gives the bands {3, 5} and {9, 9}. The end moves along
        // with each inked row, so a band that touches the bottom edge needs no closing after the
        // loop.
        if (ink && !inside)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inside = ink;
    }
    return bands;
}

TEST(Label, AWrappedCaptionStartsANewLineAtACarriageReturnAndShowsAWordTooLongForItsWidth)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    const struct
    {
        QString caption;
        int lines;
    } rows[] = {
        {QStringLiteral("Kurz"), 1},
        {QStringLiteral("Kurz\rdarunter"), 2},
        {QStringLiteral("Beschneidungsgenauigkeit"), 2},
    };
    for (const auto &row : rows) {
        TLabel label;
        label.AutoSize = false;
        label.WordWrap = true;
        label.setFont(font);
        label.SetFontColor(Qt::black);
        label.resize(137, 137);
        label.SetCaption(row.caption);
        QImage image(label.size(), QImage::Format_RGB32);
        // A new QImage has undefined contents, and DrawChildren alone leaves out the window
        // background, so the white has to come from here.
        image.fill(Qt::white);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int rightmost = -1;
        const auto bands = inkBands(image, &rightmost);
        EXPECT_EQ(int(bands.size()), row.lines) << row.caption.toStdString();
        // The columns run from 0 to 136. A label that drew nothing would pass with -1, but it has
        // already failed the count of bands.
        EXPECT_LT(rightmost, 137);
        // Every character is drawn: the lines hold the whole caption, and
        // a word broken in two shows a hyphen at the break.
        QStringList lines = WordBreakLines(row.caption, QFontMetrics(font), 137);
        // The last line is left out because no break follows it. A hyphen is taken off only where
        // the line with it does not occur in the caption, that is, where the breaking added it.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].endsWith(u'-') && !row.caption.contains(lines[i]))
                lines[i].chop(1);
        // Joining without blanks gives the caption back only because none of the captions holds a
        // blank; the carriage returns are taken out to match.
        EXPECT_EQ(lines.join(QString()), QString(row.caption).remove(u'\r'));
        if (row.caption == QLatin1String("Beschneidungsgenauigkeit")) {
            EXPECT_TRUE(WordBreakLines(row.caption, QFontMetrics(font), 137).first().endsWith(u'-'));
        }
    }
}

TEST(Panel, TopAlignedPanelLaysOutItsOwnAlignedChildren)
{
    TPanel outer;
    // Without a bevel the children can use the whole 300 by 200, which the rectangles below count
    // on.
    outer.SetBevelOuter(TPanelBevel::bvNone);
    outer.resize(300, 200);
    // The panels belong to outer, which deletes them as their parent.
    auto *top = new TPanel(&outer);
    top->resize(50, 81);
    top->SetAlign(TAlign::alTop);
    EXPECT_EQ(top->Align(), TAlign::alTop);
    auto *rest = new TPanel(&outer);
    rest->SetAlign(TAlign::alClient);
    outer.show();
    // The top panel keeps its height of 81 and has its width stretched from 50 to 300. The client
    // panel gets what is left: 200 - 81 = 119.
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 81));
    EXPECT_EQ(rest->geometry(), QRect(0, 81, 300, 119));
    EXPECT_EQ(top->frameShape(), QFrame::Panel);
    EXPECT_EQ(top->frameShadow(), QFrame::Raised);
}

TEST(Clipboard, HoldsThePlainTextAlone)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    auto *rich = new QMimeData;
    rich->setHtml(QStringLiteral("<b>old</b>"));
    rich->setText(QStringLiteral("old"));
    // The clipboard takes ownership of the data, so it is not deleted here.
    clipboard->setMimeData(rich);
    ClipboardSetText(QStringLiteral("Liberation Sans"));
    const QMimeData *data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Liberation Sans"));
    // The HTML put there before must be gone: setting the text replaces the whole contents and
    // does not just add a format.
    EXPECT_EQ(data->formats(), QStringList({QStringLiteral("text/plain")}));
    EXPECT_EQ(ClipboardText(), QStringLiteral("Liberation Sans"));
}

} // namespace

TEST(FitCaption, ACaptionThatFitsStaysOneThatDoesNotMovesLeftThenShrinks)
{
    QWidget parent;
    parent.resize(400, 100);
    auto *caption = new TLabel(&parent);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(13);
    caption->setFont(font);
    caption->SetCaption(QStringLiteral("Höhe :"));
    caption->move(168, 56);
    // The caption has 209 - 157 = 52 pixels at most, and 209 - 168 = 41 of them at its design
    // place.
    const int field = 209, limit = 157;

    // Fits: stays at its design place, in its design font.
    FitCaptionBeforeField(caption, field, limit);
    EXPECT_EQ(caption->pos(), QPoint(168, 56));
    // QRect::right() is the last column inside the rectangle, so one more gives the edge to
    // compare with the field.
    EXPECT_LE(caption->geometry().right() + 1, field);

    // A longer text moves left, as far as needed and no further.
    caption->SetCaption(QStringLiteral("Height :"));
    FitCaptionBeforeField(caption, field, limit);
    // The right edge touches the field exactly, so this text is between 42 and 52 pixels wide: too
    // wide for the design place, yet narrow enough to keep its font.
    EXPECT_EQ(caption->x() + caption->width(), field);
    EXPECT_GE(caption->x(), limit);
    EXPECT_EQ(caption->font().pixelSize(), 13);

    // A text too long for the room shrinks to fit between limit and field.
    caption->SetCaption(QStringLiteral("Schriftgröße :"));
    FitCaptionBeforeField(caption, field, limit);
    EXPECT_LT(caption->font().pixelSize(), 13);
    EXPECT_GE(caption->x(), limit);
    EXPECT_LE(caption->x() + caption->width(), field);
    // The label must not get into the room by being cut off: it is still as wide as its text in
    // the smaller font.
    EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(caption->Caption()));
    EXPECT_EQ(caption->y(), 56);

    // Back to a short text: back to the design place and font.
    caption->SetCaption(QStringLiteral("Höhe :"));
    FitCaptionBeforeField(caption, field, limit);
    // The calls before left the caption elsewhere and in a smaller font. The design place and font
    // therefore have to outlast those calls; taking the current ones as the design would fail
    // here.
    EXPECT_EQ(caption->pos(), QPoint(168, 56));
    EXPECT_EQ(caption->font().pixelSize(), 13);
}
