// SPDX-License-Identifier: MIT
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/form.h"
#include "platform/vcl/keypreview.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/spinedit.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

// One window of each kind with one control of each kind: every key typed in
// any of them reaches the window's preview first, as the same key-down and
// key-press, whichever control runs the preview.
TEST(KeyPreviewObject, EveryControlOfEveryWindowGivesTheSameKeyDown)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *(QWidget *window)> control;
    };
    const Case controls[] = {
        {"line edit", [](QWidget *w) { return new QLineEdit(w); }},
        {"spin edit", [](QWidget *w) { return new TSpinEdit(w); }},
        {"memo", [](QWidget *w) { return new TMemo(w); }},
    };
    struct Key
    {
        Qt::Key key;
        QString text;
        QString expected;
    };
    const Key keys[] = {
        {Qt::Key_Exclam, QStringLiteral("!"), QStringLiteral("down 255 press !")},
        {Qt::Key_Question, QStringLiteral("?"), QStringLiteral("down 255 press ?")},
        {Qt::Key_F5, QString(), QStringLiteral("down 116")},
        {Qt::Key_5, QStringLiteral("5"), QStringLiteral("down 53 press 5")},
    };

    for (const bool dialog : {false, true}) {
        for (const Case &c : controls) {
            QStringList log;
            auto down = [&](quint16 &key, TShiftState) { log << QStringLiteral("down %1").arg(key); };
            auto press = [&](QChar &ch) { log << QStringLiteral("press ") + ch; };
            std::unique_ptr<QWidget> window;
            if (dialog) {
                window = std::make_unique<QDialog>();
                new TKeyPreview(
                    window.get(), [] { return true; }, down, press);
            } else {
                auto form = std::make_unique<TForm>();
                form->KeyPreview = true;
                form->OnKeyDown = [&](QObject *, quint16 &key, TShiftState shift) { down(key, shift); };
                form->OnKeyPress = [&](QObject *, QChar &ch) { press(ch); };
                window = std::move(form);
            }
            QWidget *control = c.control(window.get());
            window->show();
            QApplication::setActiveWindow(window.get());
            control->setFocus();
            QWidget *target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << c.name;
            for (const Key &k : keys) {
                log.clear();
                QTest::keyClick(target, k.key, Qt::NoModifier);
                EXPECT_EQ(log.join(QLatin1Char(' ')), k.expected)
                    << (dialog ? "dialog, " : "form, ") << c.name << ", key " << k.expected.toStdString();
            }
        }
    }
}

// Every key press is announced by a shortcut override (Qt sends one before
// each press it delivers), which starts a new press: a press at the address
// of the one before, to a parent of its receiver, is no press travelling up
// but a new one. (Travelling up is seen once: form_test, F1 in a line edit.)
TEST(KeyPreviewObject, APressAtTheAddressOfTheOneBeforeIsANewPress)
{
    TForm form;
    auto *panel = new QWidget(&form);
    auto *edit = new QLineEdit(panel);
    form.KeyPreview = true;
    int downs = 0;
    form.OnKeyDown = [&](QObject *, quint16 &, TShiftState) { ++downs; };
    form.show();
    QApplication::setActiveWindow(&form);
    edit->setFocus();

    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(edit, &press); // the edit ignores F5: it travels up
    EXPECT_EQ(downs, 1);
    QApplication::sendEvent(panel, &press);
    EXPECT_EQ(downs, 2);
    // A shortcut override on its own starts a new press as well.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(panel, &override);
    QApplication::sendEvent(panel, &press);
    EXPECT_EQ(downs, 3);
}

// F1 opens a modal box (the help engine's "not found"); the box's own key
// events must not make the window forget the F1 that is still on its way up
// from the focused control, or the box comes back once for every parent.
TEST(KeyPreviewObject, AKeyWhoseHandlerOpensAModalBoxIsPreviewedOnceHoweverTheBoxCloses)
{
    struct Control
    {
        const char *name;
        std::function<QWidget *(QWidget *panel)> make;
    };
    const Control controls[] = {
        {"spin edit", [](QWidget *p) { return new TSpinEdit(p); }},
        {"memo", [](QWidget *p) { return new TMemo(p); }},
        {"grid", [](QWidget *p) { return new TDrawGrid(p); }},
        {"line edit", [](QWidget *p) { return new QLineEdit(p); }},
    };
    struct Closer
    {
        const char *name;
        std::function<void(QMessageBox &box)> close;
    };
    const Closer closers[] = {
        {"Enter", [](QMessageBox &box) { QTest::keyClick(box.focusWidget(), Qt::Key_Return); }},
        {"Escape", [](QMessageBox &box) { QTest::keyClick(box.focusWidget(), Qt::Key_Escape); }},
        {"mouse", [](QMessageBox &box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); }},
    };
    for (const Control &control : controls) {
        for (const Closer &closer : closers) {
            TForm form;
            auto *panel = new QWidget(&form);
            QWidget *target = control.make(panel);
            form.KeyPreview = true;
            int boxes = 0;
            form.OnKeyDown = [&](QObject *, quint16 &key, TShiftState) {
                if (key != VK_F1 || boxes > 5)
                    return;
                ++boxes;
                QMessageBox box(QMessageBox::Warning, QStringLiteral("Hilfe"),
                                QStringLiteral("nicht gefunden"), QMessageBox::Ok, &form);
                QTimer::singleShot(0, &box, [&] {
                    if (!box.focusWidget())
                        box.button(QMessageBox::Ok)->setFocus();
                    closer.close(box);
                });
                box.exec();
            };
            form.show();
            QApplication::setActiveWindow(&form);
            target->setFocus();
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr) << control.name;
            QTest::keyClick(focus, Qt::Key_F1);
            EXPECT_EQ(boxes, 1) << control.name << ", closed with " << closer.name;
        }
    }
}

TEST(KeyPreviewObject, EachWindowFindsItsOwnPreview)
{
    TForm form;
    QDialog dialog;
    QDialog plain;
    auto *preview = new TKeyPreview(&dialog, [] { return false; }, {}, {});
    EXPECT_EQ(TKeyPreview::of(&dialog), preview);
    ASSERT_NE(TKeyPreview::of(&form), nullptr);
    EXPECT_EQ(TKeyPreview::of(&form)->window(), &form);
    EXPECT_EQ(TKeyPreview::of(&plain), nullptr);
    EXPECT_FALSE(preview->isActive());
    form.KeyPreview = true;
    EXPECT_TRUE(TKeyPreview::of(&form)->isActive());
}

} // namespace
