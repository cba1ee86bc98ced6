// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/profiledocument.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace kv {

// One write of a save, as TIniFile takes it: a null key erases the section,
// a null value removes the key.
struct IniWrite
{
    QString section;
    QString key;
    QString value;
    friend bool operator==(const IniWrite &, const IniWrite &) = default;
};

// Two programs that share a settings file (two instances of the viewer)
// keep each other's changes, as KConfig does: a save reads the file afresh
// and writes only what this program changed since it read the file or last
// saved it; a key that another writer changed meanwhile keeps the other's
// value, unless this program changed it too. A section that a save erases
// and writes anew (the sample text's) counts as one value: this program's
// lines when it changed them or nobody else did, else the other writer's,
// moved to where a rewrite would put them (the end of the file). With no
// other writer the file comes out byte for byte as if every write were made.
//
// The base of a merge: for each key and erased section that a save writes,
// what the file held and what this program wrote (or, after a restore, what
// a save then would have written), and which of them kept another writer's
// value at the last save: those stay the other's until this program changes
// them.
class ProfileMergeBase final
{
public:
    // After a restore that read `file`: `writes` are what a save would write.
    ProfileMergeBase(const ProfileDocument &file, const std::vector<IniWrite> &writes);

    // Applies `writes` to `file` (the file as it is now) by the rules above
    // (without a base every write is made) and returns the next base.
    static ProfileMergeBase merge(ProfileDocument &file, const std::vector<IniWrite> &writes,
                                  const std::optional<ProfileMergeBase> &base);

private:
    using Value = std::optional<QString>; // none: no such key
    using Lines = std::vector<std::pair<QString, QString>>;
    QHash<QString, Value> m_fileValues; // "section\nkey", both folded
    QHash<QString, Value> m_ownValues;
    QHash<QString, std::vector<QByteArray>> m_fileSections; // folded section name
    QHash<QString, Lines> m_ownSections;
    QSet<QString> m_kept; // keys and sections left to another writer
};

// A save of `writes` into `fileName`, merged with what another writer put
// there since `base`; returns the base of the next save. Throws
// EIniFileException when the file cannot be read or written; it then stays
// as it was. Saves and reads of the file wait for each other (profilejournal.h).
ProfileMergeBase SaveMergedProfile(const QString &fileName, const std::vector<IniWrite> &writes,
                                   const std::optional<ProfileMergeBase> &base);

} // namespace kv
