// SPDX-License-Identifier: MIT
#include "platform/gdi/fontmapper.h"

#include "platform/gdi/face.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/faceregistry.h"
#include "platform/gdi/variations.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <tuple>

namespace kv {

// How the font mapper reads the fourteen values.
//
// Face name: looked up in the catalogue exactly, then without regard to
// case (the first family in catalogue order wins). A family that exists is
// used as it is, with its own faces only; characters it lacks show as its
// own missing-glyph sign. A name that is not a family goes through the
// aliases of the fontconfig configuration (metric-compatible substitutes
// such as "Arial" for Liberation Sans), up to the first generic name; if
// none of them exists either, pitch and family pick the substitute.
// Only two requests replace a family that exists: "TrueType only" output
// precision, and a character set the family has no characters for.
//
// Pitch and family (the substitute for an unknown name): FIXED_PITCH or
// FF_MODERN take the configuration's "monospace" families, FF_ROMAN
// "serif", FF_SWISS and FF_DONTCARE "sans-serif", FF_SCRIPT "cursive",
// FF_DECORATIVE "fantasy"; VARIABLE_PITCH skips monospaced families. When
// the configuration names none that exists, the first monospaced family of
// the catalogue (for fixed pitch), then the "sans-serif" families, then the
// first family of the catalogue.
//
// Height: negative asks for an em of that many pixels; positive for a cell
// (ascent plus descent) of that height, ascent and descent being the OS/2
// table's Windows metrics, hhea's when those are 0; 0 acts as a cell of 16
// pixels. Bitmap faces scale by the whole multiple of their strike that
// comes closest (never below 1). The line height is ascent plus descent,
// each rounded up to whole pixels, so that the ink of the cell stays in
// the line (a cell asked for by its height may be one pixel higher).
//
// Width: 0 keeps the face's proportions; any other value stretches outline
// faces so that the average character width (OS/2) becomes that many
// pixels. Bitmap faces ignore it.
//
// Weight: 1 to 1000 picks the family's face of the nearest weight (ties go
// to the heavier face above 500, the lighter otherwise); 0 means 400;
// beyond 1000 acts as 1000, negatives as 0. When a request of 600 or more
// ends on a face below 600 (the family has no heavier face, or none in the
// slant asked for), the face is emboldened: each glyph widened by 1/24 em
// (one pixel of the strike for bitmap faces) and its advance with it.
//
// Italic: picks an italic face, else an oblique one, else slants the
// upright face by 1/5 of the height. Not italic prefers upright faces.
// Among equals, the normal width and the named instances of a variable font
// are preferred.
//
// Variable fonts: the face picked (a named instance, or the whole font) is
// drawn as the instance the logical font asks for, from the named
// instance's coordinates on (see InstanceFor): the weight sets the wght
// axis, clamped to it, italic sets ital (else slnt), and the em sets opsz.
// Nothing is synthesised that an axis reaches: bold only where wght ends
// below 600, the slant only without an ital or slnt axis.
//
// Copies of one face (see AreCopies: a face installed in two formats or
// versions) count as one face: the copy in the format the output precision
// asks for, then the one that shapes fully (OpenType and TrueType before
// Type 1, whose text loses kerning, ligatures and marks), then the newer
// version, then a variable font's copy before a static one (it follows the
// weight, italic and size on its axes), then a named instance before the
// whole variable font, then the one listed first. Fontconfig reports some formats' weights and widths a
// little differently (a Type 1 "Narrow" as normal width), so copies are
// found by their style name, not by those numbers alone.
//
// Underline and strike-out: drawn at the face's own position and thickness
// (post table and OS/2 table; bitmap faces one pixel thick, the underline
// on the row below the baseline).
//
// Escapement turns the whole text about its start point; orientation turns
// each glyph about its own origin on the turned baseline, relative to that
// baseline, so 0 keeps the glyphs on the baseline and any other value
// tilts them. Measuring is not affected by either.
//
// Character set: SYMBOL_CHARSET needs a symbol-encoded face,
// SHIFTJIS_CHARSET Japanese, HANGEUL_CHARSET Korean, CHINESEBIG5_CHARSET
// traditional Chinese (fontconfig's language coverage). A family without
// them is replaced by the closest family that has them: one of the same
// kind (monospaced, serif, sans), else by pitch and family as above; when
// no family has them, the family stays. ANSI, DEFAULT and OEM take any
// family.
//
// Output precision: OUT_TT_ONLY_PRECIS takes TrueType faces only; a family
// without one is replaced by the closest TrueType family (as for the
// character set). OUT_TT_PRECIS prefers a family's TrueType faces, and
// OUT_RASTER_PRECIS its bitmap faces, to its other faces. Everything else,
// the default included, prefers a family's outline faces to its bitmap
// faces. The remaining values act as the default.
//
// Clip precision is carried in the font and has no visible effect.
//
// Quality: DRAFT_QUALITY draws hinted monochrome glyphs, the others follow
// the face's fontconfig rendering settings (antialiasing, hinting, hint
// style, sub-pixel order and filter), as the rest of the desktop does.
// Bitmap faces are never antialiased.

namespace {

int clampWeight(int weight)
{
    if (weight > 1000)
        return 1000;
    return weight <= 0 ? FW_NORMAL : weight;
}

// What a face must have for the character set.
bool faceHasCharSet(const TFaceInfo &face, int charSet)
{
    switch (charSet) {
    case SYMBOL_CHARSET:
        return face.symbol;
    case SHIFTJIS_CHARSET:
        return face.hasJapanese;
    case HANGEUL_CHARSET:
        return face.hasKorean;
    case CHINESEBIG5_CHARSET:
        return face.hasTraditionalChinese;
    default:
        return true;
    }
}

bool charSetMatters(int charSet)
{
    return charSet == SYMBOL_CHARSET || charSet == SHIFTJIS_CHARSET || charSet == HANGEUL_CHARSET ||
           charSet == CHINESEBIG5_CHARSET;
}

// How the output precision ranks a face's format, best first.
int formatRank(const TFaceInfo &face, int outPrecision)
{
    switch (outPrecision) {
    case OUT_RASTER_PRECIS:
        return face.scalable ? 1 : 0;
    case OUT_TT_PRECIS:
    case OUT_TT_ONLY_PRECIS:
        return face.trueType ? 0 : (face.scalable ? 1 : 2);
    default:
        return face.scalable ? 0 : 1;
    }
}

class Mapper
{
public:
    Mapper(const TFaceCatalogue &catalogue, const TLogFont &lf)
        : m_cat(catalogue), m_lf(lf), m_ttOnly(lf.outPrecision == OUT_TT_ONLY_PRECIS)
    {
    }

    int family() const
    {
        int found = m_cat.findExact(m_lf.faceName);
        if (found < 0)
            found = m_cat.findCaseless(m_lf.faceName);
        if (found < 0 && !m_lf.faceName.isEmpty())
            found = m_cat.aliasFamily(m_lf.faceName);
        if (found < 0) {
            // Unknown name: the substitute must meet every requirement, if
            // some family can.
            found = substitute(QString(), [&](int f) { return meetsTrueType(f) && meetsCharSet(f); });
            if (found < 0)
                found = substitute(QString(), [&](int f) { return meetsTrueType(f); });
            if (found < 0)
                found = substitute(QString(), [](int) { return true; });
            return found;
        }
        if (!meetsTrueType(found)) {
            const int other =
                substitute(kindOf(found), [&](int f) { return meetsTrueType(f) && meetsCharSet(f); });
            const int replacement =
                other >= 0 ? other : substitute(kindOf(found), [&](int f) { return meetsTrueType(f); });
            if (replacement >= 0)
                found = replacement;
        }
        if (!meetsCharSet(found)) {
            const int replacement =
                substitute(kindOf(found), [&](int f) { return meetsTrueType(f) && meetsCharSet(f); });
            if (replacement >= 0)
                found = replacement;
        }
        return found;
    }

    int face(int familyIndex, int weight, int wantedPixels) const
    {
        const TFamilyInfo &family = m_cat.families()[size_t(familyIndex)];
        const bool hasTrueType = family.hasTrueTypeFace;
        const auto skipped = [&](const TFaceInfo &face) { return m_ttOnly && hasTrueType && !face.trueType; };
        using Score = std::tuple<int, int, int, int, int, int, int, qint64, int>;
        Score best{};
        int bestFace = -1;
        for (int faceIndex : family.faces) {
            const TFaceInfo &face = m_cat.faces()[size_t(faceIndex)];
            if (skipped(face))
                continue;
            // Of the copies of one face, only the one drawn takes part.
            bool drawnCopy = true;
            for (int other : family.faces) {
                const TFaceInfo &copy = m_cat.faces()[size_t(other)];
                if (other != faceIndex && !skipped(copy) && AreCopies(face, copy) &&
                    !CompareCopies(face, faceIndex, copy, other, m_lf.outPrecision).firstDrawn) {
                    drawnCopy = false;
                    break;
                }
            }
            if (!drawnCopy)
                continue;
            const int charSetRank = faceHasCharSet(face, m_lf.charSet) ? 0 : 1;
            int slantRank = 0;
            if (m_lf.italic)
                slantRank = face.slant >= 100 && face.slant < 110 ? 0 : (face.slant > 0 ? 1 : 2);
            else
                slantRank = face.slant == 0 ? 0 : 1;
            const int widthRank = std::abs(face.width - 100);
            const int distance = std::abs(face.weight - weight);
            const bool heavier = face.weight > weight;
            const int weightRank = distance * 2 + ((weight > 500) == heavier ? 0 : 1);
            int sizeRank = 0;
            if (!face.scalable) {
                // Faces of other strikes: how close the nearest multiple comes.
                const double strike = face.pixelSize > 0 ? face.pixelSize : 13;
                const double k = std::max(1.0, std::round(wantedPixels / strike));
                sizeRank = int(std::abs(k * strike - wantedPixels) * 16);
            }
            // Faces alike in everything asked for, as copies are: the one
            // that shapes fully, then the newer one.
            const Score score{formatRank(face, m_lf.outPrecision),
                              charSetRank,
                              slantRank,
                              widthRank,
                              weightRank,
                              sizeRank,
                              ShapingRank(face),
                              -face.fontVersion,
                              face.variable ? 1 : 0};
            if (bestFace < 0 || score < best) {
                best = score;
                bestFace = faceIndex;
            }
        }
        if (bestFace < 0 && !family.faces.empty())
            bestFace = family.faces.front();
        return bestFace;
    }

private:
    bool meetsTrueType(int f) const { return !m_ttOnly || m_cat.families()[size_t(f)].hasTrueTypeFace; }

    bool meetsCharSet(int f) const
    {
        if (!charSetMatters(m_lf.charSet))
            return true;
        for (int face : m_cat.families()[size_t(f)].faces) {
            if (faceHasCharSet(m_cat.faces()[size_t(face)], m_lf.charSet))
                return true;
        }
        return false;
    }

    // The generic kind of an existing family, for finding the closest other.
    QString kindOf(int f) const
    {
        if (m_cat.families()[size_t(f)].monospaced)
            return QStringLiteral("monospace");
        for (const QString &kind : {QStringLiteral("serif"), QStringLiteral("sans-serif"),
                                    QStringLiteral("cursive"), QStringLiteral("fantasy")}) {
            const auto &members = m_cat.genericFamilies(kind);
            if (std::find(members.begin(), members.end(), f) != members.end())
                return kind;
        }
        return QString();
    }

    // The substitute family: of the given kind first (when the pitch and
    // family ask for nothing in particular), else as pitch and family say.
    int substitute(const QString &kind, const std::function<bool(int)> &meets) const
    {
        const int pitch = m_lf.pitchAndFamily & 0x0F;
        const int family = m_lf.pitchAndFamily & 0xF0;
        QString generic;
        bool needMono = false;
        if (pitch == FIXED_PITCH || family == FF_MODERN) {
            generic = QStringLiteral("monospace");
            needMono = true;
        } else if (family == FF_ROMAN) {
            generic = QStringLiteral("serif");
        } else if (family == FF_SWISS) {
            generic = QStringLiteral("sans-serif");
        } else if (family == FF_SCRIPT) {
            generic = QStringLiteral("cursive");
        } else if (family == FF_DECORATIVE) {
            generic = QStringLiteral("fantasy");
        } else if (!kind.isEmpty()) {
            generic = kind;
            needMono = kind == QLatin1String("monospace");
        } else {
            generic = QStringLiteral("sans-serif");
        }
        const bool avoidMono = pitch == VARIABLE_PITCH;
        const auto fits = [&](int f) {
            const bool mono = m_cat.families()[size_t(f)].monospaced;
            return meets(f) && !(needMono && !mono) && !(avoidMono && mono);
        };
        for (int f : m_cat.genericFamilies(generic)) {
            if (fits(f))
                return f;
        }
        const int count = int(m_cat.families().size());
        if (needMono) {
            for (int f = 0; f < count; ++f) {
                if (fits(f))
                    return f;
            }
        }
        for (int f : m_cat.genericFamilies(QStringLiteral("sans-serif"))) {
            if (meets(f) && !(avoidMono && m_cat.families()[size_t(f)].monospaced))
                return f;
        }
        for (int f = 0; f < count; ++f) {
            if (meets(f) && !(avoidMono && m_cat.families()[size_t(f)].monospaced))
                return f;
        }
        for (int f = 0; f < count; ++f) {
            if (meets(f))
                return f;
        }
        return -1;
    }

    const TFaceCatalogue &m_cat;
    const TLogFont &m_lf;
    bool m_ttOnly;
};

} // namespace

namespace {

// The face name ends at its first zero character.
TLogFont normalised(const TLogFont &logFont)
{
    TLogFont lf = logFont;
    const qsizetype end = lf.faceName.indexOf(QChar(0));
    if (end >= 0)
        lf.faceName.truncate(end);
    return lf;
}

// The request in pixels: an em (negative) or a cell (positive).
int wantedPixels(const TLogFont &lf)
{
    return lf.height == 0 ? 16 : std::abs(int(lf.height));
}

} // namespace

namespace {

// Opens the face of choice.faceIndex and takes the numbers sizing reads;
// returns the face (null when there is none to draw with).
const TFace *openChosenFace(TFontChoice &choice)
{
    const TFaceCatalogue &catalogue = *choice.catalogue;
    const TFaceHandle opened = choice.faceIndex >= 0 ? catalogue.openFace(choice.faceIndex) : TFaceHandle();
    if (const TFace *face = opened.get(); face && face->isValid()) {
        choice.face = opened;
        const TFaceInfo &info = catalogue.faces()[size_t(choice.faceIndex)];
        TFontChoice::Scale &scale = choice.scale;
        scale.unitsPerEm = face->unitsPerEm();
        scale.ascent = face->ascent();
        scale.descent = face->descent();
        scale.averageCharWidth = face->averageCharWidth();
        scale.boldStrength = face->boldStrength();
        scale.strikePixels = face->strikePixels();
        scale.strikeCell = face->strikeCellHeight();
        scale.bitmap = face->isBitmap();
        scale.weight = info.weight;
        scale.upright = info.slant == 0;
        scale.trueType = info.trueType;
        return face;
    }
    return nullptr;
}

// A variable font's face picked for the logical font becomes the instance
// the logical font asks for.
void driveAxes(TFontChoice &choice, const TFace &picked, const TLogFont &lf)
{
    const TFaceInfo &info = choice.catalogue->faces()[size_t(choice.faceIndex)];
    if (picked.axes().empty() || picked.isBitmap())
        return;
    TInstanceRequest request;
    request.weight = clampWeight(lf.weight);
    request.italic = lf.italic != 0;
    request.faceLeans = info.slant != 0;
    const TFontChoice::Scale &scale = choice.scale;
    const int wanted = wantedPixels(lf);
    request.pixelEm = lf.height < 0 || scale.ascent + scale.descent <= 0
                          ? wanted
                          : wanted * scale.unitsPerEm / (scale.ascent + scale.descent);
    const TInstance instance = InstanceFor(picked.axes(), request);
    if (instance.weight == 0 && !instance.leans && !instance.opticalSize)
        return; // no axis the logical font drives: the face as it is
    // The whole font (the face of the file without an instance number; the
    // named instance at the default coordinates is listed as that face
    // too) at the instance's coordinates.
    TFaceInfo whole = info;
    whole.index = info.index & 0xFFFF;
    const TFaceHandle opened = TFaceRegistry::instance().open(whole, instance.coordinates);
    if (const TFace *face = opened.get(); !face || !face->isValid())
        return;
    choice.face = opened;
    if (instance.weight > 0)
        choice.scale.weight = instance.weight;
    if (instance.leans)
        choice.scale.upright = false;
    // The instance follows the weight and italic even in a family of one
    // face, and the size where opsz does.
    choice.singleFace = false;
    choice.heightMatters = choice.heightMatters || instance.opticalSize;
}

} // namespace

TFontChoice ChooseFace(const std::shared_ptr<const TFaceCatalogue> &catalogue, int faceIndex)
{
    TFontChoice choice;
    choice.catalogue = catalogue;
    if (!catalogue || faceIndex < 0 || size_t(faceIndex) >= catalogue->faces().size())
        return choice;
    const TFaceInfo &info = catalogue->faces()[size_t(faceIndex)];
    choice.familyIndex = catalogue->findExact(info.family);
    choice.faceIndex = faceIndex;
    choice.heightMatters = !info.scalable;
    choice.singleFace = true;
    openChosenFace(choice);
    return choice;
}

TFontChoice ChooseFont(const TLogFont &logFont)
{
    const TLogFont lf = normalised(logFont);
    TFontChoice choice;
    choice.catalogue = TFaceCatalogue::current();
    const TFaceCatalogue &catalogue = *choice.catalogue;
    const Mapper mapper(catalogue, lf);
    choice.familyIndex = catalogue.families().empty() ? -1 : mapper.family();
    if (choice.familyIndex < 0)
        return choice;
    choice.faceIndex = mapper.face(choice.familyIndex, clampWeight(lf.weight), wantedPixels(lf));
    const TFamilyInfo &family = catalogue.families()[size_t(choice.familyIndex)];
    for (int faceIndex : family.faces)
        choice.heightMatters = choice.heightMatters || !catalogue.faces()[size_t(faceIndex)].scalable;
    choice.singleFace = family.faces.size() == 1;
    if (const TFace *picked = openChosenFace(choice))
        driveAxes(choice, *picked, lf);
    return choice;
}

namespace {

// Output precisions the mapper tells apart (see Mapper::face and family).
int precisionClass(int outPrecision)
{
    switch (outPrecision) {
    case OUT_RASTER_PRECIS:
    case OUT_TT_PRECIS:
    case OUT_TT_ONLY_PRECIS:
        return outPrecision;
    default:
        return -1;
    }
}

} // namespace

bool ChoiceHoldsFor(const TFontChoice &choice, const TLogFont &madeFor, const TLogFont &other)
{
    // The family: by name, character set, "TrueType only" and (for a
    // substitute) pitch and family. Names are compared as they come: two
    // that differ only after a zero character count as different, which
    // only costs a new choice.
    if (madeFor.faceName != other.faceName || madeFor.pitchAndFamily != other.pitchAndFamily ||
        precisionClass(madeFor.outPrecision) != precisionClass(other.outPrecision))
        return false;
    if ((charSetMatters(madeFor.charSet) || charSetMatters(other.charSet)) &&
        madeFor.charSet != other.charSet)
        return false;
    // The face within it: a family of one face always gives that face.
    if (choice.singleFace)
        return true;
    if (choice.heightMatters && wantedPixels(madeFor) != wantedPixels(other))
        return false;
    return clampWeight(madeFor.weight) == clampWeight(other.weight) && madeFor.italic == other.italic;
}

TMappedFont SizeFont(const TFontChoice &choice, const TLogFont &lf, TFontUse use)
{
    // Only the numbers of the logical font count here, not its name.
    TMappedFont mapped;
    mapped.underline = lf.underline != 0;
    mapped.strikeOut = lf.strikeOut != 0;
    mapped.escapement = lf.escapement / 10.0;
    mapped.orientation = lf.orientation / 10.0;
    mapped.features = lf.features;
    const int weight = clampWeight(lf.weight);
    const bool wantsCell = lf.height >= 0;
    const int wanted = wantedPixels(lf);
    // Sizing reads the numbers kept in the choice, not the face: a face
    // forgotten since (a choice kept past its generation) sizes as it did
    // and draws nothing.
    if (choice.face.isNull()) {
        // Nothing to draw with: lines keep their height.
        const double em = wantsCell ? wanted / 1.2 : wanted;
        mapped.pixelEm = em;
        mapped.ascent = int(std::lround(em * 0.96));
        mapped.descent = std::max(0, (wantsCell ? wanted : int(std::lround(em * 1.2))) - mapped.ascent);
        if (choice.familyIndex >= 0 && use == TFontUse::Drawing)
            mapped.family = choice.catalogue->families()[size_t(choice.familyIndex)].name;
        return mapped;
    }

    const TFontChoice::Scale &scale = choice.scale;
    mapped.face = choice.face;
    mapped.boldStrength = scale.boldStrength;
    mapped.trueType = scale.trueType;
    mapped.bitmap = scale.bitmap;
    mapped.syntheticBold = weight >= 600 && scale.weight < 600;
    mapped.syntheticItalic = lf.italic != 0 && scale.upright;
    if (use == TFontUse::Drawing) {
        const TFaceCatalogue &catalogue = *choice.catalogue;
        const TFaceInfo &info = catalogue.faces()[size_t(choice.faceIndex)];
        mapped.family = catalogue.families()[size_t(choice.familyIndex)].name;
        mapped.style = info.style;
        mapped.file = info.file;
        mapped.catalogue = choice.catalogue;
        mapped.faceIndex = choice.faceIndex;
        mapped.draftQuality = lf.quality == DRAFT_QUALITY;
    }
    // The face's rendering settings at the font's em, once it is known.
    const auto renderAtEm = [&] {
        if (use != TFontUse::Drawing)
            return;
        mapped.render = RenderSettingsFor(mapped, mapped.pixelEm);
        mapped.antialiased = mapped.render.antialias && !scale.bitmap;
    };

    if (scale.bitmap) {
        const double reference = wantsCell ? scale.strikeCell : scale.strikePixels;
        const int k = std::max(1, int(std::lround(wanted / reference)));
        mapped.pixelEm = double(k) * scale.strikePixels;
        mapped.unitScale = mapped.pixelEm / scale.unitsPerEm;
        mapped.ascent = int(std::lround(scale.ascent * mapped.unitScale));
        mapped.descent = int(std::lround(scale.descent * mapped.unitScale));
        renderAtEm();
        return mapped;
    }

    const double em = scale.unitsPerEm;
    const double cell = scale.ascent + scale.descent;
    mapped.pixelEm = wantsCell ? wanted * em / cell : wanted;
    mapped.unitScale = mapped.pixelEm / em;
    // The box is rounded outwards, each edge to the whole pixel beyond it
    // (in 26.6 pixels first, as FreeType rounds its sizes' metrics), so
    // that the ink inside the cell stays inside the box, hinted or not. A
    // cell asked for by its height is then a pixel higher than asked where
    // the baseline falls inside a pixel.
    const auto outwards = [](double pixels) { return int(std::ceil(std::round(pixels * 64) / 64)); };
    mapped.ascent = outwards(scale.ascent * mapped.unitScale);
    mapped.descent = outwards(scale.descent * mapped.unitScale);
    if (lf.width != 0 && scale.averageCharWidth > 0)
        mapped.xScale = std::abs(double(lf.width)) / (scale.averageCharWidth * mapped.unitScale);
    renderAtEm();
    return mapped;
}

TRenderSettings RenderSettingsFor(const TMappedFont &font, double deviceEm)
{
    TRenderSettings render =
        font.catalogue ? font.catalogue->renderSettings(font.faceIndex, deviceEm) : font.render;
    if (font.draftQuality) {
        // Monochrome glyphs hinted in full, so that no stroke is lost.
        render.antialias = false;
        render.hinting = true;
        render.hintStyle = 3;
    }
    return render;
}

int ShapingRank(const TFaceInfo &face)
{
    if (!face.scalable)
        return 2;
    // fontconfig's names of the sfnt outlines HarfBuzz shapes.
    return face.format == QLatin1String("TrueType") || face.format == QLatin1String("CFF") ? 0 : 1;
}

bool AreCopies(const TFaceInfo &a, const TFaceInfo &b)
{
    if (a.scalable != b.scalable || a.slant != b.slant)
        return false;
    if (!a.scalable && a.pixelSize != b.pixelSize)
        return false;
    if (a.weight == b.weight && a.width == b.width)
        return true;
    // The same style name: weights and widths a format reports differently
    // (C059 Roman is 500 as Type 1 and 400 as OpenType), not another face.
    constexpr int kWeightSlack = 150;
    constexpr int kWidthSlack = 25;
    return !a.style.isEmpty() && a.style.compare(b.style, Qt::CaseInsensitive) == 0 &&
           std::abs(a.weight - b.weight) <= kWeightSlack && std::abs(a.width - b.width) <= kWidthSlack;
}

TCopyComparison CompareCopies(const TFaceInfo &first, int firstPosition, const TFaceInfo &second,
                              int secondPosition, int outPrecision)
{
    const auto decide = [](auto a, auto b, TCopyReason reason, TCopyComparison &out) {
        if (a == b)
            return false;
        out = {a < b, reason};
        return true;
    };
    TCopyComparison out;
    (void)(decide(formatRank(first, outPrecision), formatRank(second, outPrecision), TCopyReason::Precision,
                  out) ||
           decide(ShapingRank(first), ShapingRank(second), TCopyReason::Shaping, out) ||
           decide(-first.fontVersion, -second.fontVersion, TCopyReason::Version, out) ||
           decide(first.variable || first.instance ? 0 : 1, second.variable || second.instance ? 0 : 1,
                  TCopyReason::Axes, out) ||
           decide(first.variable ? 1 : 0, second.variable ? 1 : 0, TCopyReason::Instance, out) ||
           decide(firstPosition, secondPosition, TCopyReason::Listing, out));
    return out;
}

std::vector<TFaceCopies> FamilyCopies(const TFaceCatalogue &catalogue, int familyIndex, int outPrecision)
{
    std::vector<TFaceCopies> out;
    if (familyIndex < 0 || size_t(familyIndex) >= catalogue.families().size())
        return out;
    const std::vector<int> &faces = catalogue.families()[size_t(familyIndex)].faces;
    // Copies are grouped with the first face they are a copy of, in listing order.
    std::vector<int> group(faces.size(), -1);
    for (size_t i = 0; i < faces.size(); ++i) {
        if (group[i] >= 0)
            continue;
        group[i] = int(out.size());
        TFaceCopies copies;
        copies.faces.push_back(faces[i]);
        for (size_t j = i + 1; j < faces.size(); ++j) {
            if (group[j] < 0 &&
                AreCopies(catalogue.faces()[size_t(faces[i])], catalogue.faces()[size_t(faces[j])])) {
                group[j] = group[i];
                copies.faces.push_back(faces[j]);
            }
        }
        out.push_back(std::move(copies));
    }
    std::erase_if(out, [](const TFaceCopies &copies) { return copies.faces.size() < 2; });
    for (TFaceCopies &copies : out) {
        copies.drawn = copies.faces.front();
        for (int face : copies.faces) {
            if (face != copies.drawn && !CompareCopies(catalogue.faces()[size_t(copies.drawn)], copies.drawn,
                                                       catalogue.faces()[size_t(face)], face, outPrecision)
                                             .firstDrawn)
                copies.drawn = face;
        }
    }
    return out;
}

std::unique_ptr<TFontHandle> CreateFontIndirect(const TLogFont &logFont)
{
    const TLogFont lf = normalised(logFont);
    return std::make_unique<TFontHandle>(lf, SizeFont(ChooseFont(lf), lf));
}

std::unique_ptr<TFontHandle> CreateFont(qint16 height, qint16 width, qint16 escapement, qint16 orientation,
                                        qint16 weight, quint8 italic, quint8 underline, quint8 strikeOut,
                                        quint8 charSet, quint8 outPrecision, quint8 clipPrecision,
                                        quint8 quality, quint8 pitchAndFamily, const QString &faceName)
{
    TLogFont lf;
    lf.height = height;
    lf.width = width;
    lf.escapement = escapement;
    lf.orientation = orientation;
    lf.weight = weight;
    lf.italic = italic;
    lf.underline = underline;
    lf.strikeOut = strikeOut;
    lf.charSet = charSet;
    lf.outPrecision = outPrecision;
    lf.clipPrecision = clipPrecision;
    lf.quality = quality;
    lf.pitchAndFamily = pitchAndFamily;
    lf.faceName = faceName;
    return CreateFontIndirect(lf);
}

} // namespace kv
