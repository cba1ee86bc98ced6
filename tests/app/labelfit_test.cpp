// SPDX-License-Identifier: MIT
// The captions of the four number fields end before their fields in every
// language and at every scale, and stand where the layout put them at a
// scale of 1 in German. Each case is the window shown by a probe of its own
// (labelfit_probe.cpp), since the scale is fixed when a program starts.
#include "support/fontfixture.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Caption
{
    int x = 0, y = 0, width = 0, text = 0, field = 0;
};

// The captions as the probe found them, by name.
QMap<QString, Caption> probe(const QString &language, const char *scale,
                             const QString &fontConfig = QString())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
    if (!fontConfig.isEmpty())
        env.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
    process.setProcessEnvironment(env);
    process.start(QString::fromLocal8Bit(qgetenv("KV_BINARY_DIR")) +
                      QStringLiteral("/tests/app/kv_app_labelfit_probe"),
                  language.isEmpty() ? QStringList() : QStringList{language});
    EXPECT_TRUE(process.waitForFinished(90000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QMap<QString, Caption> captions;
    static const QRegularExpression line(
        QStringLiteral("^(\\w+) x=(-?\\d+) y=(-?\\d+) w=(\\d+) h=\\d+ text=(\\d+) field=(\\d+)"));
    for (const QString &l : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l);
        if (m.hasMatch())
            captions.insert(m.captured(1),
                            Caption{m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
                                    m.captured(5).toInt(), m.captured(6).toInt()});
    }
    return captions;
}

// The layout's places, and the right edge of the control left of each.
const struct
{
    const char *name;
    int x, y;
    int leftNeighbour;
} kDesign[] = {
    {"Label1", 168, 56, 153}, // Höhe, right of the sample box
    {"Label2", 280, 56, 265}, // Winkel, right of the height field
    {"Label3", 336, 16, 326}, // Fett, right of the strike-out button
    {"Label4", 408, 56, 393}, // Orient., right of the angle field
};

void expectFits(const QMap<QString, Caption> &captions, bool atDesignPlaces)
{
    ASSERT_EQ(captions.size(), 4);
    for (const auto &d : kDesign) {
        SCOPED_TRACE(d.name);
        const Caption c = captions.value(QString::fromLatin1(d.name));
        // The whole text in the label, and the label before its field.
        EXPECT_GE(c.width, c.text);
        EXPECT_LE(c.x + c.width, c.field) << "x " << c.x << " width " << c.width;
        // Never over the control on its left, never lower or higher.
        EXPECT_GT(c.x, d.leftNeighbour);
        EXPECT_EQ(c.y, d.y);
        // Moved only as far as its text needs.
        EXPECT_EQ(c.x, std::min(d.x, c.field - c.width));
        if (atDesignPlaces) {
            EXPECT_EQ(c.x, d.x);
        }
    }
}

} // namespace

TEST(LabelFit, GermanAtOneStaysWhereTheLayoutPutsIt)
{
    expectFits(probe(QString(), "1"), true);
}

TEST(LabelFit, EnglishCaptionsEndBeforeTheirFields)
{
    const QMap<QString, Caption> captions = probe(QStringLiteral("en"), "1");
    expectFits(captions, false);
    // "Height :" is wider than the room the layout gave "Höhe :".
    EXPECT_LT(captions.value(QStringLiteral("Label1")).x, 168);
}

TEST(LabelFit, AtAScaleOfTwoInBothLanguagesTheCaptionsFit)
{
    expectFits(probe(QString(), "2"), false);
    expectFits(probe(QStringLiteral("en"), "2"), false);
}

TEST(LabelFit, AWiderInterfaceFontStillFits)
{
    // Without the metric twin of the design font, a wider serif takes its
    // place, as on a desktop without it.
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSerif.ttf"));
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    const QString config = fixture.writeConfigFile(false);
    const QMap<QString, Caption> german = probe(QString(), "1", config);
    expectFits(german, false);
    // The wider font needs the room on the left.
    EXPECT_LT(german.value(QStringLiteral("Label2")).x, 280);
    expectFits(probe(QStringLiteral("en"), "2", config), false);
}
