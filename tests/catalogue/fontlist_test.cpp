// SPDX-License-Identifier: MIT
#include "catalogue/fontlist.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Each entry as "name:flag". The flag shows which of several equal names stands where.
QStringList names(const TFontList &list)
{
    QStringList out;
    for (const auto &e : list.entries())
        out << e.name + QLatin1Char(':') + QString::number(e.trueType);
    return out;
}

} // namespace

TEST(FontList, KeepsSortedWithoutRegardToCase)
{
    TFontList list;
    // An order by character code would put "Courier" and the other capitals before "arial".
    // "dejavu sans" precedes "DejaVu Sans Mono" because it is the shorter of two names that
    // otherwise match.
    for (const char *n : {"Liberation Serif", "dejavu sans", "Courier", "DejaVu Sans Mono", "arial"})
        list.AddObject(QString::fromLatin1(n), 1);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("arial:1"), QStringLiteral("Courier:1"),
                                        QStringLiteral("dejavu sans:1"), QStringLiteral("DejaVu Sans Mono:1"),
                                        QStringLiteral("Liberation Serif:1")}));
}

TEST(FontList, EqualNamesGoBeforeTheFirstOfTheirEquals)
{
    TFontList list;
    // AddObject returns the index the entry got. "FOO" equals "Foo" without case and goes in at 0,
    // pushing "Foo" to 1 and "Zed" to 2; "foo" then pushes all three down once more.
    EXPECT_EQ(list.AddObject(QStringLiteral("Foo"), 1), 0);
    EXPECT_EQ(list.AddObject(QStringLiteral("Zed"), 1), 1);
    EXPECT_EQ(list.AddObject(QStringLiteral("FOO"), 0), 0);
    EXPECT_EQ(list.AddObject(QStringLiteral("foo"), 1), 0);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("foo:1"), QStringLiteral("FOO:0"),
                                        QStringLiteral("Foo:1"), QStringLiteral("Zed:1")}));
}

TEST(FontList, DuplicatesAreKept)
{
    TFontList list;
    list.AddObject(QStringLiteral("Same"), 1);
    list.AddObject(QStringLiteral("Same"), 0);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects(0), 0); // the later one stands first
    EXPECT_EQ(list.Objects(1), 1);
}

TEST(FontList, IndexOutsideTheListRaisesTheListIndexError)
{
    TFontList list;
    list.AddObject(QStringLiteral("A"), 1);
    // With one entry only index 0 is valid: -1 lies below it, 1 is the count itself, 100 is far
    // outside.
    for (int index : {-1, 1, 100}) {
        // EXPECT_THROW checks the type of an exception but not its message, hence the try block;
        // ADD_FAILURE is reached only when nothing was thrown.
        try {
            (void)list.Strings(index);
            ADD_FAILURE() << "no error for index " << index;
        } catch (const EListError &e) {
            EXPECT_STREQ(e.what(), "Listenindex außerhalb des zulässigen Bereichs");
        }
        EXPECT_THROW((void)list.Objects(index), EListError);
    }
    EXPECT_EQ(list.Strings(0), QStringLiteral("A"));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    // Index 0 was valid before Clear; the check follows the current count.
    EXPECT_THROW((void)list.Strings(0), EListError);
}

TEST(FontList, LongNamesStayWhole)
{
    TFontList list;
    // 47 characters, more than the 31 a Windows LOGFONT face name can hold.
    const QString longName = QStringLiteral("A Family Name Well Beyond Thirty-One Characters");
    list.AddObject(longName, 1);
    EXPECT_EQ(list.Strings(0), longName);
}

TEST(FontList, AnUpdateGivesTheListThatAddingOneByOneGives)
{
    // Names that compare equal without case, duplicates, and entries listed
    // before the update began, in a scattered order.
    const QStringList before = {QStringLiteral("Mono"), QStringLiteral("arial"), QStringLiteral("Zed")};
    QStringList batch;
    for (int i = 0; i < 60; ++i) {
        // Steps through the 13 numbers in the order 0, 11, 9, 7 and so on, so each name turns up
        // four or five times, 13 places apart.
        const int n = (i * 37) % 13;
        const QString name = QStringLiteral("Family %1").arg(n);
        // 13 places further on the case pattern has moved by one, so a repeated name comes back in
        // another case: "FAMILY 0" at 0, "family 0" at 13.
        batch << (i % 3 == 0 ? name.toUpper() : i % 3 == 1 ? name.toLower() : name);
    }
    batch << QStringLiteral("ARIAL") << QStringLiteral("mono") << QStringLiteral("Zed");

    TFontList sequential;
    TFontList updated;
    for (const QString &name : before) {
        sequential.AddObject(name, 1);
        updated.AddObject(name, 1);
    }
    updated.BeginUpdate();
    for (qsizetype i = 0; i < batch.size(); ++i) {
        // The same spelling returns after 39 places, an odd distance, so its flag differs and a
        // swap of the two would show.
        sequential.AddObject(batch[i], int(i % 2));
        // During an update an entry has no final place yet, so AddObject returns -1 instead of an
        // index.
        EXPECT_EQ(updated.AddObject(batch[i], int(i % 2)), -1);
    }
    updated.EndUpdate();
    // The trueType flag tells equal names apart: the order among equals
    // must be the one-by-one order too.
    EXPECT_EQ(names(updated), names(sequential));
    ASSERT_EQ(updated.Count(), before.size() + batch.size());

    // Reading in the middle of an update sorts in what came so far.
    TFontList reading;
    reading.BeginUpdate();
    reading.AddObject(QStringLiteral("b"), 1);
    reading.AddObject(QStringLiteral("a"), 1);
    EXPECT_EQ(reading.Strings(0), QStringLiteral("a"));
    // Arrives after the read has sorted "a" and "b", with the update still open, and must still go
    // before its equal "a".
    reading.AddObject(QStringLiteral("A"), 0);
    reading.EndUpdate();
    EXPECT_EQ(names(reading),
              (QStringList{QStringLiteral("A:0"), QStringLiteral("a:1"), QStringLiteral("b:1")}));
}
