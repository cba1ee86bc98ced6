// SPDX-License-Identifier: MIT
#include "catalogue/sampletext.h"

namespace kv {

// Cuts a sample to the length limit first and then at the first zero character within it, if any.
QString SampleTextCut(const QString &text)
{
    return text.left(kSampleTextLength);
}

QString MeasuredSampleText(const QString &text)
{
    QString sample = SampleTextCut(text);
    const qsizetype end = sample.indexOf(QChar(0));
    if (end >= 0)
        sample.truncate(end);
    return sample;
}

} // namespace kv
