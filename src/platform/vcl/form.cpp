// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

#include "platform/vcl/keypreview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVariant>
#include <algorithm>
#include <vector>

namespace kv {

namespace {

// Aligns child widgets to the edges of their parent and turns a form's Qt events into its On...
// handlers. The alignment is kept as a dynamic property on the child, and AlignChildren reads it
// whenever an alignment is set or the form is resized. Show, resize, close and destroy handlers
// run through InvokeHandler. Keys meant for the form itself go through DispatchKey, while
// m_keyPreview holds the callbacks for keys previewed on their way to other controls.
const char kAlignProperty[] = "kvAlign";

// A window of the program is a frame to assistive technology, as a desktop's
// own windows are (Qt calls a plain widget a filler).
QAccessibleInterface *formFactory(const QString &, QObject *object)
{
    // A form embedded in another widget is no window and gets null, which leaves it to Qt's own
    // interface.
    if (auto *form = qobject_cast<TForm *>(object); form && form->isWindow())
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

void SetControlAlign(QWidget *control, TAlign align)
{
    control->setProperty(kAlignProperty, int(align));
    // The new alignment takes effect at once and may move the siblings too.
    if (QWidget *parent = control->parentWidget())
        AlignChildren(parent);
}

TAlign ControlAlign(const QWidget *control)
{
    const QVariant value = control->property(kAlignProperty);
    // A control whose property was never set counts as not aligned.
    return value.isValid() ? TAlign(value.toInt()) : TAlign::alNone;
}

void AlignChildren(QWidget *parent)
{
    // Indexed by the number of the TAlign value, which therefore has to stay below 6.
    std::vector<QWidget *> byAlign[6];
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || widget->isWindow() || widget->isHidden())
            continue;
        const TAlign align = ControlAlign(widget);
        if (align != TAlign::alNone)
            byAlign[int(align)].push_back(widget);
    }
    // Controls of one edge keep the order of their current places.
    auto sortBy = [](std::vector<QWidget *> &list, auto key) {
        // The sort is stable, so controls with equal keys stay in the parent's child order.
        std::stable_sort(list.begin(), list.end(), [&](QWidget *a, QWidget *b) { return key(a) < key(b); });
    };
    sortBy(byAlign[int(TAlign::alTop)], [](QWidget *w) { return w->y(); });
    // The far edge is negated to put the lowest control first: bottoms at 100 and 80 sort as -100
    // and -80, so the one at 100 stays outermost.
    sortBy(byAlign[int(TAlign::alBottom)], [](QWidget *w) { return -(w->y() + w->height()); });
    sortBy(byAlign[int(TAlign::alLeft)], [](QWidget *w) { return w->x(); });
    sortBy(byAlign[int(TAlign::alRight)], [](QWidget *w) { return -(w->x() + w->width()); });

    // The space still free. Top and bottom controls take the full width first, left and right ones
    // share the height between them, and the client gets what remains.
    QRect rest = parent->contentsRect();
    for (QWidget *w : byAlign[int(TAlign::alTop)]) {
        w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
        rest.setTop(rest.top() + w->height());
    }
    for (QWidget *w : byAlign[int(TAlign::alBottom)]) {
        // QRect's bottom() is the last row inside, hence the + 1: with bottom 99 and height 20 the
        // control starts at 80 and the new bottom is 79.
        w->setGeometry(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
        rest.setBottom(rest.bottom() - w->height());
    }
    for (QWidget *w : byAlign[int(TAlign::alLeft)]) {
        // The height can fall below zero when the top and bottom controls need more than the
        // parent has.
        w->setGeometry(rest.left(), rest.top(), w->width(), std::max(0, rest.height()));
        rest.setLeft(rest.left() + w->width());
    }
    for (QWidget *w : byAlign[int(TAlign::alRight)]) {
        w->setGeometry(rest.right() + 1 - w->width(), rest.top(), w->width(), std::max(0, rest.height()));
        rest.setRight(rest.right() - w->width());
    }
    // Client controls do not shrink the rest, so several of them get the same rectangle.
    for (QWidget *w : byAlign[int(TAlign::alClient)])
        w->setGeometry(rest.left(), rest.top(), std::max(0, rest.width()), std::max(0, rest.height()));
}

// With a parent, Qt::Window keeps the form a window of its own instead of a part inside the
// parent.
TForm::TForm(QWidget *parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_keyPreview(new TKeyPreview(
                                                                    this, [this] { return KeyPreview; },
                                                                    [this](quint16 &key, TShiftState shift) {
                                                                        // Looked up when a key arrives, so a handler may be
                                                                        // set or replaced after construction.
                                                                        if (OnKeyDown)
                                                                            OnKeyDown(this, key, shift);
                                                                    },
                                                                    [this](QChar &key) {
                                                                        if (OnKeyPress)
                                                                            OnKeyPress(this, key);
                                                                    }))
{
    // Runs with the first form only, so the factory is installed once for the program.
    static const bool accessible = [] {
        QAccessible::installFactory(formFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    // The form runs its own key presses through DispatchKey (keyPressEvent).
    MarkKeyDispatcher(this);
}

TForm::~TForm()
{
    // Called here while the TForm members, OnDestroy among them, still exist.
    DoDestroy();
}

void TForm::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

QString TForm::Caption() const
{
    return windowTitle();
}

void TForm::SetClientSize(int width, int height)
{
    resize(width, height);
}

void TForm::Close()
{
    // Goes through closeEvent, so OnCloseQuery can still refuse.
    close();
}

void TForm::DoDestroy()
{
    if (m_destroyed)
        return;
    // Set before the handler runs, so a second call, even from within OnDestroy, does nothing.
    m_destroyed = true;
    InvokeHandler([this] {
        if (OnDestroy)
            OnDestroy(this);
    });
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimized window is
    // restored, and does not count as showing the form.
    if (event->spontaneous())
        return;
    InvokeHandler([this] {
        if (OnShow)
            OnShow(this);
    });
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Aligned before the handler runs, so OnResize finds the children in their new places.
    AlignChildren(this);
    InvokeHandler([this] {
        if (OnResize)
            OnResize(this);
    });
}

void TForm::closeEvent(QCloseEvent *event)
{
    // Stays true without a handler, or when the handler throws before changing it, and the form
    // then closes.
    bool canClose = true;
    InvokeHandler([&] {
        if (OnCloseQuery)
            OnCloseQuery(this, canClose);
    });
    if (!canClose) {
        // Ignoring the event keeps the window open, and OnClose does not run.
        event->ignore();
        return;
    }
    InvokeHandler([this] {
        if (OnClose)
            OnClose(this);
    });
    event->accept();
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Only a key press that was meant for the form itself, not one that a
    // child left unhandled.
    if (!m_keyPreview->isFirstReceiver(event, this)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const TKeyOutcome outcome = DispatchKey(this, event, OnKeyDown, OnKeyPress);
    Q_UNUSED(outcome);
    // Accepted whatever the handlers left of the key, so Qt does not pass it on to a parent.
    event->accept();
}

} // namespace kv
