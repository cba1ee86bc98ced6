// SPDX-License-Identifier: MIT
#include "platform/vcl/helpwindow.h"

#include "platform/vcl/helpbrowser.h"
#include "platform/vcl/helpbrowseraccessible.h"
#include "platform/vcl/onscreen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// Builds the help window, a row of three buttons over a browser that fills the rest, and wires
// them together. The constructor loads no document; ShowContents gives the browser its folder and
// source and then brings the window to the front. The place shown and the history live in the
// browser, so Source() and the contents button ask it instead of keeping a copy. The back and
// forward buttons follow the browser's availability signals.
QToolButton *toolButton(QWidget *parent, const QString &text, const QString &toolTip)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    return button;
}

// The help window is a frame to assistive technology, as the main window is.
QAccessibleInterface *helpWindowFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<THelpWindow *>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    // Null lets Qt go on to its other factories, so objects of other classes keep their usual
    // interface.
    return nullptr;
}

} // namespace

THelpWindow::THelpWindow(const QString &title, QWidget *owner) : QWidget(owner, Qt::Window)
{
    // A function-local static is initialised once, so the factory goes in with the first window
    // and later windows skip it.
    static const bool accessible = [] {
        QAccessible::installFactory(helpWindowFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(title);
    // The help window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);
    // At every showing wholly on the screen of its owner.
    KeepOnScreen(this);

    m_contentsButton = toolButton(this, QCoreApplication::translate("kv::THelpWindow", "Inhalt"),
                                  QCoreApplication::translate("kv::THelpWindow", "Zum Inhaltsverzeichnis"));
    m_backButton = toolButton(this, QCoreApplication::translate("kv::THelpWindow", "Zurück"),
                              QCoreApplication::translate("kv::THelpWindow", "Zur vorigen Stelle"));
    m_forwardButton = toolButton(this, QCoreApplication::translate("kv::THelpWindow", "Vorwärts"),
                                 QCoreApplication::translate("kv::THelpWindow", "Zur nächsten Stelle"));
    // A new browser has no history to move in; the availability signals connected below enable the
    // buttons when there is some.
    m_backButton->setEnabled(false);
    m_forwardButton->setEnabled(false);

    m_browser = new THelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links within the help folder load here; web and mail addresses go to
    // the desktop's handler (QDesktopServices).
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(true);
    MakeAccessibleDocument(m_browser);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_contentsButton);
    buttons->addWidget(m_backButton);
    buttons->addWidget(m_forwardButton);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);

    connect(m_browser, &QTextBrowser::backwardAvailable, m_backButton, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forwardButton, &QWidget::setEnabled);
    connect(m_backButton, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forwardButton, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_contentsButton, &QToolButton::clicked, this, [this] {
        // Empty until a document has been loaded, and then there is no top to go to.
        QUrl top = m_browser->source();
        if (top.isEmpty())
            return;
        top.setFragment(QString());
        // From "help.html#print" this goes to "help.html" as a step of its own. Without a fragment
        // the source is already right and only the scroll bar has to move.
        if (m_browser->source() != top)
            m_browser->setSource(top);
        m_browser->verticalScrollBar()->setValue(0);
    });
}

void THelpWindow::ShowContents(const QString &documentPath)
{
    const QUrl document = QUrl::fromLocalFile(documentPath);
    // Only the files of the document's own folder are loaded.
    m_browser->SetHelpFolder(QFileInfo(documentPath).absolutePath());
    // Compared without its fragment, so a section of the same file does not count as a new
    // document and the history survives.
    QUrl shown = m_browser->source();
    shown.setFragment(QString());
    if (shown != document) {
        m_browser->setSource(document);
        // A new document starts a new history.
        m_browser->clearHistory();
    } else if (m_browser->source() != document) {
        // Same file, but at a section: an ordinary navigation to its top, so Back can still return
        // to that section.
        m_browser->setSource(document);
    }
    // Needed also when the source did not change, since the reader may have scrolled away from the
    // top.
    m_browser->verticalScrollBar()->setValue(0);
    m_browser->horizontalScrollBar()->setValue(0);

    // show() alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    // A window that is already visible may lie behind others, where showing it again changes
    // nothing.
    raise();
    activateWindow();
}

void THelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier, like any other key, goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QUrl THelpWindow::Source() const
{
    return m_browser->source();
}

} // namespace kv
