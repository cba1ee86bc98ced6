// SPDX-License-Identifier: MIT
#include "platform/profile/formstorage.h"

#include "platform/profile/inifile.h"
#include "platform/profile/placementsource.h"
#include "platform/profile/profileformat.h"
#include "platform/profile/profilemerge.h"

#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <optional>

namespace kv {

namespace {

// Restores a window's placement and properties from a settings file and saves them back by
// merging. A restore reads the file once, applies placement and then properties, and keeps what a
// save would write at that moment in m_base. A save first records its writes in memory, then
// merges them against m_base, and the result becomes the next base. Both put their TIniFile in
// m_iniFile, where the window's handlers reach it through IniFile(). An active storage must
// restore before it can save, and destruction saves only if no save has succeeded since the last
// restore began.
const QString kFlags = QStringLiteral("Flags");
const QString kShowCmd = QStringLiteral("ShowCmd");
const QString kPixelsPerInch = QStringLiteral("PixelsPerInch");
const QString kMinMaxPos = QStringLiteral("MinMaxPos");
const QString kNormPos = QStringLiteral("NormPos");
const QString kVisible = QStringLiteral("Visible");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The pieces between runs of commas and blanks.
QStringList splitWords(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char(' ')) {
            // Empty pieces are dropped, so "10, 20" gives two words, but an empty field does not
            // hold its place: in "10,,30" the 30 becomes word 1, not word 2.
            if (!word.isEmpty())
                words.append(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// Gives nothing both for a word that is absent and for one that is no number, so callers treat the
// two alike.
std::optional<int> wordAt(const QStringList &words, qsizetype index)
{
    if (index >= words.size())
        return std::nullopt;
    return ProfileStrToInt(words.at(index));
}

// start + length, kept in range.
int farEdge(int start, int length)
{
    // The sum is made in 64 bits because two large ints could overflow before the clamp. For start
    // 100 and length 800 it gives 900, the edge just past the last pixel, where QRect::right()
    // would give 899.
    return int(std::clamp<qint64>(qint64(start) + length, INT_MIN, INT_MAX));
}

int wordAt(const QStringList &words, qsizetype index, int defaultValue)
{
    return wordAt(words, index).value_or(defaultValue);
}

QString points(int a, int b, int c, int d)
{
    return QString::asprintf("%d,%d,%d,%d", a, b, c, d);
}

StoredWindowState stateOfShowCmd(int showCmd)
{
    switch (showCmd) {
    case 2: // minimised
    case 6: // minimise
    case 7: // minimised, not active
        return StoredWindowState::Minimized;
    case 3: // maximised
        return StoredWindowState::Maximized;
    default: // 1, 5 and 9 show normal; anything else leaves normal
        return StoredWindowState::Normal;
    }
}

} // namespace

TFormStorage::TFormStorage(PlacementSource &window) : m_window(window) {}

QString TFormStorage::SectionName() const
{
    return m_iniSection.isEmpty() ? m_window.className() : m_iniSection;
}

QStringList TFormStorage::StoredPropNames() const
{
    QStringList names;
    for (const StoredProperty &prop : m_storedProps)
        names.append(prop.name);
    return names;
}

QString TFormStorage::sizeText() const
{
    const QSize size = m_window.screenSize();
    // A suffix for the position keys: on a 1920 by 1080 screen NormPos is also kept as
    // "NormPos(1920x1080)", so each screen size remembers its own position.
    return QString::asprintf("(%dx%d)", size.width(), size.height());
}

namespace {

// Ends the use of the storage's file however the step ends.
class IniFileScope
{
public:
    IniFileScope(std::optional<TIniFile> &slot, const QString &fileName, TIniFile::TUpdateMode mode)
        : m_slot(slot)
    {
        // Replaces whatever file object the slot held, so a reference taken from IniFile() earlier
        // does not outlive the start of a step.
        m_slot.emplace(fileName, mode);
    }
    ~IniFileScope() { m_slot.reset(); }
    IniFileScope(const IniFileScope &) = delete;
    IniFileScope &operator=(const IniFileScope &) = delete;

private:
    std::optional<TIniFile> &m_slot;
};

} // namespace

TIniFile &TFormStorage::IniFile()
{
    // During a step the slot already holds a file of this name, so handlers get the recording or
    // buffered one. Otherwise an immediate one is made, and made again after the file name
    // changes.
    if (!m_iniFile || m_iniFile->FileName() != m_iniFileName)
        m_iniFile.emplace(m_iniFileName);
    return *m_iniFile;
}

// Runs a whole save against an in-memory file and returns its writes; nothing reaches the disk.
// Both SaveSettings and RestoreSettings use it, so the OnSavePlacement handler is also called at
// the end of a restore.
std::vector<IniWrite> TFormStorage::recordSave()
{
    const IniFileScope scope(m_iniFile, m_iniFileName, TIniFile::TUpdateMode::Recording);
    TIniFile &ini = *m_iniFile;
    savePlacement(ini);
    saveProperties(ini);
    if (m_onSavePlacement)
        m_onSavePlacement(this);
    // The writes are copied into the result before the scope's destructor empties the slot that
    // ini refers to.
    return ini.Writes();
}

void TFormStorage::SaveSettings()
{
    if (m_active && !m_restored)
        return;
    // Everything the save writes, then merged into the file as it is now.
    const std::vector<IniWrite> writes = recordSave();
    // If the merge throws, m_base and m_saved keep their values, so FormDestroying can still try
    // again after a failed save on closing.
    m_base = SaveMergedProfile(m_iniFileName, writes, m_base);
    m_saved = true;
}

void TFormStorage::savePlacement(TIniFile &ini)
{
    const QString section = SectionName();
    WindowPlacement placement = m_window.placement();
    // While the application is minimised the main window is stored as minimised (2), whatever its
    // own placement says.
    if (m_window.isMainWindow() && m_window.applicationMinimised())
        placement.showCmd = 2;
    ini.WriteInteger(section, kFlags, placement.flags);
    ini.WriteInteger(section, kShowCmd, placement.showCmd);
    ini.WriteInteger(section, kPixelsPerInch, m_window.pixelsPerInch());
    const QString size = sizeText();
    const QString minMax = points(placement.minX, placement.minY, placement.maxX, placement.maxY);
    // Each position is written under the key for this screen size and under the plain key.
    // Restoring tries the first and falls back to the second, so a screen size not met before
    // starts from the last position saved on any screen.
    ini.WriteString(section, kMinMaxPos + size, minMax);
    ini.WriteString(section, kMinMaxPos, minMax);
    const QString norm = points(placement.left, placement.top, placement.right, placement.bottom);
    ini.WriteString(section, kNormPos + size, norm);
    ini.WriteString(section, kNormPos, norm);
    ini.WriteString(section, kVisible, m_destroying ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFormStorage::saveProperties(TIniFile &ini)
{
    const QString section = SectionName();
    for (const StoredProperty &prop : m_storedProps) {
        if (prop.isBoolean())
            ini.WriteString(section, prop.key(), prop.getBool() ? kTrue : kFalse);
        else
            ini.WriteString(section, prop.key(), QString::number(prop.getInteger()));
    }
}

void TFormStorage::RestoreSettings()
{
    // Cleared first, so that changes made after this restore are saved again on destruction even
    // if an earlier save had run.
    m_saved = false;
    QByteArray read;
    {
        // The file is read once, into memory.
        const IniFileScope scope(m_iniFile, m_iniFileName, TIniFile::TUpdateMode::Buffered);
        const TIniFile &ini = *m_iniFile;
        restorePlacement(ini);
        // Set between the two steps: once the placement is through, saving is allowed, even if the
        // handler below throws.
        m_restored = true;
        restoreProperties(ini);
        if (m_onRestorePlacement)
            m_onRestorePlacement(this);
        // The bytes must be taken inside the scope, since leaving it destroys the buffered file.
        read = ini.StoredBytes();
    }
    // What the file held and what a save now would write: what the next
    // save tells this program's changes from another writer's by.
    m_base.emplace(ProfileDocument(read), recordSave());
}

void TFormStorage::restorePlacement(const TIniFile &ini)
{
    const QString section = SectionName();
    const QString size = sizeText();
    WindowPlacement placement = m_window.placement();
    if (!m_window.isVisible())
        placement.showCmd = 0; // setting the placement must not show the window

    bool found = false;
    // The current value serves as default, so a missing key leaves the flags alone.
    placement.flags = ini.ReadInteger(section, kFlags, placement.flags);
    QString text = ini.ReadString(section, kMinMaxPos + size, QString());
    if (text.isEmpty())
        text = ini.ReadString(section, kMinMaxPos, QString());
    if (!text.isEmpty()) {
        found = true;
        const QStringList words = splitWords(text);
        // Unlike the edges of NormPos below, a missing or malformed word here becomes 0.
        placement.minX = wordAt(words, 0, 0);
        placement.minY = wordAt(words, 1, 0);
        placement.maxX = wordAt(words, 2, 0);
        placement.maxY = wordAt(words, 3, 0);
    }
    text = ini.ReadString(section, kNormPos + size, QString());
    if (text.isEmpty())
        text = ini.ReadString(section, kNormPos, QString());
    if (!text.isEmpty()) {
        found = true;
        const QStringList words = splitWords(text);
        const QRect bounds = m_window.bounds();
        // Each word that is missing or no number keeps the window's own edge.
        const std::optional<int> edges[] = {wordAt(words, 0), wordAt(words, 1), wordAt(words, 2),
                                            wordAt(words, 3)};
        placement.leftGiven = edges[0].has_value();
        placement.topGiven = edges[1].has_value();
        placement.rightGiven = edges[2].has_value();
        placement.bottomGiven = edges[3].has_value();
        placement.left = edges[0].value_or(bounds.left());
        placement.top = edges[1].value_or(bounds.top());
        placement.right = edges[2].value_or(farEdge(bounds.left(), bounds.width()));
        placement.bottom = edges[3].value_or(farEdge(bounds.top(), bounds.height()));
    }
    const int pixelsPerInch = m_window.pixelsPerInch();
    // A file without the key reads as the current resolution and so passes. A stored 96 on a
    // window at 144 drops the whole placement, the minimised and maximised positions included.
    if (ini.ReadInteger(section, kPixelsPerInch, pixelsPerInch) != pixelsPerInch)
        found = false; // positions of another screen resolution do not fit
    // A placement with no width or with its edges swapped is not applied at all. With only
    // MinMaxPos stored, left and right are still those of the window's current placement.
    if (found && placement.right > placement.left)
        m_window.setPlacement(placement);

    // Applied even when the positions were rejected: a stored 3 still maximises the window, and a
    // missing key gives 0, which means normal.
    m_window.setWindowState(stateOfShowCmd(ini.ReadInteger(section, kShowCmd, 0)));
}

void TFormStorage::restoreProperties(const TIniFile &ini)
{
    const QString section = SectionName();
    try {
        for (const StoredProperty &prop : m_storedProps) {
            if (prop.isBoolean()) {
                const QString current = prop.getBool() ? kTrue : kFalse;
                const QString text = ini.ReadString(section, prop.key(), current).trimmed();
                // Text that is neither "True" nor "False" in any case leaves the property as it
                // is.
                if (text.compare(kTrue, Qt::CaseInsensitive) == 0)
                    prop.setBool(true);
                else if (text.compare(kFalse, Qt::CaseInsensitive) == 0)
                    prop.setBool(false);
            } else {
                const QString current = QString::number(prop.getInteger());
                const QString text = ini.ReadString(section, prop.key(), current).trimmed();
                // A missing key gives back the current number, while text that does not convert
                // sets 0.
                prop.setInteger(ProfileStrToInt(text).value_or(0));
            }
        }
    } catch (const std::exception &) {
        // A property that refuses its value ends this step; the restore goes on.
    }
}

void TFormStorage::report(const std::exception &error) const
{
    if (m_onError) {
        m_onError(error);
        return;
    }
    // Without a handler the error goes to the log; the storage itself shows
    // no window.
    qWarning("%s", error.what());
}

void TFormStorage::FormShowing()
{
    if (!m_active)
        return;
    try {
        RestoreSettings();
    } catch (const std::exception &error) {
        report(error);
    }
}

void TFormStorage::FormCloseRequested(bool canClose)
{
    // A refused close saves nothing, since the window lives on and its state may still change.
    if (!canClose || !m_active)
        return;
    try {
        SaveSettings();
    } catch (const std::exception &error) {
        report(error);
    }
}

void TFormStorage::FormDestroying()
{
    // After a successful save on closing there is nothing left to do; this covers windows
    // destroyed without a close request.
    if (!m_active || m_saved)
        return;
    // Must be set before the save, because savePlacement writes "Visible" as "1" only while it
    // holds.
    m_destroying = true;
    try {
        SaveSettings();
    } catch (const std::exception &error) {
        report(error);
    }
    m_destroying = false;
}

} // namespace kv
