// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kv {

class TFontList;

// Finding a row by typing the start of its name. The typed text grows with
// every character; after a pause longer than PauseMs the next character
// starts a new text. The match is the first name, in the list's own order,
// that starts with the text without regard to case, so for a list sorted by
// lstrcmpi it is the first of the names with that start in the user's
// collation. Times are milliseconds of any steady clock.
class TTypeAhead final
{
public:
    static constexpr qint64 PauseMs = 1000;

    // What a key did: whether it was taken, and the index of the matching
    // entry (-1 when none matches or the text is empty).
    struct Result
    {
        bool taken = false;
        int match = -1;
    };

    // A typed character. Control characters are not taken; a blank is taken
    // only inside a text, since no name starts with one.
    Result type(QChar ch, qint64 nowMs, const TFontList &list);
    // Backspace: the text loses its last character and is looked up again.
    // Not taken when there is no text (or its pause has passed).
    Result backspace(qint64 nowMs, const TFontList &list);
    // Escape: the text ends. Taken only when a text was still running.
    bool escape(qint64 nowMs);
    // Forgets the text (the list changed, the grid lost the focus).
    void reset();

    QString text() const { return m_text; }
    bool active() const { return !m_text.isEmpty(); }
    // True once the pause after the last key has passed.
    bool expired(qint64 nowMs) const;

    // The first entry whose name starts with text, -1 for none or an empty text.
    static int find(const TFontList &list, const QString &text);

private:
    QString m_text;
    qint64 m_last = 0;
};

} // namespace kv
