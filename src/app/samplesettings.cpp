// SPDX-License-Identifier: MIT
#include "app/samplesettings.h"

#include "platform/profile/inifile.h"
#include "platform/profile/profileformat.h"

namespace kv {

namespace {

// Moves the sample text and the list choices between the window's values and the settings file.
// Saving works from two views of one text, its split lines and its first 255 characters, and the
// number of items comes from both. Restoring joins the items again under the same length limit,
// while a list choice is stored as text and matched back to an index.
QString fontPropSection()
{
    return QString::fromLatin1(kFontPropSection);
}

QString itemKey(int index)
{
    return QStringLiteral("Item") + QString::number(index);
}

} // namespace

QString SampleSectionName()
{
    return QString::fromLatin1(kSampleSection);
}

QString SampleDefaultItem0()
{
    return QString::fromLatin1(kSampleMissingItem0);
}

// The line feed is looked for in the cut text, not in the lines. "abc\n" splits into two pieces,
// loses the empty one and regains it, giving 2. If the cut falls just after an inner line feed,
// the count can exceed the number of lines by one.
int SampleMemoSaveCount(const QStringList &lines, const QString &text255)
{
    qsizetype count = lines.size();
    if (count > 0 && lines.last().isEmpty())
        --count;
    if (!text255.isEmpty() && text255.back() == QLatin1Char('\n'))
        ++count;
    return int(count);
}

void SaveSampleText(TIniFile &ini, const QStringList &lines, const QString &text255)
{
    const QString section = SampleSectionName();
    // Without this, a shorter text would leave the higher items of a longer one behind.
    ini.EraseSection(section);
    const int count = SampleMemoSaveCount(lines, text255);
    ini.WriteInteger(section, QStringLiteral("Count"), count);
    for (int i = 0; i < count; ++i) {
        const QString line = i < lines.size() ? ProfileCutText(lines.at(i), kSampleTextLength) : QString();
        ini.WriteString(section, itemKey(i), line);
    }
}

QString RestoreSampleText(const TIniFile &ini)
{
    const QString section = SampleSectionName();
    // The narrowing wraps: 40000 becomes -25536, the loop below does not run and Item0 alone is
    // the text.
    const auto count = static_cast<qint16>(ini.ReadInteger(section, QStringLiteral("Count"), 1));
    QString text = ini.ReadString(section, itemKey(0), SampleDefaultItem0());
    // Once the text is full, further items cannot change it; a hand-edited
    // count of 32767 costs no more than the first few lines.
    for (int i = 1; i < count && text.size() < kSampleTextLength; ++i) {
        text += QStringLiteral("\r\n") + ini.ReadString(section, itemKey(i), QString());
        text = ProfileCutText(text, kSampleTextLength);
    }
    return text;
}

int ListChoiceIndex(const QStringList &items, const QString &text, int defaultIndex)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return defaultIndex;
}

int RestoreListChoice(const TIniFile &ini, const QString &key, const QStringList &items,
                      const QString &defaultText, int defaultIndex)
{
    // A missing key yields defaultText, which is matched like a stored text; defaultIndex is used
    // only when nothing matches.
    return ListChoiceIndex(items, ini.ReadString(fontPropSection(), key, defaultText), defaultIndex);
}

void SaveListChoice(TIniFile &ini, const QString &key, const QString &text)
{
    ini.WriteString(fontPropSection(), key, text);
}

} // namespace kv
