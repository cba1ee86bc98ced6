// SPDX-License-Identifier: MIT
#pragma once

#include "platform/profile/profileformat.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace kv {

// A settings file held as its lines, for a series of reads and writes that
// each cost only what they touch: a key is found through its section's
// index, replaced or added where ProfileWriteString would put it, and the
// file's bytes are made once, at the end. The result of any series is the
// one the byte-wise functions of profileformat.h give for the same series
// (ProfileWriteString with the encoding carried, then ProfileFinishWrites),
// byte for byte; lines the series does not touch keep their bytes, line ends
// and all.
class ProfileDocument final
{
public:
    explicit ProfileDocument(const QByteArray &fileBytes = QByteArray());

    // The file's form now (a write may turn 1252 into UTF-8).
    ProfileEncoding encoding() const { return m_encoding; }

    // As ProfileReadString on the bytes.
    QString read(const QString &section, const QString &key, const QString &defaultValue) const;
    // As ProfileWriteString: a null key erases every section of the name, a
    // null value removes the key.
    void write(const QString &section, const QString &key, const QString &value);
    // Whether the section holds the key.
    bool hasKey(const QString &section, const QString &key) const;
    // The key lines of the first section of that name, as they stand.
    std::vector<QByteArray> keyLines(const QString &section) const;
    // Adds lines (as keyLines gives them) at the end of the first section of
    // that name, which is added at the end of the file when there is none.
    void appendKeyLines(const QString &section, const std::vector<QByteArray> &lines);

    // The bytes to store (ProfileFinishWrites applied: the form may become
    // UTF-8 with the mark here).
    QByteArray bytes();

private:
    struct Line
    {
        QByteArray text; // without its line end; in UTF-8 for a UTF-16 file
        QByteArray end;  // "\r\n", "\n", "\r", or empty for a last line without one
        bool key = false;
        QString name; // a key's name, folded; empty when it can match no name
    };
    struct Block
    {
        bool removed = false;
        QString name; // the section's name, folded; empty before the first header
        bool named = false;
        std::vector<Line> lines;  // the header first, except in the block before it
        QHash<QString, int> keys; // folded key name -> its first line
        int lastKey = 0;          // the last key line, or the header
    };

    bool eightBitUtf8() const;
    void parseLines(const QByteArray &text);
    void indexBlock(Block &block) const;
    Line makeLine(const QByteArray &text, const QByteArray &end) const;
    int findBlock(const QString &cleanSection) const;
    void toUtf8WithMark();
    void erase(const QString &cleanSection);
    void appendBlock(const QString &cleanSection);
    QByteArray joined() const;

    ProfileEncoding m_encoding = ProfileEncoding::Cp1252;
    std::vector<Block> m_blocks;
    QHash<QString, int> m_firstBlock; // folded section name -> its first block
};

} // namespace kv
