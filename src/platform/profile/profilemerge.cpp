// SPDX-License-Identifier: MIT
#include "platform/profile/profilemerge.h"

#include "platform/profile/inifileexception.h"
#include "platform/profile/privateprofile.h"
#include "platform/profile/profiledetail.h"
#include "platform/profile/profilejournal.h"

#include <QFile>
#include <QSet>

namespace kv {

using namespace profiledetail;

namespace {

// Every set and map of this file is keyed by this form of a section name, so a name must pass
// through here before a lookup.
QString sectionKey(const QString &section)
{
    return folded(cleanName(section));
}

QString valueKey(const QString &section, const QString &key)
{
    // The line feed keeps the two parts apart: "a" with "bc" and "ab" with "c" give different
    // keys. Value keys and bare section keys share one set of decisions in the merge.
    return sectionKey(section) + QLatin1Char('\n') + folded(cleanName(key));
}

// A missing key gives no value, not an empty one, so a key that another writer removed or emptied
// counts as changed.
std::optional<QString> valueIn(const ProfileDocument &file, const QString &section, const QString &key)
{
    if (!file.hasKey(section, key))
        return std::nullopt;
    return file.read(section, key, QString());
}

// The sections that a series erases.
QSet<QString> erasedSections(const std::vector<IniWrite> &writes)
{
    QSet<QString> out;
    for (const IniWrite &w : writes) {
        if (w.key.isNull())
            out.insert(sectionKey(w.section));
    }
    return out;
}

// What a series writes into each section it erases, after the last erase.
QHash<QString, std::vector<std::pair<QString, QString>>>
rewrittenSections(const std::vector<IniWrite> &writes, const QSet<QString> &erased)
{
    QHash<QString, std::vector<std::pair<QString, QString>>> out;
    for (const IniWrite &w : writes) {
        const QString section = sectionKey(w.section);
        if (!erased.contains(section))
            continue;
        // Only what follows the last erase survives: erase, a=1, erase, b=2 leaves b=2 alone. The
        // access also creates the entry, so a section that is erased and never refilled still gets
        // its decision in the merge.
        if (w.key.isNull())
            out[section].clear();
        else
            out[section].emplace_back(cleanName(w.key), w.value);
    }
    return out;
}

// What a series leaves in a key outside the sections it erases, and the
// key's names as written.
struct FinalValue
{
    QString section;
    QString key;
    std::optional<QString> value;
};

QHash<QString, FinalValue> finalValues(const std::vector<IniWrite> &writes, const QSet<QString> &erased)
{
    QHash<QString, FinalValue> out;
    for (const IniWrite &w : writes) {
        if (w.key.isNull() || erased.contains(sectionKey(w.section)))
            continue;
        // A later write to the same key replaces the earlier one. Values are compared in their
        // cleaned and cut form, so a difference that this form drops is no change.
        out[valueKey(w.section, w.key)] = {w.section, w.key,
                                           w.value.isNull() ? std::nullopt
                                                            : std::optional<QString>(ProfileCutText(
                                                                  cleanValue(w.value), kProfileValueLength))};
    }
    return out;
}

} // namespace

// The file's side is read from `file` itself, not taken from `writes`: where another writer's
// value was kept, the next save must compare with that value.
ProfileMergeBase::ProfileMergeBase(const ProfileDocument &file, const std::vector<IniWrite> &writes)
{
    const QSet<QString> erased = erasedSections(writes);
    const auto own = finalValues(writes, erased);
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        m_ownValues.insert(it.key(), it->value);
    m_ownSections = rewrittenSections(writes, erased);
    for (const IniWrite &w : writes) {
        if (w.key.isNull())
            m_fileSections.insert(sectionKey(w.section), file.keyLines(w.section));
        else if (!erased.contains(sectionKey(w.section)))
            m_fileValues.insert(valueKey(w.section, w.key), valueIn(file, w.section, w.key));
    }
}

// With a base it works in two passes: first one decision for each key and erased section, then the
// writes in their order. The decisions must all be made before the first write, since they compare
// the file as the other writer left it.
ProfileMergeBase ProfileMergeBase::merge(ProfileDocument &file, const std::vector<IniWrite> &writes,
                                         const std::optional<ProfileMergeBase> &base)
{
    if (!base) {
        for (const IniWrite &w : writes)
            file.write(w.section, w.key, w.value);
        return ProfileMergeBase(file, writes);
    }
    const QSet<QString> erased = erasedSections(writes);
    const auto own = finalValues(writes, erased);
    const auto ownSections = rewrittenSections(writes, erased);
    QHash<QString, QString> sectionNames; // as written
    for (const IniWrite &w : writes)
        sectionNames.insert(sectionKey(w.section), w.section);

    // Whether this save's value of a key (or its lines of an erased section)
    // goes into the file: when this program changed it since the base; else
    // not when it was left to another writer before; else when nobody else
    // changed it either, which with no other writer is every time.
    QSet<QString> kept;
    // Say the base has 10 on both sides and another writer stores 12. A save that still has 10
    // leaves the 12 and notes the name in `kept`. At the next save the file's 12 equals the base,
    // so only `m_kept` stops the 10 from going back in. Once this program's value becomes 14 it is
    // written, and the name is no longer kept.
    auto decide = [&](const QString &name, bool changedHere, bool changedThere) {
        if (changedHere)
            return true;
        if (base->m_kept.contains(name) || changedThere) {
            kept.insert(name);
            return false;
        }
        return true;
    };
    QHash<QString, bool> take;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const auto ownBefore = base->m_ownValues.constFind(it.key());
        const auto fileBefore = base->m_fileValues.constFind(it.key());
        // A key that the base doesn't know counts as changed here, so a write new to the series is
        // made.
        const bool changedHere = ownBefore == base->m_ownValues.cend() || *ownBefore != it->value;
        const bool changedThere =
            fileBefore == base->m_fileValues.cend() || *fileBefore != valueIn(file, it->section, it->key);
        take.insert(it.key(), decide(it.key(), changedHere, changedThere));
    }
    for (auto it = ownSections.cbegin(); it != ownSections.cend(); ++it) {
        const auto ownBefore = base->m_ownSections.constFind(it.key());
        const auto fileBefore = base->m_fileSections.constFind(it.key());
        // The lines are compared as a list, so a new order alone is a change too.
        const bool changedHere = ownBefore == base->m_ownSections.cend() || *ownBefore != *it;
        const bool changedThere = fileBefore == base->m_fileSections.cend() ||
                                  *fileBefore != file.keyLines(sectionNames.value(it.key()));
        take.insert(it.key(), decide(it.key(), changedHere, changedThere));
    }

    QSet<QString> moved;
    for (const IniWrite &w : writes) {
        const QString section = sectionKey(w.section);
        // An erased section is taken or left as a whole. When it is left, its key writes match
        // neither inner branch and are dropped, so the two programs' lines never mix.
        if (erased.contains(section)) {
            if (take.value(section, true)) {
                file.write(w.section, w.key, w.value);
            } else if (w.key.isNull() && !moved.contains(section)) {
                // The other writer's lines, where a rewrite would put them.
                moved.insert(section);
                // The lines are copied out before the erase, which would otherwise lose them.
                // `moved` limits this to once a section, even if the series erases it again.
                const std::vector<QByteArray> lines = file.keyLines(w.section);
                file.write(w.section, QString(), QString());
                if (!lines.empty())
                    file.appendKeyLines(w.section, lines);
            }
        } else if (take.value(valueKey(w.section, w.key), true)) {
            file.write(w.section, w.key, w.value);
        }
    }
    // Built only after the writes, so the base holds the file's content as this save leaves it.
    // `m_kept` is set anew each time: a name not left to the other writer in this save is
    // released.
    ProfileMergeBase next(file, writes);
    next.m_kept = std::move(kept);
    return next;
}

ProfileMergeBase SaveMergedProfile(const QString &fileName, const std::vector<IniWrite> &writes,
                                   const std::optional<ProfileMergeBase> &base)
{
    // The reading, the merge and the writing are one step for every other
    // saver of the file.
    const QString final = ProfileFinalFileName(fileName);
    // Declared outside the `if` so that the lock lasts until the function returns or throws, past
    // the write below.
    std::optional<profilejournal::FolderLock> lock;
    if (!final.isEmpty())
        lock.emplace(QFile::encodeName(final));
    const std::optional<QByteArray> old = ReadProfileFile(fileName);
    if (!old)
        throw EIniFileException::CannotWrite(fileName); // never replace what could not be read
    ProfileDocument file(*old);
    ProfileMergeBase next = ProfileMergeBase::merge(file, writes, base);
    const QByteArray bytes = file.bytes();
    // When the merge changes no byte, the file isn't written at all.
    if (bytes != *old && !WriteProfileFile(fileName, bytes, *old))
        throw EIniFileException::CannotWrite(fileName);
    return next;
}

} // namespace kv
