// SPDX-License-Identifier: MIT
#include "catalogue/featurelist.h"

#include "catalogue/featurenames.h"

#include <algorithm>

namespace kv {

namespace {

// Turns typed feature text into pairs of tag and value, and such pairs back into text.
// ParseFeatureList cuts the text into entries, readEntry checks each one and packs its tag through
// FeatureTagOf, and entries that fail go to the dropped list. FeatureListText writes the same
// notation, using FeatureTagText to unpack the tags.
bool isSeparator(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';') || c.isSpace();
}

// A value after "=": a decimal number up to 65535, "on" or "off".
bool readValue(const QString &text, quint32 &value)
{
    if (text.compare(QLatin1String("on"), Qt::CaseInsensitive) == 0) {
        value = 1;
        return true;
    }
    if (text.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
        value = 0;
        return true;
    }
    // Five digits reach 99999 at most, so n cannot overflow before the range test below. Leading
    // zeros count towards the length: "00001" is read, "000001" is not.
    if (text.isEmpty() || text.size() > 5)
        return false;
    quint32 n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + quint32(c.unicode() - '0');
    }
    if (n > 65535)
        return false;
    value = n;
    return true;
}

// One entry, already without blanks around "=".
bool readEntry(const QString &entry, TFeatureSetting &out)
{
    QString tag = entry;
    quint32 value = 1;
    const QChar sign = tag.isEmpty() ? QChar() : tag.at(0);
    const bool signed_ = sign == QLatin1Char('+') || sign == QLatin1Char('-');
    if (signed_) {
        value = sign == QLatin1Char('-') ? 0 : 1;
        tag.remove(0, 1);
    }
    if (const qsizetype equals = tag.indexOf(QLatin1Char('=')); equals >= 0) {
        // A sign and "=" exclude each other, as both set the value: "-liga=0" is refused.
        if (signed_ || !readValue(tag.mid(equals + 1), value))
            return false;
        tag.truncate(equals);
    }
    const quint32 code = FeatureTagOf(tag);
    if (code == 0 || FeatureName(tag).isEmpty())
        return false;
    out = {code, value};
    return true;
}

} // namespace

QString FeatureTagText(quint32 tag)
{
    QString text;
    // The highest byte comes first: 0x736D6370 gives 0x73, 0x6D, 0x63, 0x70, which is "smcp".
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QChar(char16_t((tag >> shift) & 0xFF));
    return text;
}

quint32 FeatureTagOf(const QString &text)
{
    if (text.size() != 4)
        return 0;
    quint32 tag = 0;
    for (QChar c : text) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return 0;
        // Earlier characters move up a byte each time, so "liga" becomes 0x6C696761. Characters
        // start at 0x21, so no valid tag packs to 0, the failure value.
        tag = (tag << 8) | c.unicode();
    }
    return tag;
}

TFeatureList ParseFeatureList(const QString &whole)
{
    TFeatureList list;
    const QString text = whole.left(TFeatureList::kMaxText);
    // The entries: runs of characters between separators, where "=" with
    // blanks around it joins its neighbours.
    QStringList entries;
    QString entry;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            qsizetype next = i;
            while (next < text.size() && text.at(next).isSpace())
                ++next;
            const bool beforeEquals = next < text.size() && text.at(next) == QLatin1Char('=');
            const bool afterEquals = entry.endsWith(QLatin1Char('='));
            if ((beforeEquals && !entry.isEmpty()) || afterEquals) {
                // Stops on the last blank of the run, as the loop's own step then reaches the next
                // character; "aalt = 2" is gathered as "aalt=2".
                i = next - 1;
                continue;
            }
        }
        if (isSeparator(c)) {
            if (!entry.isEmpty())
                entries << entry;
            entry.clear();
            continue;
        }
        entry += c;
    }
    if (!entry.isEmpty())
        entries << entry;

    for (const QString &e : std::as_const(entries)) {
        TFeatureSetting feature;
        if (!readEntry(e, feature)) {
            list.dropped << e;
            continue;
        }
        auto same = std::find_if(list.features.begin(), list.features.end(),
                                 [&](const TFeatureSetting &f) { return f.tag == feature.tag; });
        // The search for an equal tag comes before the limit, so a full list still takes a new
        // value for a tag it holds.
        if (same != list.features.end())
            *same = feature;
        else if (int(list.features.size()) < TFeatureList::kMaxFeatures)
            list.features.push_back(feature);
        else
            list.dropped << e;
    }
    return list;
}

QString FeatureListText(const std::vector<TFeatureSetting> &features)
{
    QStringList parts;
    for (const TFeatureSetting &f : features) {
        const QString tag = FeatureTagText(f.tag);
        // A bare tag reads as 1 and "-tag" as 0, so only other values need "=".
        if (f.value == 1)
            parts << tag;
        else if (f.value == 0)
            parts << QLatin1Char('-') + tag;
        else
            parts << tag + QLatin1Char('=') + QString::number(f.value);
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace kv
