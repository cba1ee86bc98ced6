// SPDX-License-Identifier: MIT
#pragma once

// Small executable images carrying a version block, written byte by byte
// for the version reader's tests and fuzz seeds: a VS_VERSIONINFO writer, an
// ELF writer (one ".kvversion" section) and a PE writer (one ".rsrc"
// section with an RT_VERSION resource).

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace versionimages {

inline void put16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

inline void put32(QByteArray &b, quint32 v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

inline void put64(QByteArray &b, quint64 v)
{
    put32(b, quint32(v));
    put32(b, quint32(v >> 32));
}

inline void set16(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

inline void set32(QByteArray &b, qsizetype at, quint32 v)
{
    set16(b, at, v & 0xFFFF);
    set16(b, at + 2, v >> 16);
}

inline void pad(QByteArray &b, qsizetype to)
{
    while (b.size() % to)
        b.append('\0');
}

// One node; valueLength counts UTF-16 units when type is 1, else bytes.
inline QByteArray node(const QString &key, quint16 type, quint16 valueLength, const QByteArray &value,
                       const QList<QByteArray> &children = {})
{
    QByteArray b(6, '\0');
    for (QChar c : key)
        put16(b, c.unicode());
    put16(b, 0);
    pad(b, 4);
    b += value;
    for (const QByteArray &child : children) {
        pad(b, 4);
        b += child;
    }
    set16(b, 0, quint32(b.size()));
    set16(b, 2, valueLength);
    set16(b, 4, type);
    return b;
}

inline QByteArray text(const QString &s)
{
    QByteArray b;
    for (QChar c : s)
        put16(b, c.unicode());
    put16(b, 0);
    return b;
}

struct BlockContents
{
    quint32 fileMS = 0x00030004, fileLS = 0x00050006;
    quint32 productMS = 0x00070008, productLS = 0x0009000A;
    QString table = QStringLiteral("040904B0");
    QList<QPair<QString, QString>> strings = {
        {QStringLiteral("CompanyName"), QStringLiteral("Example Tools")},
        {QStringLiteral("ProductName"), QStringLiteral("Probe")},
        {QStringLiteral("Empty"), QString()},
    };
    quint16 language = 0x0409, codePage = 0x04B0;
    int fixedLength = 52;
};

inline QByteArray versionBlock(const BlockContents &c = {})
{
    QByteArray fixed;
    for (quint32 w : {0xFEEF04BDu, 0x00010000u, c.fileMS, c.fileLS, c.productMS, c.productLS, 0x3Fu, 0u,
                      0x40004u, 1u, 0u, 0u, 0u})
        put32(fixed, w);
    fixed.truncate(c.fixedLength);
    QList<QByteArray> strings;
    for (const auto &[key, value] : c.strings)
        strings.append(node(key, 1, quint16(value.isEmpty() ? 0 : value.size() + 1),
                            value.isEmpty() ? QByteArray() : text(value)));
    QByteArray translation;
    put16(translation, c.language);
    put16(translation, c.codePage);
    return node(QStringLiteral("VS_VERSION_INFO"), 0, quint16(fixed.size()), fixed,
                {node(QStringLiteral("StringFileInfo"), 1, 0, {}, {node(c.table, 1, 0, {}, strings)}),
                 node(QStringLiteral("VarFileInfo"), 1, 0, {},
                      {node(QStringLiteral("Translation"), 0, 4, translation)})});
}

// An ELF relocatable-like image: header, the payload section, the section
// name table, then the section headers at the very end.
inline QByteArray elf(bool is64, const QByteArray &payload, const QByteArray &sectionName = ".kvversion")
{
    const qsizetype headerSize = is64 ? 64 : 52;
    QByteArray b(headerSize, '\0');
    b[0] = 0x7F;
    b[1] = 'E';
    b[2] = 'L';
    b[3] = 'F';
    b[4] = char(is64 ? 2 : 1);
    b[5] = 1; // little-endian
    b[6] = 1;
    set16(b, 16, 1); // ET_REL
    set16(b, 18, is64 ? 62 : 3);
    set32(b, 20, 1);
    pad(b, 4);
    const qsizetype payloadAt = b.size();
    b += payload;
    const QByteArray names = QByteArray("\0", 1) + sectionName + QByteArray("\0.shstrtab\0", 11);
    const qsizetype namesAt = b.size();
    b += names;
    pad(b, 8);
    const qsizetype shoff = b.size();
    auto section = [&](quint32 name, quint32 type, quint64 offset, quint64 size) {
        put32(b, name);
        put32(b, type);
        if (is64) {
            put64(b, 0); // flags
            put64(b, 0); // addr
            put64(b, offset);
            put64(b, size);
            put32(b, 0); // link
            put32(b, 0); // info
            put64(b, 1); // addralign
            put64(b, 0); // entsize
        } else {
            put32(b, 0);
            put32(b, 0);
            put32(b, quint32(offset));
            put32(b, quint32(size));
            put32(b, 0);
            put32(b, 0);
            put32(b, 1);
            put32(b, 0);
        }
    };
    section(0, 0, 0, 0);
    section(1, 1, quint64(payloadAt), quint64(payload.size()));
    section(quint32(sectionName.size() + 2), 3, quint64(namesAt), quint64(names.size()));
    if (is64) {
        set32(b, 0x28, quint32(shoff));
        set16(b, 0x34, 64);
        set16(b, 0x3A, 64);
        set16(b, 0x3C, 3);
        set16(b, 0x3E, 2);
    } else {
        set32(b, 0x20, quint32(shoff));
        set16(b, 0x28, 52);
        set16(b, 0x2E, 40);
        set16(b, 0x30, 3);
        set16(b, 0x32, 2);
    }
    return b;
}

// A PE32 (or PE32+) image with one ".rsrc" section whose resource tree holds
// an icon entry and the version resource (type 16, name 1, language 0x0407).
// The block is the last thing in the file.
inline QByteArray pe(const QByteArray &block, bool plus = false)
{
    QByteArray b(0x40, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    set32(b, 0x3C, 0x40);
    b += QByteArray("PE\0\0", 4);
    const quint32 optionalSize = plus ? 240 : 224;
    put16(b, plus ? 0x8664 : 0x14C);
    put16(b, 1); // sections
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put16(b, optionalSize);
    put16(b, 0x0102);
    const qsizetype optional = b.size();
    b.append(QByteArray(optionalSize, '\0'));
    set16(b, optional, plus ? 0x20B : 0x10B);
    const qsizetype dirs = optional + (plus ? 108 : 92);
    set32(b, dirs, 16);
    const quint32 rsrcRva = 0x1000;
    const quint32 rawAt = 0x200;
    // Resource tree: root (2 entries), name level, language level, data entry, block.
    QByteArray tree;
    auto directory = [&](const QList<QPair<quint32, quint32>> &entries) {
        put32(tree, 0);
        put32(tree, 0);
        put32(tree, 0);
        put16(tree, 0);
        put16(tree, quint32(entries.size()));
        for (const auto &[id, target] : entries) {
            put32(tree, id);
            put32(tree, target);
        }
    };
    directory({{3, 0x80000000u | 0x20}, {16, 0x80000000u | 0x20}}); // 0x00..0x20
    directory({{1, 0x80000000u | 0x38}});                           // 0x20..0x38
    directory({{0x0407, 0x50}});                                    // 0x38..0x50
    put32(tree, rsrcRva + 0x60);                                    // 0x50: data entry
    put32(tree, quint32(block.size()));
    put32(tree, 0);
    put32(tree, 0);
    tree += block; // 0x60
    set32(b, dirs + 4 + 2 * 8, rsrcRva);
    set32(b, dirs + 4 + 2 * 8 + 4, quint32(tree.size()));
    // Section header.
    QByteArray header(".rsrc\0\0\0", 8);
    put32(header, quint32(tree.size()));
    put32(header, rsrcRva);
    put32(header, quint32(tree.size()));
    put32(header, rawAt);
    put32(header, 0);
    put32(header, 0);
    put16(header, 0);
    put16(header, 0);
    put32(header, 0x40000040u);
    b += header;
    b.append(QByteArray(rawAt - b.size(), '\0'));
    b += tree;
    return b;
}

} // namespace versionimages
