// SPDX-License-Identifier: MIT
#include "platform/system/charactername.h"

#include <unicode/uchar.h>

namespace kv {

QString CharacterName(char32_t c)
{
    if (c > 0x10FFFF)
        return {};
    char buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    // The extended name gives the label where there is no name.
    const int32_t length =
        u_charName(UChar32(c), U_EXTENDED_CHAR_NAME, buffer, int32_t(sizeof buffer), &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    return QString::fromLatin1(buffer, qsizetype(length));
}

QString CodePointText(char32_t c)
{
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace kv
