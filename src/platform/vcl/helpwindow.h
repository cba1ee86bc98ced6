// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/helpbrowser.h"

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace kv {

// The help engine's window: the help document in a browser with links that
// work, and buttons for the contents page, back and forward. Links inside
// the document move within it; links to web or mail addresses go to the
// system's handler for them.
class THelpWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit THelpWindow(const QString &title, QWidget *owner = nullptr);

    // Loads the document (when it is not the one shown) and shows its top,
    // where the contents stand, then shows and raises the window.
    void ShowContents(const QString &documentPath);

    QTextBrowser *Browser() const { return m_browser; }
    QUrl Source() const;

protected:
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    THelpBrowser *m_browser = nullptr;
    QToolButton *m_contentsButton = nullptr;
    QToolButton *m_backButton = nullptr;
    QToolButton *m_forwardButton = nullptr;
};

} // namespace kv
