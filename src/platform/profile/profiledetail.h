// SPDX-License-Identifier: MIT
#pragma once

// The line reading and the name and value rules of the settings file's
// format, shared by the byte-wise functions of profileformat.h and the
// document of profiledocument.h. Not for other users.

#include "platform/profile/profileformat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstring>

namespace kv::profiledetail {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr qsizetype kBomSize = 3;
constexpr char kCrLf[] = "\r\n";

bool isBlank(char c);
bool hasMark(QByteArrayView data);
bool isUtf8(ProfileEncoding encoding);
// Where the lines of `data` start: after the mark of a file in that form.
qsizetype contentStartOf(QByteArrayView data, ProfileEncoding encoding);

// One line of the file: content [begin, end), the next line starts at next.
struct Line
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

enum class LineKind
{
    Other,
    Section,
    Key
};

// A line split into its parts; name and value are byte ranges, trimmed.
struct ParsedLine
{
    LineKind kind = LineKind::Other;
    qsizetype nameBegin = 0;
    qsizetype nameEnd = 0;
    qsizetype valueBegin = 0;
    qsizetype valueEnd = 0;
};

class LineScanner
{
public:
    // Lines from `start`, which must be the start of a line.
    LineScanner(const QByteArray &data, qsizetype start)
        : m_data(data.constData()), m_size(data.size()), m_pos(start)
    {
    }

    bool next(Line &line)
    {
        if (m_pos >= m_size)
            return false;
        line.begin = m_pos;
        qsizetype i = std::min(nextOf('\n', m_nextLf), nextOf('\r', m_nextCr));
        line.end = i;
        if (i < m_size) {
            if (m_data[i] == '\r' && i + 1 < m_size && m_data[i + 1] == '\n')
                i += 2;
            else
                i += 1;
        }
        line.next = i;
        m_pos = i;
        return true;
    }

private:
    // The next `c` at or after the current position. The last find is kept,
    // so a file with only one kind of line end is still searched once.
    qsizetype nextOf(char c, qsizetype &cache) const
    {
        if (cache < m_pos) {
            const void *found = std::memchr(m_data + m_pos, c, std::size_t(m_size - m_pos));
            cache = found ? static_cast<const char *>(found) - m_data : m_size;
        }
        return cache;
    }

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos;
    mutable qsizetype m_nextLf = -1;
    mutable qsizetype m_nextCr = -1;
};

// Whether the line starts, after blanks, with "[": only headers matter
// outside the section that is looked for.
bool isHeader(const char *d, const Line &line);
void trim(const char *d, qsizetype &begin, qsizetype &end);
ParsedLine parse(const QByteArray &data, const Line &line);
QString decode(const QByteArray &data, bool utf8, qsizetype begin, qsizetype end);
// Whether the name in [begin, end) equals `name` (already cut to 127
// characters) without regard to case. Longer names are not decoded at all.
bool nameMatches(const QByteArray &data, bool utf8, qsizetype begin, qsizetype end, const QString &name);
// The longest name in bytes that can match a name of 127 characters.
qsizetype maxNameBytes(bool utf8);
// A section or key name as it is looked for and written: cut to 127
// characters, trimmed, CR and LF as blanks.
QString cleanName(const QString &name);
// A value as it is written: CR and LF as blanks.
QString cleanValue(const QString &value);
QByteArray encode(const QString &text, bool utf8);
// Folded as QString::compare(..., Qt::CaseInsensitive) compares: character
// by character, each folded on its own, so two names match exactly when
// their folded forms are equal.
QString folded(const QString &name);
// The value of a key line: blanks around it dropped, one pair of enclosing
// quotation marks removed, cut to 255 characters.
QString readValue(const QByteArray &data, bool utf8, const ParsedLine &parsed);

} // namespace kv::profiledetail
