// SPDX-License-Identifier: MIT
#include "platform/vcl/helpbrowser.h"

#include "platform/system/helpfilereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <utility>
#include <vector>

namespace kv {

namespace {

// The page shown in place of one that may not be loaded.
QString refusalPage(const QString &path, HelpFileError error)
{
    QString reason;
    switch (error) {
    case HelpFileError::Outside:
        reason =
            QCoreApplication::translate("kv::THelpBrowser", "Die Seite liegt nicht im Ordner der Hilfe.");
        break;
    case HelpFileError::NotAFile:
        reason = QCoreApplication::translate("kv::THelpBrowser", "Die Seite ist keine Datei.");
        break;
    case HelpFileError::TooLarge:
        // Shifting right by 20 turns the byte limit into whole megabytes of 1048576 bytes each.
        reason = QCoreApplication::translate("kv::THelpBrowser", "Die Seite ist größer als %1 MB.")
                     .arg(kMaxHelpPageBytes >> 20);
        break;
    case HelpFileError::Unreadable:
    case HelpFileError::None:
        reason = QCoreApplication::translate("kv::THelpBrowser", "Die Seite kann nicht gelesen werden.");
        break;
    }
    // The three-argument arg() fills all places in one pass, so a path that itself contains "%1"
    // is not filled in again. Each part is escaped because a path may hold characters such as &
    // that mean something in HTML.
    return QStringLiteral("<html><body><h1>%1</h1><p>%2</p><p><code>%3</code></p></body></html>")
        .arg(QCoreApplication::translate("kv::THelpBrowser", "Hilfeseite nicht angezeigt").toHtmlEscaped(),
             reason.toHtmlEscaped(), QDir::toNativeSeparators(path).toHtmlEscaped());
}

// A refused resource is an empty one, not a null one: for a null one the
// document would open the file itself.
QVariant refused()
{
    return QVariant(QByteArray());
}

// A document that loads nothing: a page is read in it only to see how Qt
// nests its tables.
class TScratchDocument final : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return refused(); }
};

} // namespace

// Walks the frame tree with a stack of its own instead of recursing, so deep nesting does not use
// up the call stack. The root counts 0 and only a table frame adds one: a table in a cell of
// another table gives 2.
int HelpTableDepth(const QTextFrame *root)
{
    int deepest = 0;
    std::vector<std::pair<const QTextFrame *, int>> frames{{root, 0}};
    while (!frames.empty()) {
        // Copied, not referenced: pop_back() destroys the entry.
        const auto [frame, depth] = frames.back();
        frames.pop_back();
        deepest = std::max(deepest, depth);
        for (const QTextFrame *child : frame->childFrames())
            frames.emplace_back(child, depth + (qobject_cast<const QTextTable *>(child) ? 1 : 0));
    }
    return deepest;
}

QString ShallowHelpPage(const QString &html)
{
    TScratchDocument document;
    document.setHtml(html);
    if (HelpTableDepth(document.rootFrame()) <= kMaxHelpTableNesting)
        return html;
    // Escaped, so that a literal < in the text is not read as markup again; pre-wrap keeps the
    // line breaks of the plain text.
    return QStringLiteral("<html><body><p style=\"white-space: pre-wrap\">%1</p></body></html>")
        .arg(document.toPlainText().toHtmlEscaped());
}

THelpBrowser::THelpBrowser(QWidget *parent) : QTextBrowser(parent) {}

void THelpBrowser::SetHelpFolder(const QString &folder)
{
    m_folder = folder;
}

QVariant THelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QLatin1String("data"))
        return QTextBrowser::loadResource(type, name); // within the page, as large as the page at most
    QUrl url = name;
    // A relative name counts from the current page: img/a.png on /h/b.html becomes /h/img/a.png.
    // Before the first page it stays relative and is looked up in m_folder below.
    if (url.isRelative() && !source().isEmpty())
        url = source().resolved(name);
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return refused();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(m_folder).filePath(url.path());
    const bool page = type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource ||
                      type == QTextDocument::MarkdownResource;
    const HelpFile file = ReadHelpFile(path, m_folder, page ? kMaxHelpPageBytes : kMaxHelpImageBytes);
    // Only a page can show the reason; a style sheet or an image gets the empty, non-null value.
    if (file.error != HelpFileError::None)
        return type == QTextDocument::HtmlResource ? QVariant(refusalPage(path, file.error)) : refused();
    if (type == QTextDocument::HtmlResource) {
        // The encoding is detected from the bytes themselves; where that yields no usable decoder,
        // UTF-8 is taken.
        QStringDecoder decoder = QStringDecoder::decoderForHtml(file.bytes);
        if (!decoder.isValid())
            decoder = QStringDecoder(QStringConverter::Utf8);
        // The nesting is limited first, because ShallowHelpPage() already lets Qt parse what it is
        // given.
        return ShallowHelpPage(LimitHtmlNesting(decoder.decode(file.bytes)));
    }
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::MarkdownResource)
        return QString::fromUtf8(file.bytes);
    return file.bytes;
}

} // namespace kv
