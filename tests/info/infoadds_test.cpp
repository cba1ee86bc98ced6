// SPDX-License-Identifier: MIT
// The shape of the notes list: count, lengths, line breaks, the one
// paragraph that names the notes web site.
#include "info/infoadds.h"
#include "info/infosettings.h"
#include "platform/vcl/qtprint.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The shape holds for the default host; another host changes the 26th
// paragraph's length by the difference.
const QString kHost = QLatin1String(KV_NOTES_HOST);
const qsizetype kHostDelta = kHost.size() - qsizetype(sizeof("notes.kolvex.example") - 1);

} // namespace

TEST(InfoAdds, ShapeOfTheParagraphs)
{
    const TInfoAdds notes;
    ASSERT_EQ(notes.size(), 27);
    qsizetype total = 0;
    int carriageReturns = 0;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString &p = notes.at(i);
        const qsizetype length = p.size() - (i == 25 ? kHostDelta : 0);
        EXPECT_GE(length, 81);
        EXPECT_LE(length, 155);
        total += p.size();
        EXPECT_FALSE(p.contains(u'\n'));
        const int expectedCr = (i == 0 || i == 26) ? 2 : (i == 3 || i == 4 || i == 9) ? 1 : 0;
        EXPECT_EQ(p.count(u'\r'), expectedCr);
        carriageReturns += int(p.count(u'\r'));
        EXPECT_EQ(p.contains(kHost, Qt::CaseInsensitive), i == 25);
        EXPECT_FALSE(p.trimmed().isEmpty());
    }
    EXPECT_EQ(total, 3481 + kHostDelta);
    EXPECT_EQ(carriageReturns, 7);
}

TEST(InfoAdds, FixedOrderAndGermanText)
{
    const TInfoAdds first;
    const TInfoAdds second;
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first.front().startsWith(QStringLiteral("Willkommen")));
    // Umlauts come through as single characters; every character is one
    // of code page 1252's (these texts need no more than Latin-1 letters).
    EXPECT_TRUE(first.join(QString()).contains(u'\u00FC'));
    for (const QString &p : first)
        for (QChar c : p)
            EXPECT_TRUE((c.unicode() >= 0x20 && c.unicode() < 0x7F) ||
                        (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) || c == u'\r')
                << int(c.unicode());
}

TEST(InfoAdds, RunWideInstance)
{
    EXPECT_EQ(InfoAddsList(), nullptr);
    {
        const TInfoAddsHolder holder;
        TInfoAdds *list = InfoAddsList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->size(), 27);
        CreateInfoAdds(); // a second call keeps the one instance
        EXPECT_EQ(InfoAddsList(), list);
    }
    EXPECT_EQ(InfoAddsList(), nullptr);
}
