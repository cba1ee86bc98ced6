// SPDX-License-Identifier: MIT
#include "app/findbar.h"

#include "platform/vcl/accessiblepane.h"
#include "platform/vcl/events.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace kv {

// Shows a one-line search field and turns its keys into signals for whoever owns the grid. The
// event filter on the field catches Enter, Down, Escape and copying before the field handles them;
// other keys go on to it as usual. Escape and the close button only send Closed(): the bar stays
// open until Close() is called.
TFindBar::TFindBar(QWidget *parent) : QFrame(parent)
{
    AccessibleAsPane<TFindBar>();
    setObjectName(QStringLiteral("FindBar"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 2, 2);
    layout->setSpacing(4);
    m_label = new QLabel(tr("Suchen :"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("FindEdit"));
    m_edit->setClearButtonEnabled(true);
    m_edit->setPlaceholderText(tr("Teil des Namens"));
    m_edit->setToolTip(tr("Nur Schriften, deren Name jedes Wort enthält; Eingabe oder Pfeil ab: zur Liste, "
                          "Esc: alle Schriften"));
    m_edit->setAccessibleName(CaptionToAccessibleName(m_label->text()));
    m_edit->setAccessibleDescription(m_edit->toolTip());
    m_edit->setMinimumWidth(160);
    m_edit->installEventFilter(this);
    m_label->setBuddy(m_edit);
    m_close = new QToolButton(this);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setToolTip(tr("Suche schließen (Esc)"));
    m_close->setAccessibleName(tr("Suche schließen"));
    // A click on the button leaves the focus where it was instead of drawing it onto the button.
    m_close->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_label);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_close);
    setAccessibleName(tr("Suche"));
    connect(m_edit, &QLineEdit::textChanged, this, &TFindBar::TextChanged);
    connect(m_close, &QToolButton::clicked, this, [this] { Q_EMIT Closed(); });
    hide();
}

TFindBar::~TFindBar() = default;

QString TFindBar::Text() const
{
    return m_edit->text();
}

void TFindBar::Open()
{
    show();
    raise();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it at once, while Enter or Down can still use it
    // as it stands.
    m_edit->selectAll();
}

void TFindBar::Close()
{
    // Hidden before it is emptied, so a receiver of TextChanged() already finds IsOpen() false. An
    // empty field sends no such signal.
    hide();
    m_edit->clear();
}

bool TFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keys on the number pad carry KeypadModifier; taking it away lets its Enter and arrow
        // count as plain keys.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down)) {
            Q_EMIT Accepted();
            return true;
        }
        if (mods == Qt::NoModifier && key->key() == Qt::Key_Escape) {
            Q_EMIT Closed();
            return true;
        }
        // With text selected this is passed over, and the field copies its own selection.
        if ((key->matches(QKeySequence::Copy) ||
             (mods == Qt::ControlModifier && key->key() == Qt::Key_Insert)) &&
            !m_edit->hasSelectedText()) {
            Q_EMIT CopyRequested();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kv
