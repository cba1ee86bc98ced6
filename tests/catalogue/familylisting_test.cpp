// SPDX-License-Identifier: MIT
// The sample filter's answers kept across refills: the list a refill keeps
// is the one a listing that never asked before keeps, and a family is asked
// again only when what decides its answer changed.
#include "catalogue/familylisting.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/fontenum.h"
#include "support/fontfixture.h"
#include "support/rewrittenfile.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks by counting that a listing reuses its coverage answers between refills. Each case builds
// its own fonts, fills a listing and applies the sample filter, then changes one thing and does
// both again. The result is compared with that of a second listing filled only after the change,
// while the running total of coverage checks shows whether families were asked again.
const QString kLatin = QStringLiteral("Dies ist ein Beispiel !");
const QString kGreek = QStringLiteral("Ελληνικά γράμματα");

// An unreadable font file fails the test but does not stop it; the caller then gets empty bytes.
QByteArray fixtureFont(const QString &name)
{
    QFile file(FontFixture::testFontPath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// An enumeration into the listing, as a refill of the list runs it.
int fill(TFamilyListing &listing)
{
    // Begin comes before the first Add and End after the last, so each call is one complete refill
    // against the catalogue current at that moment.
    listing.Begin(TFaceCatalogue::current());
    int families = 0;
    EnumFontFamilies(QString(), [&](const TEnumLogFont &logFont, int fontType) {
        listing.Add(logFont.FaceName, (fontType & TRUETYPE_FONTTYPE) ? 1 : 0, logFont.FamilyIndex);
        ++families;
        // A non-zero result keeps the enumeration going; zero would end it after the first family.
        return 1;
    });
    listing.End();
    return families;
}

// Joins the names in list order, so comparing two results notices a different order as well as a
// missing family. Keep is where the coverage checks are counted.
std::string kept(TFamilyListing &listing, const GridSample &sample)
{
    TFamilyListing::Criteria criteria;
    criteria.sampleFilter = sample;
    QStringList names;
    for (const TFontList::Entry &entry : listing.Keep(criteria))
        names << entry.name;
    return names.join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(FamilyListing, KeptAnswersGiveTheListOfAFreshCheckAndOnlyAChangeAsksAgain)
{
    struct Case
    {
        const char *what;
        // Changes the sample or the fonts between the two uses.
        std::function<void(GridSample &, const QByteArray &changingFile)> change;
        // Separate from listChanges because a family may be asked again and give the same answer,
        // as with weight 700.
        bool asksAgain;
        bool listChanges;
    };
    const Case cases[] = {
        {"the same use twice", [](GridSample &, const QByteArray &) {}, false, false},
        {"a changed sample text", [](GridSample &s, const QByteArray &) { s.text = kGreek; }, true, true},
        {"a changed font value", [](GridSample &s, const QByteArray &) { s.font.weight = 700; }, true, false},
        {"a font file changed",
         [](GridSample &, const QByteArray &path) {
             // Taken before the rewrite, so the later comparison shows that forgetting the one
             // changed file moved the generation on.
             const quint64 generation = TFaceRegistry::instance().generation();
             RewriteFile(path, fixtureFont(QStringLiteral("kolvex-bitmap.bdf")));
             EXPECT_EQ(TFaceRegistry::instance().forget(TForget::ChangedFiles), 1);
             EXPECT_GT(TFaceRegistry::instance().generation(), generation);
         },
         true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FontFixture fixture;
        const QByteArray changing = (fixture.directory() + QStringLiteral("/changing.ttf")).toLocal8Bit();
        // Supplies the fourth family: the two DejaVu Sans files below share one, so the four added
        // files give only three.
        RewriteFile(changing, fixtureFont(QStringLiteral("LiberationMono-Regular.ttf")));
        for (const char *file :
             {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "LiberationSerif-Regular.ttf", "kolvex-bitmap.bdf"})
            fixture.addTestFont(QString::fromLatin1(file));
        fixture.apply();

        GridSample sample;
        sample.font.height = -20;
        sample.font.weight = 400;
        // The text case starts from Latin so that its switch to Greek is a real change. The label
        // is compared by content, so renaming it in the table means renaming it here.
        sample.text = c.what == std::string("a changed sample text") ? kLatin : kGreek;
        TFamilyListing listing;
        const int families = fill(listing);
        ASSERT_EQ(families, 4);
        const std::string before = kept(listing, sample);
        ASSERT_EQ(listing.CoverageChecks(), families) << "the first use asks every family";

        c.change(sample, changing);
        fill(listing); // the refill the filter's use brings
        const std::string after = kept(listing, sample);
        TFamilyListing fresh;
        fill(fresh);
        EXPECT_EQ(after, kept(fresh, sample)) << "kept answers, a fresh check";
        EXPECT_EQ(after != before, c.listChanges) << before << " / " << after;
        // The count is a running total: with four families it stays at 4 when answers are reused
        // and reaches 8 when all are asked again.
        EXPECT_EQ(listing.CoverageChecks(), c.asksAgain ? 2 * families : families);

        // A further use with nothing changed asks no family again.
        const int checks = listing.CoverageChecks();
        fill(listing);
        EXPECT_EQ(kept(listing, sample), after);
        EXPECT_EQ(listing.CoverageChecks(), checks);
    }
}
