// SPDX-License-Identifier: MIT
// The face registry: one owner for the faces and what derives from them,
// handles that turn stale instead of dangling, and one generation that
// every cache of derived things follows.
#include "platform/gdi/canvas.h"
#include "platform/gdi/drawtext.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/fontmapper.h"
#include "platform/gdi/textlayout.h"
#include "support/fontfixture.h"
#include "support/rewrittenfile.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kv;

namespace {

const QString kSample = QStringLiteral("Dies ist ein Beispiel-Text!");

std::unique_ptr<TFontHandle> font(const QString &name)
{
    TLogFont lf;
    lf.height = -20;
    lf.faceName = name;
    return CreateFontIndirect(lf);
}

QByteArray fixtureFont(const char *name)
{
    QFile file(FontFixture::testFontPath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The width the canvas's selected font measures for the sample, and the
// dark pixels it draws of it.
struct Drawn
{
    int width = 0;
    int ink = 0;
};

Drawn drawSample(TCanvas &canvas)
{
    QRect measured(0, 0, 0, 0);
    DrawText(canvas, kSample, measured, DT_CALCRECT);
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    canvas.setPainter(&painter);
    QRect at(10, 10, 0, 0);
    DrawText(canvas, kSample, at, DT_NOCLIP);
    canvas.setPainter(nullptr);
    painter.end();
    Drawn out{measured.width(), 0};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            out.ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return out;
}

Drawn drawSample(std::unique_ptr<TFontHandle> f)
{
    TCanvas canvas;
    canvas.selectFont(std::move(f));
    return drawSample(canvas);
}

} // namespace

// A face whose file changes is freed when the registry forgets changed
// files, however often that happens: the registry holds no more faces than
// before, every handle to the old face turns stale (also once its place
// holds the face opened afresh), a font that still holds it measures and
// draws nothing without touching freed memory, and the catalogue's entry
// opens the new file under a new handle.
TEST(FaceRegistry, AForgottenFaceIsFreedAndEveryHandleToItTurnsStale)
{
    FontFixture fixture;
    const QByteArray path = (fixture.directory() + QStringLiteral("/changing.ttf")).toLocal8Bit();
    RewriteFile(path, fixtureFont("DejaVuSans.ttf"));
    fixture.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
    fixture.apply();
    TFaceRegistry &registry = TFaceRegistry::instance();
    const QString family = QStringLiteral("DejaVu Sans");

    // A font held across the changes, as a surface holds its sample font.
    TCanvas held;
    held.selectFont(font(family));
    TFaceHandle face = held.sampleFont()->mapped().face;
    ASSERT_TRUE(face);
    EXPECT_EQ(font(family)->mapped().face, face) << "the same unchanged file gives the same handle";
    ASSERT_GT(drawSample(held).ink, 0);
    EXPECT_EQ(registry.forget(TForget::ChangedFiles), 0);
    EXPECT_FALSE(face.isStale());
    const int faces = registry.faceCount();

    const char *const versions[] = {"LiberationMono-Regular.ttf", "DejaVuSans.ttf",
                                    "LiberationSans-Regular.ttf", "DejaVuSans.ttf"};
    std::vector<TFaceHandle> forgotten;
    for (const char *version : versions) {
        SCOPED_TRACE(version);
        RewriteFile(path, fixtureFont(version));
        const quint64 generation = registry.generation();
        EXPECT_EQ(registry.forget(TForget::ChangedFiles), 1);
        EXPECT_GT(registry.generation(), generation);
        forgotten.push_back(face);
        EXPECT_TRUE(face.isStale());
        EXPECT_EQ(face.get(), nullptr);
        EXPECT_FALSE(face->isValid());

        // The entry opens the new file; the old handles stay stale.
        const auto fresh = font(family);
        const TFaceHandle now = fresh->mapped().face;
        ASSERT_TRUE(now);
        for (const TFaceHandle &old : forgotten) {
            EXPECT_NE(old, now);
            EXPECT_TRUE(old.isStale());
        }
        EXPECT_GT(drawSample(font(family)).ink, 0);
        EXPECT_EQ(registry.faceCount(), faces) << "forgotten faces are freed, not kept";

        const Drawn stale = drawSample(held);
        EXPECT_EQ(stale.ink, 0);
        EXPECT_EQ(stale.width, 0);
        face = now;
        held.selectFont(font(family));
    }

    // A file that is gone: the entry draws nothing, the other families draw on.
    ASSERT_EQ(::unlink(path.constData()), 0);
    EXPECT_EQ(registry.forget(TForget::ChangedFiles), 1);
    EXPECT_TRUE(face.isStale());
    EXPECT_EQ(drawSample(held).ink, 0);
    EXPECT_EQ(drawSample(font(family)).ink, 0);
    EXPECT_GT(drawSample(font(QStringLiteral("Liberation Serif"))).ink, 0);
}

// What derives from faces (the shaped lines' metrics, the rendered glyphs)
// is kept while the registry's generation stands and dropped when it moves:
// when faces are forgotten and when the catalogue is listed afresh, which a
// new fontconfig configuration brings about.
TEST(FaceRegistry, EveryCacheOfWhatDerivesFromFacesHoldsForItsGenerationOnly)
{
    FontFixture fixture;
    fixture.addTestFont(QStringLiteral("DejaVuSans.ttf"));
    fixture.apply();
    TFaceRegistry &registry = TFaceRegistry::instance();
    const auto filled = [&registry] {
        return std::make_pair(registry.glyphCache().bytes() > 0, registry.shapedLines().size() > 0);
    };
    const Drawn first = drawSample(font(QStringLiteral("DejaVu Sans")));
    ASSERT_GT(first.ink, 0);
    ASSERT_EQ(filled(), std::make_pair(true, true));
    const qint64 glyphBytes = registry.glyphCache().bytes();

    // Nothing changed: nothing is dropped, and the generation stands.
    const quint64 generation = TFaceCatalogue::generation();
    EXPECT_EQ(registry.forget(TForget::ChangedFiles), 0);
    EXPECT_EQ(TFaceCatalogue::generation(), generation);
    EXPECT_EQ(registry.glyphCache().bytes(), glyphBytes);
    EXPECT_EQ(filled(), std::make_pair(true, true));

    // A refilled catalogue drops both; drawing again fills them alike.
    EXPECT_EQ(registry.forget(TForget::CatalogueRefilled), 0);
    EXPECT_GT(registry.generation(), generation);
    EXPECT_EQ(filled(), std::make_pair(false, false));
    const Drawn again = drawSample(font(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(again.ink, first.ink);
    EXPECT_EQ(again.width, first.width);
    EXPECT_EQ(registry.glyphCache().bytes(), glyphBytes);

    // Another configuration: the catalogue is listed afresh, the generation
    // moves with it.
    const quint64 beforeOther = TFaceCatalogue::generation();
    {
        FontFixture other;
        other.addTestFont(QStringLiteral("LiberationSerif-Regular.ttf"));
        other.apply();
        EXPECT_GT(TFaceCatalogue::generation(), beforeOther);
        EXPECT_EQ(filled(), std::make_pair(false, false));
    }
}

// While the user pauses, all but the faces used last let go of their
// loaded state, and those load it again when drawn, drawing as before.
TEST(FaceRegistry, AllButTheFacesUsedLastLetGoWhenAskedAndLoadAgain)
{
    FontFixture fixture;
    const QStringList families = fixture.addSynthFamilies(40);
    fixture.apply();
    TFaceRegistry &registry = TFaceRegistry::instance();
    registry.letGoOfAllBut(0);
    std::vector<Drawn> before;
    std::vector<TFaceHandle> faces;
    for (const QString &family : families) {
        before.push_back(drawSample(font(family)));
        faces.push_back(font(family)->mapped().face);
        ASSERT_GT(before.back().ink, 0) << family.toStdString();
    }
    EXPECT_EQ(registry.loadedFaceCount(), int(families.size()));

    EXPECT_EQ(registry.letGoOfAllBut(10), int(families.size()) - 10);
    EXPECT_EQ(registry.loadedFaceCount(), 10);
    for (size_t i = 0; i < faces.size(); ++i)
        EXPECT_EQ(faces[i]->isLoaded(), i >= faces.size() - 10) << i;
    // Drawn again, each as before.
    for (size_t i = 0; i < faces.size(); ++i) {
        const Drawn again = drawSample(font(families[qsizetype(i)]));
        EXPECT_EQ(again.width, before[i].width) << i;
        EXPECT_EQ(again.ink, before[i].ink) << i;
    }
    // Asked to keep none (or fewer), all let go.
    const int loaded = registry.loadedFaceCount();
    EXPECT_EQ(registry.letGoOfAllBut(-5), loaded);
    EXPECT_EQ(registry.loadedFaceCount(), 0);
}
