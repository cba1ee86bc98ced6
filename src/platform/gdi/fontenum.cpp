// SPDX-License-Identifier: MIT
#include "platform/gdi/fontenum.h"

#include "platform/gdi/facecatalogue.h"

namespace kv {

// What a family is: every face whose first fontconfig family name is the
// same string (exact, case-sensitive) belongs to one family, whatever its
// style, width or format; styles are not families of their own. This is how
// Linux font managers group faces.
//
// Which families are TrueType: a face is TrueType when fontconfig reports its
// format as "TrueType" (glyf outlines, collections included); CFF, Type 1,
// PCF, BDF and everything else are other fonts. A family that mixes formats
// (say a TrueType file and a BDF bitmap of the same name) is reported as
// TrueType: the font mapper draws such a family with its TrueType faces
// unless raster fonts are asked for, so the sample the user sees is the
// TrueType one, and the "TrueType only" precision finds it too.
int EnumFontFamilies(const QString &family, const TFontFamilyProc &proc)
{
    const auto catalogue = TFaceCatalogue::current();
    int result = 0;
    const auto report = [&](const TFamilyInfo &info) {
        TEnumLogFont logFont;
        logFont.FaceName = info.name;
        logFont.FamilyIndex = int(&info - catalogue->families().data());
        result = proc(logFont, info.trueType ? TRUETYPE_FONTTYPE : 0);
        return result != 0;
    };
    if (!family.isEmpty()) {
        const int index = catalogue->findExact(family);
        if (index >= 0)
            report(catalogue->families()[size_t(index)]);
        return result;
    }
    for (const TFamilyInfo &info : catalogue->families()) {
        if (!report(info))
            break;
    }
    return result;
}

} // namespace kv
