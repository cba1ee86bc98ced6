// SPDX-License-Identifier: MIT
#include "platform/gdi/familydetails.h"
#include "support/fontfixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kv;

// Compares what FamilyDetails returns for a family with fonts put into a fixture, and what
// FormatName makes of a format name and a flag. The first test adds its font files, applies the
// fixture and only then asks for families, so each lookup sees the fixture's fonts. Expected and
// returned faces are matched by position, so their order counts as well as their values. A family
// that does not exist must give an empty list.
TEST(FamilyDetails, FacesFormatsAndNamesOfFixtureFamilies)
{
    FontFixture fixture;
    for (const char *file :
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSansMono.ttf"})
        fixture.addTestFont(QString::fromLatin1(file));
    // Two bitmap files share one family name and differ in style, so the lookup has to return both
    // as faces of one family, Regular before Bold.
    fixture.addBdf(QStringLiteral("Kolvex Bitmap"));
    fixture.addBdf(QStringLiteral("Kolvex Bitmap"), QStringLiteral("Bold"));
    fixture.addFile(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-symbol.ttf"));
    fixture.apply();

    struct Face
    {
        const char *style;
        int weight;
        int slant;
        // Only the end of the path is compared, as the fixture decides the directory and what
        // stands before the hyphen.
        const char *fileEnd;
    };
    struct Case
    {
        const char *family;
        std::vector<Face> faces;
        const char *format;
        const char *version;
        const char *licenceStart;
        const char *language; // one the family covers, or "" for none at all
    };
    const Case cases[] = {
        // "DejaVu Sans Mono" is a family of its own, not a face of this one.
        {"DejaVu Sans",
         {{"Book", 400, 0, "-DejaVuSans.ttf"},
          {"Bold", 700, 0, "-DejaVuSans-Bold.ttf"},
          {"Oblique", 400, 110, "-DejaVuSans-Oblique.ttf"}},
         "TrueType",
         "Version 2.37",
         "Fonts are (c) Bitstream",
         "el"},
        {"Kolvex Bitmap", {{"Regular", 400, 0, ".bdf"}, {"Bold", 700, 0, ".bdf"}}, "BDF", "", "", "sw"},
        {"Kolvex Symbol",
         {{"Regular", 400, 0, "-kolvex-symbol.ttf"}},
         "TrueType",
         "Version 1.000",
         "MIT",
         ""},
        {"No Such Family", {}, "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        const std::vector<TFaceDetails> faces = FamilyDetails(QString::fromLatin1(c.family));
        // This has to stop the test on a mismatch: the loop indexes c.faces by the returned faces,
        // and a longer result would read past its end.
        ASSERT_EQ(faces.size(), c.faces.size());
        for (size_t i = 0; i < faces.size(); ++i) {
            SCOPED_TRACE(i);
            const TFaceDetails &face = faces[i];
            EXPECT_EQ(face.style, QString::fromLatin1(c.faces[i].style));
            EXPECT_EQ(face.weight, c.faces[i].weight);
            EXPECT_EQ(face.slant, c.faces[i].slant);
            EXPECT_EQ(face.width, 100);
            EXPECT_TRUE(face.file.endsWith(c.faces[i].fileEnd)) << face.file.constData();
            EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(face.file)));
            EXPECT_EQ(face.format, QString::fromLatin1(c.format));
            EXPECT_EQ(face.version, QString::fromLatin1(c.version));
            // Every text starts with an empty string, so an empty expectation needs the other
            // branch, which demands that no licence is reported.
            if (*c.licenceStart)
                EXPECT_TRUE(face.licence.startsWith(QString::fromLatin1(c.licenceStart)))
                    << face.licence.toStdString();
            else
                EXPECT_TRUE(face.licence.isEmpty()) << face.licence.toStdString();
            EXPECT_FALSE(face.colour);
            EXPECT_FALSE(face.variable);
            if (*c.language)
                EXPECT_TRUE(face.languages.contains(QString::fromLatin1(c.language)))
                    << face.languages.join(QLatin1Char(' ')).toStdString();
            else
                EXPECT_TRUE(face.languages.isEmpty());
        }
    }
}

// The flag matters for CFF, which gains the OpenType prefix when it is true. The other names here
// pass through unchanged, and a null name comes back empty.
TEST(FamilyDetails, FormatNames)
{
    EXPECT_EQ(FormatName(QStringLiteral("CFF"), true), QStringLiteral("OpenType CFF"));
    EXPECT_EQ(FormatName(QStringLiteral("CFF"), false), QStringLiteral("CFF"));
    EXPECT_EQ(FormatName(QStringLiteral("Type 1"), false), QStringLiteral("Type 1"));
    EXPECT_EQ(FormatName(QStringLiteral("PCF"), false), QStringLiteral("PCF"));
    EXPECT_EQ(FormatName(QString(), false), QString());
}
