// SPDX-License-Identifier: MIT
#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "qtprint.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

// Checks when a TForm raises its events, what its handlers can stop, and that aligned children
// follow its size. The handlers mostly append to a string list, which the tests compare with the
// expected sequence. FormEvents tests build their own form and assign handlers before the call
// that should trigger them. The KeyPreview fixture shares one form holding a line edit, and its
// key handlers log each call and can zero the key or character.
class FormEvents : public ::testing::Test
{
protected:
    QStringList log;
};

TEST_F(FormEvents, ResizeComesBeforeShowAndShowBeforeThePaint)
{
    TForm form;
    // Set while OnResize is still empty, so this call logs nothing and the first entry has to come
    // from showing the form.
    form.SetClientSize(300, 200);
    form.OnResize = [&](QObject *sender) {
        EXPECT_EQ(sender, &form);
        log << QStringLiteral("resize %1x%2").arg(form.width()).arg(form.height());
    };
    form.OnShow = [&](QObject *) { log << QStringLiteral("show"); };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("resize 300x200"));
    // Index 1 means that exactly one resize came before the show, not merely some.
    EXPECT_EQ(log.indexOf(QStringLiteral("show")), 1);
    form.hide();
    form.show();
    EXPECT_EQ(log.count(QStringLiteral("show")), 2);
    form.SetClientSize(320, 200);
    EXPECT_EQ(log.last(), QStringLiteral("resize 320x200"));
}

TEST_F(FormEvents, CloseQueryCanRefuseAndOnCloseRunsOnlyWhenAllowed)
{
    TForm form;
    bool allow = false;
    // The answer goes back through canClose. The lambda reads allow at each call, so changing the
    // variable is enough to let the next Close() through.
    form.OnCloseQuery = [&](QObject *, bool &canClose) {
        log << QStringLiteral("query");
        canClose = allow;
    };
    form.OnClose = [&](QObject *) { log << QStringLiteral("close"); };
    form.show();
    form.Close();
    EXPECT_TRUE(form.isVisible());
    allow = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    // Two queries but one close: the refused attempt ended before OnClose.
    EXPECT_EQ(log, QStringList({QStringLiteral("query"), QStringLiteral("query"), QStringLiteral("close")}));
}

TEST_F(FormEvents, DestroyRunsOnce)
{
    int count = 0;
    {
        // Two explicit calls and then the destructor give three chances to raise OnDestroy, yet
        // the count may only reach 1. The second block makes no explicit call, so there the
        // destructor has to raise it, which brings the count to 2.
        TForm form;
        form.OnDestroy = [&](QObject *) { ++count; };
        form.DoDestroy();
        form.DoDestroy();
    }
    EXPECT_EQ(count, 1);
    {
        TForm form;
        form.OnDestroy = [&](QObject *) { ++count; };
    }
    EXPECT_EQ(count, 2);
}

TEST_F(FormEvents, AnExceptionInAHandlerIsShownAndTheFormGoesOn)
{
    QStringList shown;
    // Constructed before the form and so destroyed after it, which keeps the sink in place for the
    // form's whole life.
    const ScopedExceptionSink sink([&](const QString &m) { shown << m; });
    TForm form;
    form.OnShow = [](QObject *) { throw Exception(QStringLiteral("Kann nicht nach x schreiben")); };
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shown, QStringList({QStringLiteral("Kann nicht nach x schreiben")}));
}

TEST_F(FormEvents, AlignedChildrenFollowTheForm)
{
    TForm form;
    form.SetClientSize(585, 336);
    auto *top = new QWidget(&form);
    // Top alignment keeps the height of 81 and replaces the width of 10 with the form's 585. The
    // client child gets what is left, 336 - 81 = 255 pixels, and after the resize 400 - 81 = 319.
    top->resize(10, 81);
    auto *client = new QWidget(&form);
    SetControlAlign(top, TAlign::alTop);
    SetControlAlign(client, TAlign::alClient);
    int clientWidthSeen = -1;
    form.OnResize = [&](QObject *) { clientWidthSeen = client->width(); };
    form.show();
    EXPECT_EQ(top->geometry(), QRect(0, 0, 585, 81));
    EXPECT_EQ(client->geometry(), QRect(0, 81, 585, 255));
    form.SetClientSize(700, 400);
    EXPECT_EQ(clientWidthSeen, 700); // laid out before OnResize runs
    EXPECT_EQ(client->geometry(), QRect(0, 81, 700, 319));
}

// Key preview with an ordinary Qt control inside the form.
class KeyPreview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        // The form owns the line edit as its parent, so the raw pointer is valid only as long as
        // the form.
        edit = new QLineEdit(form.get());
        form->OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState shift) {
            EXPECT_EQ(sender, form.get());
            log << QStringLiteral("form down %1%2")
                       .arg(key)
                       .arg(shift & TShiftFlag::ssCtrl ? QStringLiteral("+ctrl") : QString());
            // Compared at each call, so a test can choose another key to swallow between two
            // clicks.
            if (key == swallowKey)
                key = 0;
        };
        form->OnKeyPress = [this](QObject *, QChar &ch) {
            log << QStringLiteral("form press %1").arg(ch);
            if (ch == swallowChar)
                ch = QChar(0);
        };
        form->show();
        // A widget has the keyboard focus only while its window is active, so the form is
        // activated before the edit asks for it.
        QApplication::setActiveWindow(form.get());
        edit->setFocus();
    }

    std::unique_ptr<TForm> form;
    QLineEdit *edit = nullptr;
    QStringList log;
    // No key sent by these tests has this code, so nothing is swallowed until a test sets another
    // value.
    quint16 swallowKey = 0xFFFF;
    QChar swallowChar = QChar(0xFFFF);
};

TEST_F(KeyPreview, FormSeesKeysOfItsControlsOnceBeforeThem)
{
    form->KeyPreview = true;
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_F1); // the line edit ignores F1: it travels up, still one preview
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    // F1 produces no character, so it adds a key-down (112) but no press, which makes three
    // entries for two clicks.
    EXPECT_EQ(log, QStringList({QStringLiteral("form down 65"), QStringLiteral("form press a"),
                                QStringLiteral("form down 112")}));
}

TEST_F(KeyPreview, KeyZeroKeepsTheKeyFromTheControlButNotItsCharacter)
{
    form->KeyPreview = true;
    edit->setText(QStringLiteral("xy"));
    // With the cursor behind the y, a Backspace that got through would leave "x".
    edit->setCursorPosition(2);
    swallowKey = VK_BACK;
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("xy"));
    swallowKey = 0x42; // 'B': the key-down goes, the character still arrives
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(edit->text(), QStringLiteral("xyb"));
    // swallowKey is still 0x42, so the key-down of C passes untouched and only its character is
    // zeroed, which is enough to keep it out of the edit.
    swallowChar = QLatin1Char('c');
    QTest::keyClick(edit, Qt::Key_C);
    EXPECT_EQ(edit->text(), QStringLiteral("xyb"));
}

TEST_F(KeyPreview, OffMeansTheFormSeesOnlyItsOwnKeys)
{
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    // Sent to the form itself, so OnKeyDown runs although KeyPreview was not switched on.
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(log, QStringList({QStringLiteral("form down 112")}));
}

} // namespace
