// SPDX-License-Identifier: MIT
#include "platform/gdi/fontlanguages.h"

#include <fontconfig/fontconfig.h>

namespace kv {

// Copies fontconfig's language set into a sorted list, left empty when there is no set.
QStringList FontConfigLanguages()
{
    QStringList out;
    FcStrSet *set = FcGetLangs();
    if (!set)
        return out;
    FcStrList *list = FcStrListCreate(set);
    while (FcChar8 *lang = list ? FcStrListNext(list) : nullptr)
        out << QString::fromUtf8(reinterpret_cast<const char *>(lang));
    if (list)
        FcStrListDone(list);
    // The strings belong to the set, so it goes only after they are copied.
    FcStrSetDestroy(set);
    out.sort();
    return out;
}

} // namespace kv
