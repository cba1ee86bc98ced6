// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kv {

// Texts are strings of at most 255 characters: the sample is shown, kept,
// measured and drawn as its first 255 characters.
inline constexpr qsizetype kSampleTextLength = 255;

// The first 255 characters of `text`.
QString SampleTextCut(const QString &text);
// What is measured and drawn of a sample: its first 255 characters, up to
// the first zero character.
QString MeasuredSampleText(const QString &text);

} // namespace kv
