// SPDX-License-Identifier: MIT
#include "catalogue/ownscript.h"

#include "catalogue/languagenames.h"
#include "platform/gdi/coverage.h"
#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/familykinds.h"
#include "platform/gdi/fontclass.h"
#include "platform/gdi/fontfile.h"

#include <QCoreApplication>

namespace kv {

namespace {

// Scripts first whose fonts seldom cover another one; within a script the
// language whose sample shows most of its letters.
constexpr TLanguageSample kSamples[] = {
    {"hy", "Բարեւ աշխարհ"},
    {"ka", "გამარჯობა, მსოფლიო"},
    {"el", "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία"},
    {"ru", "Съешь же ещё этих мягких французских булок"},
    {"uk", "Чуєш їх, доцю, га? Кумедна ж ти, прощайся без ґольфів!"},
    {"bg", "Ах, чудна българска земьо, полюшвай цъфтящи жита"},
    {"sr", "Ајшо, лепото и чежњо, за љубав срца мога дођи у Хаџиће на кафу"},
    {"mn-mn", "Монгол хэл"},
    {"he", "דג סקרן שט בים מאוכזב ולפתע מצא חברה"},
    {"yi", "ייִדיש"},
    {"ar", "نص حكيم له سر قاطع وذو شأن عظيم"},
    {"fa", "سلام دنیا"},
    {"ur", "اردو"},
    {"syr", "ܠܫܢܐ ܣܘܪܝܝܐ"},
    {"dv", "ދިވެހިބަސް"},
    {"hi", "नमस्ते दुनिया"},
    {"mr", "मराठी भाषा"},
    {"ne", "नेपाली भाषा"},
    {"sa", "संस्कृतम्"},
    {"bn", "বাংলা ভাষা"},
    {"as", "অসমীয়া ভাষা"},
    {"pa", "ਪੰਜਾਬੀ ਭਾਸ਼ਾ"},
    {"gu", "ગુજરાતી ભાષા"},
    {"or", "ଓଡ଼ିଆ ଭାଷା"},
    {"ta", "வணக்கம் உலகம்"},
    {"te", "తెలుగు భాష"},
    {"kn", "ಕನ್ನಡ ಭಾಷೆ"},
    {"ml", "മലയാളം ഭാഷ"},
    {"si", "සිංහල භාෂාව"},
    {"th", "สวัสดีชาวโลก"},
    {"lo", "ພາສາລາວ"},
    {"km", "ភាសាខ្មែរ"},
    {"my", "မြန်မာဘာသာ"},
    {"bo", "བོད་ཡིག"},
    {"am", "ሰላም ዓለም"},
    {"ti-er", "ትግርኛ"},
    {"ja", "いろはにほへと ちりぬるを"},
    {"zh-cn", "你好，世界"},
    {"zh-tw", "你好，世界"},
    {"zh-hk", "你好，世界"},
    {"ko", "다람쥐 헌 쳇바퀴에 타고파"},
    {"iu", "ᐃᓄᒃᑎᑐᑦ"},
    {"chr", "ᏣᎳᎩ ᎦᏬᏂᎯᏍᏗ"},
    {"nqo", "ߒߞߏ"},
    {"ber-ma", "ⵜⴰⵎⴰⵣⵉⵖⵜ"},
    {"sat", "ᱥᱟᱱᱛᱟᱲᱤ"},
    {"ii", "ꆈꌠꁱꂷ"},
    {"mn-cn", "ᠮᠣᠩᠭᠣᠯ ᠬᠡᠯᠡ"},
    {"und-zmth", "∀ ∃ ∈ ∑ ∏ √ ∞ ≤ ≥ ≠"},
    {"und-zsye", "😀 🌍 🎉 🍀"},
};

// Spaces do not count, so a face without a space glyph can still pass. An empty or all-space text
// fails, which sends find on to its next source.
bool draws(const TFaceHandle &face, const QString &text)
{
    QString drawn = text;
    drawn.remove(QLatin1Char(' '));
    return !drawn.isEmpty() && face && face->drawsEveryCharacter(drawn);
}

QString translated(const char *text)
{
    return QCoreApplication::translate("kv::TOwnScript", text);
}

} // namespace

std::span<const TLanguageSample> LanguageSamples()
{
    return kSamples;
}

// Answers from a cache with one entry per family; find does the work only when the face or the
// sample text has changed.
std::optional<TOwnSample> TOwnScript::SampleFor(const TFontList::Entry &entry,
                                                const std::shared_ptr<const TFaceCatalogue> &catalogue,
                                                const TFaceHandle &face, const QString &sampleText) const
{
    // The family's own sample needs what the catalogue knows of it.
    if (!catalogue || entry.family < 0 || size_t(entry.family) >= catalogue->families().size() || !face)
        return std::nullopt;
    // Family indices mean something only within one catalogue, so another catalogue or a new face
    // generation empties the cache. The stored pointer is only compared, never followed.
    if (m_knownFor != catalogue.get() || m_knownFaces != TFaceCatalogue::generation()) {
        m_known.clear();
        m_knownFor = catalogue.get();
        m_knownFaces = TFaceCatalogue::generation();
    }
    Known &known = m_known[entry.family];
    // A null text marks an entry just created by operator[]. The comparison alone would not tell,
    // since a null QString equals an empty one.
    if (known.sampleText == sampleText && known.face == face && !known.sampleText.isNull())
        return known.sample;
    // A null text is not stored as null, or the entry would look new on every call.
    known.sampleText = sampleText.isNull() ? QStringLiteral("") : sampleText;
    known.face = face;
    // An empty result is kept too, so a family that needs no sample, or has none, is not searched
    // again.
    known.sample =
        FaceLacksEveryLetterOf(face, sampleText) ? find(entry.family, *catalogue, face) : std::nullopt;
    return known.sample;
}

// Candidates come from the family's representative face, but each is tested against the face
// passed in, which may be another one.
std::optional<TOwnSample> TOwnScript::find(int family, const TFaceCatalogue &catalogue,
                                           const TFaceHandle &face) const
{
    const int faceIndex = TFamilyKinds::representativeFace(catalogue, family);
    if (faceIndex < 0)
        return std::nullopt;
    const TFaceInfo &info = catalogue.faces()[size_t(faceIndex)];
    // What the font's maker chose to show it with.
    if (const auto file = TFontFile::open(info.file)) {
        // simplified turns line breaks and tabs into single spaces; draws would otherwise count
        // them as characters the face must have.
        const QString own = ReadSampleText(*file, info.index).simplified();
        if (draws(face, own))
            return TOwnSample{own, translated(QT_TRANSLATE_NOOP("kv::TOwnScript", "Mustertext der Schrift"))};
    }
    // A language it covers.
    const QStringList languages = catalogue.familyLanguages(family);
    // The order of kSamples decides, not that of the family's languages: a family covering "ru"
    // and "el" gets the Greek sample if the face draws it.
    for (const TLanguageSample &sample : kSamples) {
        const QString tag = QString::fromLatin1(sample.tag);
        if (!languages.contains(tag))
            continue;
        const QString text = QString::fromUtf8(sample.text);
        if (draws(face, text))
            return TOwnSample{text, LanguageName(tag)};
    }
    // Its own characters, those it draws.
    QString run;
    // Asks for 4 * 12 = 48 characters, so that enough remain when some cannot be drawn. UCS-4
    // keeps characters beyond the BMP whole.
    for (const char32_t c : catalogue.faceCharacters(faceIndex, 4 * kOwnCharacters).toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (draws(face, one))
            run += one;
        // Counts characters, not UTF-16 units: twelve emoji beyond the BMP have a size() of 24 in
        // a QString.
        if (run.toUcs4().size() >= kOwnCharacters)
            break;
    }
    if (run.isEmpty())
        return std::nullopt;
    return TOwnSample{run, translated(QT_TRANSLATE_NOOP("kv::TOwnScript", "Zeichen der Schrift"))};
}

} // namespace kv
