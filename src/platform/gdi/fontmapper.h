// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/logfont.h"

#include <QString>
#include <memory>
#include <vector>

namespace kv {

// Makes a font from the fourteen logical-font values: the font mapper picks
// the closest face of the catalogue of fontconfig's current configuration
// (see fontmapper.cpp for the rules). Never fails; a catalogue without any
// face gives a font that measures lines of its height and draws nothing.
std::unique_ptr<TFontHandle> CreateFont(qint16 height, qint16 width, qint16 escapement, qint16 orientation,
                                        qint16 weight, quint8 italic, quint8 underline, quint8 strikeOut,
                                        quint8 charSet, quint8 outPrecision, quint8 clipPrecision,
                                        quint8 quality, quint8 pitchAndFamily, const QString &faceName);
std::unique_ptr<TFontHandle> CreateFontIndirect(const TLogFont &logFont);

// CreateFontIndirect in two steps, for callers that make many fonts which
// differ only in their size or their drawing: the face chosen (which does
// not depend on the size unless the family has bitmap faces), then the
// font of that face for a logical font. CreateFontIndirect(lf) maps as
// SizeFont(ChooseFont(lf), lf) does.
struct TFontChoice
{
    std::shared_ptr<const TFaceCatalogue> catalogue;
    int familyIndex = -1; // -1 for an empty catalogue
    int faceIndex = -1;
    // Null when there is nothing to draw with; for a variable font the
    // instance the logical font asks for (see TFace::variations()).
    TFaceHandle face;
    bool heightMatters = false; // the family has bitmap faces
    bool singleFace = false;    // the family has one face
    // What sizing reads of the face and its catalogue entry, kept here so
    // that sizing many choices in turn reads each one's numbers in one
    // place instead of reaching into every face (a cache miss each).
    struct Scale
    {
        double unitsPerEm = 0;
        double ascent = 0;
        double descent = 0;
        double averageCharWidth = 0;
        double boldStrength = 0; // synthetic bold's widening of a glyph
        int strikePixels = 0;
        int strikeCell = 0;
        int weight = 0; // the face's own
        bool bitmap = false;
        bool upright = true; // the face's own slant
        bool trueType = false;
    } scale;
};
TFontChoice ChooseFont(const TLogFont &logFont);
// The choice of one face the caller names rather than the mapper (the
// family's page shows each face of a family in turn); sized by SizeFont as
// any choice, synthetic bold and slant where the logical font asks for
// what the face lacks.
TFontChoice ChooseFace(const std::shared_ptr<const TFaceCatalogue> &catalogue, int faceIndex);
// Whether the choice made for one logical font is the one the mapper makes
// for the other, in the same catalogue (the caller compares
// choice.catalogue with TFaceCatalogue::current()): the same face name,
// pitch and family, and output precision as the mapper tells them apart,
// the same character set where either asks for one that matters, and
// (unless the family has a single face) the same weight, italic and, for a
// family with bitmap faces, height.
bool ChoiceHoldsFor(const TFontChoice &choice, const TLogFont &madeFor, const TLogFont &other);
// What a mapped font is made for: drawing, or measuring alone, which
// needs neither the face's rendering settings (TMappedFont::render and
// antialiased keep their defaults; reading them asks fontconfig once per
// face) nor the names of its family, style and file (left empty), nor
// anything else that only drawing reads. Only the numbers of the logical
// font count, not its face name.
enum class TFontUse
{
    Drawing,
    Measuring
};
TMappedFont SizeFont(const TFontChoice &choice, const TLogFont &logFont, TFontUse use = TFontUse::Drawing);
// How the font's glyphs are drawn at an em of this many device pixels (the
// font's em times the device's pixel ratio): fontconfig's settings for its
// face at that size, as TMappedFont::render holds them at the font's own.
TRenderSettings RenderSettingsFor(const TMappedFont &font, double deviceEm);

// Copies of one face: faces of one family in other files or formats that
// stand for the same face, as Debian installs its URW fonts both as Type 1
// and as OpenType. Two faces are copies when both are outlines (or bitmaps
// of the same strike), slant alike, and either share their style name
// (without regard to case) with weights and widths close enough that the
// formats merely report them differently, or have the same weight and
// width. Of a face's copies the mapper only ever draws one.
bool AreCopies(const TFaceInfo &a, const TFaceInfo &b);

// How fully a face's format is shaped: 0 OpenType and TrueType (kerning,
// ligatures, marks placed by the font's own tables), 1 other outlines
// (Type 1, CID, PFR: one glyph per character), 2 bitmap strikes.
int ShapingRank(const TFaceInfo &face);

// Why one copy is drawn rather than another, in the order the mapper asks.
enum class TCopyReason
{
    Precision, // the output precision asks for its format (TrueType, bitmap)
    Shaping,   // it shapes fully (OpenType or TrueType before Type 1)
    Version,   // its version is newer
    Axes,      // a variable font's, it follows the logical font on its axes
    Instance,  // a named instance before the whole variable font
    Listing    // nothing tells them apart: the one listed first
};
struct TCopyComparison
{
    bool firstDrawn = true;
    TCopyReason reason = TCopyReason::Listing;
};
// Of two copies, listed at these positions of the catalogue, the one the
// mapper draws for a logical font of this output precision, and why.
TCopyComparison CompareCopies(const TFaceInfo &first, int firstPosition, const TFaceInfo &second,
                              int secondPosition, int outPrecision = OUT_DEFAULT_PRECIS);

// The copies of each face of a family (catalogue indices, in listing order),
// for faces that have more than one, and the copy drawn.
struct TFaceCopies
{
    std::vector<int> faces;
    int drawn = -1;
};
std::vector<TFaceCopies> FamilyCopies(const TFaceCatalogue &catalogue, int familyIndex,
                                      int outPrecision = OUT_DEFAULT_PRECIS);

} // namespace kv
