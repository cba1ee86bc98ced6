// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace kv {

// What the help viewer may load, whatever a changed install puts in the help
// folder: only regular files that lie in that folder (links followed, and
// the place they lead to must lie there too), opened so that a FIFO or a
// device cannot block, and no larger than a page or an image of a help
// document is; and HTML whose elements nest no deeper than a document's do,
// since Qt's layout takes time and stack with every level (nested tables
// double the layout time with each level).

// The largest page (HTML or style sheet) and the largest image loaded.
inline constexpr qint64 kMaxHelpPageBytes = qint64(1) << 20;
inline constexpr qint64 kMaxHelpImageBytes = qint64(8) << 20;
// How deep elements nest, and tables within tables, at most. Qt lays the
// cells of a table out twice, so the text inside n tables is laid out 2^n
// times: a help page the size of ours inside eight tables took 49 s; inside
// two, the most a page may have, 4 times its own time. The help document
// itself nests one table.
inline constexpr int kMaxHelpNesting = 100;
inline constexpr int kMaxHelpTableNesting = 2;

enum class HelpFileError
{
    None,
    Outside,  // not in the help folder
    NotAFile, // missing, a folder, a FIFO, a device, ...
    TooLarge,
    Unreadable
};

struct HelpFile
{
    QByteArray bytes;
    HelpFileError error = HelpFileError::None;
};

// The file at `path` when it may be loaded from `folder`, at most `limit`
// bytes of it; the reason otherwise.
HelpFile ReadHelpFile(const QString &path, const QString &folder, qint64 limit);

// `html` with every element that would open deeper than `maxDepth` open
// elements, or deeper than `maxTableDepth` open tables, left out together
// with its closing tag (its content stays, one level up); so are the rows
// and cells of a table left out, and those outside any table. Text, comments,
// scripts and style sheets are kept as they stand; a tag cut off at the end
// is dropped. Open paragraphs, list items, table cells and rows close as
// HTML closes them when the next one starts, so that a document that leaves
// them open does not count as deep; every element closed that way, or by the
// closing tag of an element around it, gets its closing tag written.
QString LimitHtmlNesting(const QString &html, int maxDepth = kMaxHelpNesting,
                         int maxTableDepth = kMaxHelpTableNesting);

} // namespace kv
