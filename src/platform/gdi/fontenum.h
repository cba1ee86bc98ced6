// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace kv {

// Font type bit of a family whose faces are TrueType outlines.
constexpr int TRUETYPE_FONTTYPE = 4;

// The logical-font record a family is reported with.
struct TEnumLogFont
{
    QString FaceName; // the whole family name, never cut
    // Its index in the families of TFaceCatalogue::current() at the time.
    int FamilyIndex = -1;
};

// Called once per family; returning 0 stops the enumeration.
using TFontFamilyProc = std::function<int(const TEnumLogFont &logFont, int fontType)>;

// Reports the families of fontconfig's current configuration, each once, in
// the order of their first face in fontconfig's font set. With a family name,
// reports that family alone (exact name), if it exists. Returns the last
// callback result, 0 when nothing was reported.
int EnumFontFamilies(const QString &family, const TFontFamilyProc &proc);

} // namespace kv
