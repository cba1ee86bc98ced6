// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "info/aboutbox.h"
#include "info/infoadds.h"
#include "platform/vcl/label.h"
#include "platform/vcl/notebook.h"
#include "platform/vcl/scroller.h"
#include "platform/vcl/speedbutton.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace kv;

// The information button opens a new dialog at every click: the program's
// own version resource, the run-wide notes, freed when it closes.
TEST(InfoButton, OpensAFreshDialogWithVersionAndNotesAtEveryClick)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    {
        TInfoAddsHolder notes;
        TMainForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

        std::vector<QPointer<TAboutBox>> opened;
        std::optional<ScopedAboutBoxShowHook> hook;
        hook.emplace([&](TAboutBox &box) {
            opened.emplace_back(&box);
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Infos"));
            EXPECT_EQ(box.Version->Caption(), QStringLiteral("Version 1.2.2.0 (1) 16-Bit"));
            EXPECT_TRUE(box.Copyright->Caption().contains(QStringLiteral("2001")))
                << box.Copyright->Caption().toStdString();
            EXPECT_EQ(box.Notebook->PageCount(), 29);
            box.show(); // the dialog's first showing selects the icon page
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
            EXPECT_EQ(box.Notebook->PageIndex(), 0);
            EXPECT_EQ(box.Scroller->Max(), 28);
        });
        QTest::mouseClick(form.InfoBtn, Qt::LeftButton);
        QTest::mouseClick(form.InfoBtn, Qt::LeftButton);
        hook.reset();

        ASSERT_EQ(opened.size(), 2u);
        EXPECT_TRUE(opened[0].isNull()); // freed when it closed
        EXPECT_TRUE(opened[1].isNull());
    }
    QDir::setCurrent(previous);
}
