// SPDX-License-Identifier: MIT
#include "catalogue/findtext.h"

namespace kv {

namespace {

// Letters that carry their mark in themselves, with no decomposition to
// take it off, and ligatures that case folding leaves whole.
QString plainLetters(char16_t c)
{
    // Capitals map straight to small letters, which the case folding at the end of FoldForFind
    // leaves unchanged.
    switch (c) {
    case u'Ł':
    case u'ł':
    case u'Ŀ':
    case u'ŀ':
        return QStringLiteral("l");
    case u'Ø':
    case u'ø':
        return QStringLiteral("o");
    case u'Đ':
    case u'đ':
    case u'Ð':
    case u'ð':
        return QStringLiteral("d");
    case u'Ħ':
    case u'ħ':
        return QStringLiteral("h");
    case u'Ŧ':
    case u'ŧ':
        return QStringLiteral("t");
    case u'ı':
        return QStringLiteral("i");
    case u'ß':
    case u'ẞ':
        return QStringLiteral("ss");
    case u'Æ':
    case u'æ':
        return QStringLiteral("ae");
    case u'Œ':
    case u'œ':
        return QStringLiteral("oe");
    case u'Þ':
    case u'þ':
        return QStringLiteral("th");
    default:
        // Empty means the character has no replacement, and the caller keeps it.
        return {};
    }
}

bool isMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString FoldForFind(const QString &text)
{
    // Plain ASCII has no marks to strip, so lower-casing gives the same result without the
    // decomposition.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLower();
    // Splits a letter from its marks, so that the loop can drop them: "É" becomes "E" and an
    // accent, then "E", then "e" by the folding. The compatibility form also opens up ligatures
    // such as "ﬁ".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (isMark(c))
            continue;
        const QString plain = plainLetters(c.unicode());
        if (!plain.isEmpty())
            out += plain;
        else
            out += c;
    }
    return out.toCaseFolded();
}

TFindWords::TFindWords(const QString &typed)
{
    // Any blank separates words, a no-break space and an ideographic one too.
    QString word;
    // The typed text is folded just as names must be before matchesFolded sees them; otherwise "É"
    // would not meet "e".
    for (const QChar c : FoldForFind(typed)) {
        if (!c.isSpace()) {
            word += c;
        } else if (!word.isEmpty()) {
            m_words << word;
            word.clear();
        }
    }
    // The last word has no blank after it to store it.
    if (!word.isEmpty())
        m_words << word;
}

bool TFindWords::matchesFolded(const QString &folded) const
{
    // Words may match in any order and inside longer words. With no words, each name matches.
    for (const QString &word : m_words) {
        if (!folded.contains(word))
            return false;
    }
    return true;
}

} // namespace kv
