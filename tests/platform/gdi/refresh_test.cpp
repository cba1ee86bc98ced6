// SPDX-License-Identifier: MIT
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "support/fontfixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// fontconfig's default configuration from a file of the test, with a font
// folder of its own that the test changes.
class Refresh : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("fonts")));
        const QString conf = m_dir.path() + QStringLiteral("/fonts.conf");
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<fontconfig><dir>" + fonts().toUtf8() + "</dir><cachedir>" + m_dir.path().toUtf8() +
                   "/cache</cachedir></fontconfig>\n");
        file.close();
        m_oldConf = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", conf.toUtf8());
        ASSERT_TRUE(FcInitReinitialize());
    }
    void TearDown() override
    {
        qputenv("FONTCONFIG_FILE", m_oldConf);
        FcInitReinitialize();
    }
    QString fonts() const { return m_dir.path() + QStringLiteral("/fonts"); }

    QTemporaryDir m_dir;
    QByteArray m_oldConf;
};

std::unique_ptr<TFontHandle> fontOf(const QString &family)
{
    return CreateFont(-20, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 0, 0, family);
}

// Measures and draws with the font; a closed face would be read here.
int measure(std::unique_ptr<TFontHandle> font)
{
    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    canvas.selectFont(std::move(font));
    QRect rect(0, 0, 0, 0);
    DrawText(canvas, QStringLiteral("Abc"), rect, DT_CALCRECT | DT_NOCLIP);
    DrawText(canvas, QStringLiteral("Abc"), rect, DT_NOCLIP);
    return rect.width();
}

} // namespace

TEST_F(Refresh, OnlyAChangedFolderRenewsTheCatalogueAndClosesGoneFaces)
{
    const QString first = fonts() + QStringLiteral("/DejaVuSans.ttf");
    ASSERT_TRUE(QFile::copy(FontFixture::testFontPath(QStringLiteral("DejaVuSans.ttf")), first));
    ASSERT_TRUE(FcInitReinitialize());
    EXPECT_FALSE(TFaceCatalogue::bringUpToDate()); // nothing changed since the scan
    auto before = TFaceCatalogue::current();
    ASSERT_EQ(before->families().size(), 1u);
    EXPECT_GT(measure(fontOf(QStringLiteral("DejaVu Sans"))), 0);

    // A font in use when its file goes stays safe to use; its face is closed.
    auto inUse = fontOf(QStringLiteral("DejaVu Sans"));
    const TFaceHandle face = inUse->mapped().face;
    ASSERT_TRUE(face);
    ASSERT_FALSE(face.isStale());
    ASSERT_TRUE(QFile::copy(FontFixture::testFontPath(QStringLiteral("LiberationSans-Regular.ttf")),
                            fonts() + QStringLiteral("/LiberationSans-Regular.ttf")));
    ASSERT_TRUE(QFile::remove(first));
    before.reset();
    EXPECT_TRUE(TFaceCatalogue::bringUpToDate());
    const auto after = TFaceCatalogue::current();
    ASSERT_EQ(after->families().size(), 1u);
    EXPECT_EQ(after->families()[0].name, QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(face.isStale());
    measure(std::move(inUse)); // draws nothing, and does not crash
    EXPECT_EQ(TFaceRegistry::instance().forget(TForget::ChangedFiles), 0); // closed already, by the refresh
    EXPECT_GT(measure(fontOf(QStringLiteral("Liberation Sans"))), 0);
    EXPECT_FALSE(TFaceCatalogue::bringUpToDate());
}
