// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gdi/facehandle.h"

#include <QHash>
#include <QString>

namespace kv {

// What measuring needs of a shaped line, in the face's units: its advance
// and how many glyphs advance (synthetic bold widens those). Shaping works
// in design units, independent of the size, so a line shaped once serves
// every size, angle and style the mapper makes of the same face.
struct TLineMetrics
{
    double advance = 0;
    int advancing = 0;
};

// The metrics of shaped lines by face and text, owned by the face
// registry: bounded (past kMaxLines it starts afresh; a few samples of
// every family of a large catalogue fit), and dropped when the registry's
// generation moves.
class TShapedLines final
{
public:
    static constexpr qsizetype kMaxLines = 1 << 17;

    // The line's metrics if they are kept, for the line shaped with that
    // list of OpenType features (shapingfeatures.h).
    const TLineMetrics *find(const TFaceHandle &face, const QString &line, quint32 features = 0) const;
    void keep(const TFaceHandle &face, const QString &line, const TLineMetrics &metrics,
              quint32 features = 0);
    qsizetype size() const { return m_lines.size(); }
    void clear() { m_lines.clear(); }
    // Keeps the lines only if they were shaped under this generation.
    void keepFor(quint64 generation);

private:
    struct Key
    {
        TFaceHandle face;
        QString line;
        quint32 features = 0;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.face, key.line, key.features);
        }
    };
    QHash<Key, TLineMetrics> m_lines;
    quint64 m_generation = 0;
};

} // namespace kv
