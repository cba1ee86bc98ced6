// SPDX-License-Identifier: MIT
#include "app/familydetailsdialog.h"
#include "app/mainform.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/system/filemanager.h"
#include "platform/vcl/drawgrid.h"
#include "support/scopedenvironment.h"
#include "support/scratchdir.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace kv;

namespace {

class FamilyDetailsDialog : public InScratchDirectory
{
};

QStringList row(const QTreeWidget *list, int index)
{
    QStringList out;
    const QTreeWidgetItem *item = list->topLevelItem(index);
    for (int col = 0; item && col < list->columnCount(); ++col)
        out << item->text(col);
    return out;
}

} // namespace

// The default catalogue's DejaVu Sans: Book, Bold, Oblique, Bold Oblique.
TEST_F(FamilyDetailsDialog, ShowsTheFacesAndTheSelectedFacesFileAndNames)
{
    TFamilyDetailsDialog dialog(QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schriftdetails – DejaVu Sans"));
    ASSERT_EQ(dialog.FaceList->topLevelItemCount(), 4);
    EXPECT_EQ(row(dialog.FaceList, 0), (QStringList{QStringLiteral("Book"), QStringLiteral("400 (Normal)"),
                                                    QStringLiteral("aufrecht"), QStringLiteral("normal")}));
    EXPECT_EQ(row(dialog.FaceList, 1), (QStringList{QStringLiteral("Bold"), QStringLiteral("700 (Fett)"),
                                                    QStringLiteral("aufrecht"), QStringLiteral("normal")}));
    EXPECT_EQ(row(dialog.FaceList, 3),
              (QStringList{QStringLiteral("Bold Oblique"), QStringLiteral("700 (Fett)"),
                           QStringLiteral("schräg"), QStringLiteral("normal")}));

    // The first face is selected; each selection shows its own file.
    EXPECT_TRUE(dialog.FileLabel->text().endsWith(QStringLiteral("/DejaVuSans.ttf")));
    EXPECT_EQ(dialog.FormatLabel->text(), QStringLiteral("TrueType"));
    EXPECT_EQ(dialog.VersionLabel->text(), QStringLiteral("Version 2.37"));
    EXPECT_TRUE(dialog.LicenceLabel->text().startsWith(QStringLiteral("Fonts are (c) Bitstream")));
    EXPECT_EQ(dialog.KindLabel->text(), QStringLiteral("einfarbig, nicht variabel"));
    EXPECT_TRUE(dialog.LanguagesLabel->text().contains(QStringLiteral("el, ")))
        << dialog.LanguagesLabel->text().toStdString();
    dialog.FaceList->setCurrentItem(dialog.FaceList->topLevelItem(3));
    EXPECT_TRUE(dialog.FileLabel->text().endsWith(QStringLiteral("/DejaVuSans-BoldOblique.ttf")));

    // The folder button shows that face's file.
    QStringList started;
    {
        const ScopedProgramStarter starter([&](const QString &program, const QStringList &arguments) {
            started << program << arguments;
            return true;
        });
        const ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kolvex-bus");
        QTest::mouseClick(dialog.FolderBtn, Qt::LeftButton);
    }
    EXPECT_EQ(started, (QStringList{QStringLiteral("xdg-open"), QStringLiteral(KV_TEST_FONT_DIR)}));

    // Sized to its content, inside the screen, and fixed.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_LE(dialog.width(), 700);
    const QRect list = dialog.FaceList->viewport()->rect();
    const QRect last = dialog.FaceList->visualItemRect(dialog.FaceList->topLevelItem(3));
    EXPECT_TRUE(list.contains(last)) << "every face in view without scrolling";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

// The program makes a small fontconfig configuration current for the
// interface's own fonts; the catalogue keeps the full one. A family the
// interface does not use has no file in the small one, so every face and
// file must come from the catalogue's.
TEST_F(FamilyDetailsDialog, ListsEveryFaceAndFileOfAFamilyTheInterfaceDoesNotUse)
{
    ASSERT_TRUE(SplitFontConfigurationForInterface({QStringLiteral("DejaVu Sans Mono")}));
    struct Join
    {
        ~Join() { JoinFontConfiguration(); }
    } join;
    const struct
    {
        const char *family;
        QStringList files;
    } cases[] = {
        {"Liberation Serif",
         {QStringLiteral("LiberationSerif-Regular.ttf"), QStringLiteral("LiberationSerif-Bold.ttf"),
          QStringLiteral("LiberationSerif-Italic.ttf")}},
        {"Liberation Mono", {QStringLiteral("LiberationMono-Regular.ttf")}},
        {"DejaVu Sans",
         {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf"),
          QStringLiteral("DejaVuSans-Oblique.ttf"), QStringLiteral("DejaVuSans-BoldOblique.ttf")}},
        {"Kolvex Bitmap", {QStringLiteral("kolvex-bitmap.bdf")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.family);
        TFamilyDetailsDialog dialog(QString::fromLatin1(c.family));
        QStringList files;
        for (const TFaceDetails &face : dialog.faces()) {
            EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(face.file)).path(), QStringLiteral(KV_TEST_FONT_DIR));
            files << QFileInfo(QString::fromLocal8Bit(face.file)).fileName();
        }
        QStringList expected = c.files;
        files.sort();
        expected.sort();
        EXPECT_EQ(files, expected);
        EXPECT_EQ(dialog.FaceList->topLevelItemCount(), c.files.size());
        EXPECT_TRUE(dialog.FolderBtn->isEnabled());
        EXPECT_NE(dialog.FormatLabel->text(), QStringLiteral("–"));
    }
}

TEST_F(FamilyDetailsDialog, TheGridMenuOpensItForTheCurrentRowModally)
{
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.MainGrid->SetRow(3); // DejaVu Serif
    QString title;
    bool modal = false;
    // The dialog runs its own loop: look at it from inside, then Escape.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<QDialog *>(QApplication::activeModalWidget()) != nullptr);
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        title = dialog->windowTitle();
        modal = dialog->isModal();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(form.DetailsAction->isEnabled());
    EXPECT_EQ(form.DetailsAction->text(), QStringLiteral("Schriftdetails…"));
    form.DetailsAction->trigger();
    EXPECT_EQ(title, QStringLiteral("Schriftdetails – DejaVu Serif"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
