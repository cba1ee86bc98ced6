// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/sampletext.h"

#include <QString>
#include <QStringList>

namespace kv {

class TIniFile;

// The main window's own keys: the sample text in "SampleMemo_Lines" and the
// list choices in "ExtFontProp". The window's storage handlers call these.

// The two sections and the text of a file without the sample.
inline constexpr char kSampleSection[] = "SampleMemo_Lines";
inline constexpr char kFontPropSection[] = "ExtFontProp";
inline constexpr char kSampleMissingItem0[] = "Dies ist ein Beispiel-Text!";

QString SampleSectionName();  // "SampleMemo_Lines"
QString SampleDefaultItem0(); // "Dies ist ein Beispiel-Text!"

// The number of lines saved for the sample text. `lines` is the text split
// at every line break (so "abc\n" gives "abc" and an empty last piece);
// `text255` is the text as its first 255 characters. An empty last line does
// not count, but a text that ends in a line feed keeps its empty last line:
// "" gives 0, "abc" 1, "abc\n" 2, "a\n\nb" 3.
int SampleMemoSaveCount(const QStringList &lines, const QString &text255);

// Erases "SampleMemo_Lines" and writes "Count" and "Item0".."Item<Count-1>",
// each line cut to 255 characters, a line beyond the last one empty. Throws
// EIniFileException when a key cannot be written.
void SaveSampleText(TIniFile &ini, const QStringList &lines, const QString &text255);

// The sample text from "SampleMemo_Lines": "Count" (default 1, taken as a
// signed 16-bit number) lines, "Item0" defaulting to
// "Dies ist ein Beispiel-Text!" and every other item to empty, joined with
// CR LF and cut to 255 characters.
QString RestoreSampleText(const TIniFile &ini);

// The index of the first item equal to `text` without regard to case, else
// `defaultIndex`.
int ListChoiceIndex(const QStringList &items, const QString &text, int defaultIndex);

// ListChoiceIndex of the value of `key` in "ExtFontProp" (default `defaultText`).
int RestoreListChoice(const TIniFile &ini, const QString &key, const QStringList &items,
                      const QString &defaultText, int defaultIndex);
// Writes `text` under `key` in "ExtFontProp".
void SaveListChoice(TIniFile &ini, const QString &key, const QString &text);

} // namespace kv
