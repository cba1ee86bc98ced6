// SPDX-License-Identifier: MIT
#include "catalogue/fontlist.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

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
    for (const char *n : {"Liberation Serif", "dejavu sans", "Courier", "DejaVu Sans Mono", "arial"})
        list.AddObject(QString::fromLatin1(n), 1);
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("arial:1"), QStringLiteral("Courier:1"),
                                        QStringLiteral("dejavu sans:1"), QStringLiteral("DejaVu Sans Mono:1"),
                                        QStringLiteral("Liberation Serif:1")}));
}

TEST(FontList, EqualNamesGoBeforeTheFirstOfTheirEquals)
{
    TFontList list;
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
    for (int index : {-1, 1, 100}) {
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
    EXPECT_THROW((void)list.Strings(0), EListError);
}

TEST(FontList, LongNamesStayWhole)
{
    TFontList list;
    const QString longName = QStringLiteral("A Family Name Well Beyond Thirty-One Characters");
    list.AddObject(longName, 1);
    EXPECT_EQ(list.Strings(0), longName);
}
