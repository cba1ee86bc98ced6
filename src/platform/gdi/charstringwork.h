// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace kv {

class TSfntView;

// How much work a glyph of a CFF font (OpenType with PostScript outlines)
// gives FreeType's interpreter, counted before FreeType runs it. A glyph
// program may call subroutines that call others, ten deep, each up to 64 KB:
// a font of a few kilobytes can ask for billions of operations that draw
// nothing, and FreeType counts none of them. Here each glyph's program is
// run as FreeType runs it, operands, stem hints and calls included, but
// only counting, until its end or until it has taken more operations, or
// drawn more points (kMostOutlinePoints), than any real glyph; such a glyph
// is not drawn. Each glyph is counted once.
class TCharStringWork final
{
public:
    // Operations one glyph may take: the heaviest glyph of the Noto CJK
    // fonts takes about 3,000 (subroutines counted), their glyphs 470 on
    // average; a glyph of kMostOutlinePoints points takes some 30,000.
    static constexpr qint64 kMostOperations = 50000;

    // Null when the face has no CFF table it can read (CFF2 and Type 1 are
    // not counted here).
    static std::unique_ptr<TCharStringWork> open(TSfntView &view);

    // Whether FreeType may run the glyph's program; an index the font does
    // not have is FreeType's to refuse.
    bool affordable(quint32 glyph);
    // The operations the glyph's program takes, or -1 once it takes more
    // than kMostOperations, draws more than kMostOutlinePoints, or cannot
    // be followed (a call whose number was computed, a call into nothing,
    // calls more than ten deep).
    qint64 operations(quint32 glyph);

private:
    struct Index
    {
        qint64 dataStart = 0;         // in the view
        std::vector<quint32> offsets; // count + 1, from dataStart
        quint32 count() const { return offsets.empty() ? 0 : quint32(offsets.size() - 1); }
    };
    struct Subrs
    {
        Index index;
        int bias = 0;
        QHash<int, QByteArray> read; // subroutines read so far
    };
    explicit TCharStringWork(TSfntView &view) : m_view(view) {}
    bool readIndex(qint64 at, Index &index, qint64 *end = nullptr);
    bool readPrivate(qint64 size, qint64 offset, Subrs &subrs);
    QByteArray subr(Subrs &subrs, int number);
    QByteArray element(const Index &index, quint32 i);
    int fontDictOf(quint32 glyph);

    TSfntView &m_view;
    qint64 m_base = 0; // the CFF table, in the view
    qint64 m_length = 0;
    Index m_charStrings;
    Subrs m_global;
    std::vector<Subrs> m_local; // one per font dict (one for a font that is not CID-keyed)
    int m_fdSelectFormat = -1;  // -1: no FDSelect
    qint64 m_fdSelect = 0;
    QByteArray m_fdRanges; // FDSelect's ranges (format 3), read once
    bool m_fdRangesRead = false;
    QHash<quint32, qint64> m_counted;

    friend class TCharStringRun;
};

} // namespace kv
