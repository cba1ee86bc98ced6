// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/fontfacts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kv {

class TFaceCatalogue;

// What the details dialog shows of one face.
struct TFaceDetails
{
    int faceIndex = -1; // the entry of the catalogue it was listed from
    QString style;
    int weight = 400; // 1..1000, as logical fonts count it
    int slant = 0;    // fontconfig: 0 roman, 100 italic, 110 oblique
    int width = 100;  // fontconfig: 100 normal, 50 ultra-condensed .. 200 ultra-expanded
    QByteArray file;  // in the file system's encoding
    int index = 0;    // face index inside the file
    QString format;   // "TrueType", "OpenType CFF", "Type 1", "PCF", "BDF", ...
    QString version;  // the name table's version string, empty if none
    QString licence;  // the name table's licence description (or its address)
    bool colour = false;
    bool variable = false;
    QStringList languages; // fontconfig's language tags, sorted
    TFontFacts facts;      // what the file says of the face
};

// The faces of the family of exactly this name in the text engine's
// catalogue (the catalogue's configuration, whatever configuration the
// interface's own fonts come from), upright faces first, then by weight
// and width.
std::vector<TFaceDetails> FamilyDetails(const QString &family);
std::vector<TFaceDetails> FamilyDetails(const TFaceCatalogue &catalogue, const QString &family);

// The characters fontconfig lists for an entry of the catalogue (its
// character set: what the face has a glyph for), as sorted, disjoint ranges
// of code points, both ends included.
std::vector<std::pair<char32_t, char32_t>> FaceCharacters(const TFaceCatalogue &catalogue, int faceIndex);

// How fontconfig's format names read to a user; files in the sfnt container
// with CFF outlines are "OpenType CFF". Empty when fontconfig names none.
QString FormatName(const QString &fontconfigFormat, bool sfntContainer);

} // namespace kv
