// SPDX-License-Identifier: MIT
#pragma once

#include <QTextBrowser>

class QTextFrame;

namespace kv {

// The help window's browser. It loads pages, style sheets and images only as
// ReadHelpFile allows (helpfilereader.h): regular files in the help folder,
// of bounded size, never blocking; a page's elements nest no deeper than
// LimitHtmlNesting lets them, and a page that Qt would still read with
// tables nested deeper is shown as its text. A page that may not be loaded
// shows why, in the program's language; an image that may not be loaded is
// left out. No other scheme than a file in the folder (and data: within a
// page) is loaded.
// `html` as the help window shows it: as it stands, or, when Qt reading it
// would nest tables deeper than kMaxHelpTableNesting (its rules for what
// closes what are not quite those of LimitHtmlNesting), only its text,
// whose layout is cheap.
QString ShallowHelpPage(const QString &html);

// How deep tables nest in the frame of a laid-out or parsed page.
int HelpTableDepth(const QTextFrame *root);

class THelpBrowser final : public QTextBrowser
{
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget *parent = nullptr);

    // The folder whose files may be loaded: the help document's.
    void SetHelpFolder(const QString &folder);
    const QString &HelpFolder() const { return m_folder; }

    QVariant loadResource(int type, const QUrl &name) override;

private:
    QString m_folder;
};

} // namespace kv
