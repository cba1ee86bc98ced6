// SPDX-License-Identifier: MIT
#include "platform/vcl/notebook.h"
#include "qtprint.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// Checks that a notebook keeps its named pages in order and that selecting by name or by index
// moves the same current page. The first page is current once pages are set, and a selection that
// matches no page changes nothing.
TEST(Notebook, NamedPagesSelectedByIndexAndName)
{
    TNotebook book;
    book.SetPages({QStringLiteral("Icon"), QStringLiteral("System")});
    EXPECT_EQ(book.AddPage(QStringLiteral("2")), 2);
    EXPECT_EQ(book.Pages(),
              QStringList({QStringLiteral("Icon"), QStringLiteral("System"), QStringLiteral("2")}));
    EXPECT_EQ(book.PageIndex(), 0);
    EXPECT_EQ(book.ActivePage(), QStringLiteral("Icon"));

    int changes = 0;
    book.OnPageChanged = [&](QObject *) { ++changes; };
    book.SetActivePage(QStringLiteral("2"));
    EXPECT_EQ(book.PageIndex(), 2);
    book.SetActivePage(QStringLiteral("nothing"));
    EXPECT_EQ(book.PageIndex(), 2);
    book.SetPageIndex(1);
    EXPECT_EQ(book.ActivePage(), QStringLiteral("System"));
    book.SetPageIndex(7);
    EXPECT_EQ(book.PageIndex(), 1);
    // Only the moves from 0 to 2 and from 2 to 1 count. The unknown name and index 7 report no
    // change.
    EXPECT_EQ(changes, 2);

    // Pages are child widgets in page order; what is put on a page shows with it.
    QWidget *page = book.FindPage(QStringLiteral("2"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, book.Page(2));
    EXPECT_EQ(page->parentWidget(), &book);
    EXPECT_EQ(book.FindPage(QStringLiteral("3")), nullptr);
    // Added before the book is shown, because Qt leaves a child added to a visible parent hidden
    // until it is shown itself.
    auto *label = new QLabel(page);
    book.show();
    book.SetPageIndex(2);
    EXPECT_TRUE(label->isVisible());
    book.SetPageIndex(0);
    EXPECT_FALSE(label->isVisible());
}

} // namespace
