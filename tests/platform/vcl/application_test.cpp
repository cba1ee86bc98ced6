#include "platform/vcl/application.h"
#include "platform/vcl/screen.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace {

TEST(Application, IsNullUnderThePlainTestApplication)
{
    EXPECT_EQ(Application(), nullptr);
}

TEST(Exception, CarriesItsMessageAsUtf8)
{
    const Exception e(QStringLiteral("Cannot create Grid-Printer-Object! äöü"));
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot create Grid-Printer-Object! äöü"));
    EXPECT_STREQ(e.what(), "Cannot create Grid-Printer-Object! \xc3\xa4\xc3\xb6\xc3\xbc");
}

TEST(ExceptionSink, ReplacesTheBoxAndRestoresThePreviousOne)
{
    QStringList first, second;
    const ExceptionSink original = SetExceptionSink([&](const QString &m) { first << m; });
    ShowExceptionMessage(QStringLiteral("one"));
    const ExceptionSink previous = SetExceptionSink([&](const QString &m) { second << m; });
    ShowException(Exception(QStringLiteral("two")));
    SetExceptionSink(previous);
    ShowExceptionMessage(QStringLiteral("three"));
    SetExceptionSink(original);
    EXPECT_EQ(first, QStringList({QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(second, QStringList({QStringLiteral("two")}));
}

TEST(Screen, ReportsThePrimaryScreen)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Screen()->PixelsPerInch(), qRound(screen->logicalDotsPerInch()));
    EXPECT_EQ(Screen()->Width(), screen->geometry().width());
    EXPECT_EQ(Screen()->Height(), screen->geometry().height());
    EXPECT_GT(Screen()->PixelsPerInch(), 0);
    EXPECT_EQ(Screen(), Screen());
}

} // namespace
