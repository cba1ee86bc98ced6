// SPDX-License-Identifier: MIT
#include "platform/vcl/form.h"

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

const char kAlignProperty[] = "kvAlign";

} // namespace

void SetControlAlign(QWidget *control, TAlign align)
{
    control->setProperty(kAlignProperty, int(align));
    if (QWidget *parent = control->parentWidget())
        AlignChildren(parent);
}

TAlign ControlAlign(const QWidget *control)
{
    const QVariant value = control->property(kAlignProperty);
    return value.isValid() ? TAlign(value.toInt()) : TAlign::alNone;
}

void AlignChildren(QWidget *parent)
{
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
        std::stable_sort(list.begin(), list.end(), [&](QWidget *a, QWidget *b) { return key(a) < key(b); });
    };
    sortBy(byAlign[int(TAlign::alTop)], [](QWidget *w) { return w->y(); });
    sortBy(byAlign[int(TAlign::alBottom)], [](QWidget *w) { return -(w->y() + w->height()); });
    sortBy(byAlign[int(TAlign::alLeft)], [](QWidget *w) { return w->x(); });
    sortBy(byAlign[int(TAlign::alRight)], [](QWidget *w) { return -(w->x() + w->width()); });

    QRect rest = parent->contentsRect();
    for (QWidget *w : byAlign[int(TAlign::alTop)]) {
        w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
        rest.setTop(rest.top() + w->height());
    }
    for (QWidget *w : byAlign[int(TAlign::alBottom)]) {
        w->setGeometry(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
        rest.setBottom(rest.bottom() - w->height());
    }
    for (QWidget *w : byAlign[int(TAlign::alLeft)]) {
        w->setGeometry(rest.left(), rest.top(), w->width(), std::max(0, rest.height()));
        rest.setLeft(rest.left() + w->width());
    }
    for (QWidget *w : byAlign[int(TAlign::alRight)]) {
        w->setGeometry(rest.right() + 1 - w->width(), rest.top(), w->width(), std::max(0, rest.height()));
        rest.setRight(rest.right() - w->width());
    }
    for (QWidget *w : byAlign[int(TAlign::alClient)])
        w->setGeometry(rest.left(), rest.top(), std::max(0, rest.width()), std::max(0, rest.height()));
}

TForm::TForm(QWidget *parent) : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags())
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

TForm::~TForm()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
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
    close();
}

void TForm::DoDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    InvokeHandler([this] {
        if (OnDestroy)
            OnDestroy(this);
    });
}

void TForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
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
    AlignChildren(this);
    InvokeHandler([this] {
        if (OnResize)
            OnResize(this);
    });
}

void TForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    InvokeHandler([&] {
        if (OnCloseQuery)
            OnCloseQuery(this, canClose);
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    InvokeHandler([this] {
        if (OnClose)
            OnClose(this);
    });
    event->accept();
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        // The key press before it has gone its whole way.
        m_lastKeyEvent = nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || m_forwarding)
        return QWidget::eventFilter(watched, event);
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || receiver->window() != this)
        return false;
    // A key press nobody takes travels up the parents; only its first
    // receiver counts.
    if (event == m_lastKeyEvent && m_lastKeyReceiver && receiver != m_lastKeyReceiver &&
        receiver->isAncestorOf(m_lastKeyReceiver))
        return false;
    m_lastKeyEvent = event;
    m_lastKeyReceiver = receiver;
    // Our own controls and the form itself run the preview themselves.
    if (receiver == this || IsKeyDispatcher(receiver) || !KeyPreview)
        return false;
    return previewKey(receiver, static_cast<QKeyEvent *>(event));
}

bool TForm::previewKey(QWidget *receiver, QKeyEvent *event)
{
    const TShiftState shift = ShiftStateFromQt(event->modifiers());
    const quint16 original = VirtualKeyFromQt(event->key(), event->modifiers());
    quint16 key = original;
    if (key != 0)
        InvokeHandler([&] {
            if (OnKeyDown)
                OnKeyDown(this, key, shift);
        });
    const QChar originalChar = CharFromKeyEvent(event);
    QChar ch = originalChar;
    if (!ch.isNull())
        InvokeHandler([&] {
            if (OnKeyPress)
                OnKeyPress(this, ch);
        });
    const bool keyKept = original == 0 || key != 0;
    if (keyKept && ch == originalChar)
        return false;
    if (!keyKept && ch.isNull())
        return true;
    // Hand the control what is left of the key press.
    QKeyEvent rest(QEvent::KeyPress, keyKept ? event->key() : int(Qt::Key_unknown),
                   keyKept ? event->modifiers() : Qt::NoModifier, ch.isNull() ? QString() : QString(ch),
                   event->isAutoRepeat());
    m_forwarding = true;
    QCoreApplication::sendEvent(receiver, &rest);
    m_forwarding = false;
    return true;
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    // Only a key press that was meant for the form itself, not one that a
    // child left unhandled.
    if (event != m_lastKeyEvent || m_lastKeyReceiver != this) {
        QWidget::keyPressEvent(event);
        return;
    }
    const TKeyOutcome outcome = DispatchKey(this, event, OnKeyDown, OnKeyPress);
    Q_UNUSED(outcome);
    event->accept();
}

} // namespace kv
