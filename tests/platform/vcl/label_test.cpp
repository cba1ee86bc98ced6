// SPDX-License-Identifier: MIT
#include "platform/vcl/clipboard.h"
#include "platform/vcl/label.h"
#include "platform/vcl/panel.h"
#include "qtprint.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

using namespace kv;

namespace {

TEST(Label, CaptionHintAndAutoSize)
{
    TLabel label;
    label.SetCaption(QStringLiteral("Höhe :"));
    EXPECT_EQ(label.Caption(), QStringLiteral("Höhe :"));
    EXPECT_EQ(label.size(), label.sizeHint());
    const int shortWidth = label.width();
    label.SetCaption(QStringLiteral("<b>Orient.:</b> Basislinien"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_GT(label.width(), shortWidth);
    label.SetHint(QStringLiteral("Alle gefundenen Schriften : 3\rzwei"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Alle gefundenen Schriften : 3\nzwei"));
    EXPECT_EQ(label.Hint(), QStringLiteral("Alle gefundenen Schriften : 3\rzwei"));
    QFont big = label.font();
    big.setPixelSize(40);
    label.setFont(big);
    EXPECT_EQ(label.size(), label.sizeHint());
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
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST(Panel, TopAlignedPanelLaysOutItsOwnAlignedChildren)
{
    TPanel outer;
    outer.SetBevelOuter(TPanelBevel::bvNone);
    outer.resize(300, 200);
    auto *top = new TPanel(&outer);
    top->resize(50, 81);
    top->SetAlign(TAlign::alTop);
    EXPECT_EQ(top->Align(), TAlign::alTop);
    auto *rest = new TPanel(&outer);
    rest->SetAlign(TAlign::alClient);
    outer.show();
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
    clipboard->setMimeData(rich);
    ClipboardSetText(QStringLiteral("Liberation Sans"));
    const QMimeData *data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(data->formats(), QStringList({QStringLiteral("text/plain")}));
    EXPECT_EQ(ClipboardText(), QStringLiteral("Liberation Sans"));
}

} // namespace
