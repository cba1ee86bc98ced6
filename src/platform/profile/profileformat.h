// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

namespace kv {

// The initialisation-file format on raw file bytes, without any file access.
//
// Layout: "[name]" starts a section, "key=value" is a value line, lines whose
// first non-blank character is ";" are comments; blank lines, comments and
// lines without "=" are kept as they stand and never read as keys. Lines end
// in CR, LF or CR LF; every line written ends in CR LF.
//
// Characters: a file that starts with the UTF-8 byte order mark is UTF-8; so
// is a file without the mark that is valid UTF-8 and holds a byte above 0x7F
// (an editor dropped the mark). Any other file is in code page 1252. A 1252
// file stays 1252 until a name or value is written that 1252 cannot hold (any
// script a user may type into the sample box), or until its bytes would read
// as UTF-8; then the whole file is rewritten once as UTF-8 with the mark, so
// every character survives. All 256 byte values of 1252 decode to a
// character and encode back to the same byte (the five unassigned ones as the
// C1 controls of the same number), so a 1252 file is never altered by the
// change of form. A UTF-8 file keeps its form, with or without the mark.
// A file that starts with a UTF-16 byte order mark (FF FE or FE FF) and is
// well-formed UTF-16 in that byte order is UTF-16 and stays so, mark and
// byte order kept; it is read and written as its text in UTF-8 would be.

enum class ProfileEncoding
{
    Cp1252,
    Utf8, // without the byte order mark
    Utf8WithMark,
    Utf16Le, // with the mark
    Utf16Be
};

// The form of `data` by the rules above.
ProfileEncoding ProfileDetectEncoding(QByteArrayView data);
bool IsUtf16(ProfileEncoding encoding);
// The lines of `data` in a form the functions below read: the text of a
// UTF-16 file in UTF-8 without the mark, any other file as it is.
QByteArray ProfileEightBitText(const QByteArray &data, ProfileEncoding encoding);
// UTF-8 text back into `encoding` (a UTF-16 form, with its mark).
QByteArray ProfileUtf16Bytes(QByteArrayView utf8, ProfileEncoding encoding);
// Whether `data` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(QByteArrayView data);

// Longest value a read gives and longest section or key name that is used.
inline constexpr int kProfileValueLength = 255;
inline constexpr int kProfileNameLength = 127;

// The value of `key` in `section`: the first section whose name matches and,
// in it, the first key that matches (both without regard to case). Blanks
// around the value are dropped, one enclosing pair of double or single
// quotation marks is removed, and the result is cut to 255 characters. A
// missing section or key gives `defaultValue`, cut the same way.
QString ProfileReadString(const QByteArray &data, const QString &section, const QString &key,
                          const QString &defaultValue);

// The file bytes after writing `key`=`value` into `section`: an existing key
// is replaced where it stands, a new one follows the last key of the first
// matching section, a missing section is added at the end. A null `key`
// erases every section of that name with its keys, comments and blank lines;
// a null `value` removes the key. CR and LF inside a name or value would break
// the line structure and are written as blanks.
QByteArray ProfileWriteString(const QByteArray &data, const QString &section, const QString &key,
                              const QString &value);

// The same for a series of writes on one buffer: `encoding` is the form the
// buffer is in (ProfileDetectEncoding of the file as read) and is updated
// when a write turns the buffer into UTF-8. Between the writes of a series
// the buffer's bytes alone may not tell its form (an erased section can take
// the only byte that made a 1252 file invalid UTF-8); ProfileFinishWrites
// gives the bytes to store, which read back in `encoding`. A UTF-16 buffer
// stays UTF-16.
QByteArray ProfileWriteString(const QByteArray &data, ProfileEncoding &encoding, const QString &section,
                              const QString &key, const QString &value);
QByteArray ProfileFinishWrites(const QByteArray &data, ProfileEncoding &encoding);

// The same in two steps, so that a caller reading many keys of one section
// finds the section once: the offset of the first matching section's header
// line (-1 when there is none), and the key read from the section there.
// `data` is 8-bit: a UTF-16 file is read through ProfileEightBitText, whose
// form is Utf8.
qsizetype ProfileFindSection(const QByteArray &data, const QString &section);
QString ProfileReadStringAt(const QByteArray &data, qsizetype sectionOffset, const QString &key,
                            const QString &defaultValue);
// The same when the form is known (a large file is checked once, not per key).
qsizetype ProfileFindSection(const QByteArray &data, ProfileEncoding encoding, const QString &section);
QString ProfileReadStringAt(const QByteArray &data, ProfileEncoding encoding, qsizetype sectionOffset,
                            const QString &key, const QString &defaultValue);

// Decimal or "$" hexadecimal integer after optional blanks and an optional
// sign; empty, malformed or outside the 32-bit range gives nothing.
std::optional<qint32> ProfileStrToInt(QStringView text);

// `text` cut to at most `length` UTF-16 units, never between the two halves
// of a surrogate pair.
QString ProfileCutText(const QString &text, qsizetype length);

// Code page 1252: decoding and whether every character can be encoded.
QString Cp1252ToString(const char *data, qsizetype size);
bool Cp1252CanEncode(QStringView text);
QByteArray StringToCp1252(QStringView text);

} // namespace kv
