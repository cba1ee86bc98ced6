// SPDX-License-Identifier: MIT
#include "platform/vcl/helpbrowseraccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace kv {

namespace {

// Presents a marked text browser to assistive technology as a read-only document whose children
// are its links. This property is the mark: MakeAccessibleDocument() sets it, and the factory
// builds a DocumentAccessible only for browsers that carry it. That object reads the links as
// ranges of document positions and registers one LinkAccessible for each, and every sourceChanged
// makes it read them anew. The browser's own text selection is the shared state: a link is current
// when exactly its text is selected, which is how Tab moves, how an action follows a link and how
// the focus is told.
const char kDocumentProperty[] = "kvAccessibleDocument";

// One link of the document: where it stands and what it points to.
struct Link
{
    // Document positions, with end just past the last character: in "See here now" a link on
    // "here" has start 4 and end 8. They hold only for the document they were read from.
    int start;
    int end;
    QString href;
};

// Goes through the document block by block and fragment by fragment, so the links come out in
// reading order; that order gives the child indexes. With "here" half bold, the fragments 4 to 6
// and 6 to 8 join into 4 to 8. A link that runs on into the next block stays two, since the block
// separator lies between the two ranges.
std::vector<Link> linksOf(const QTextDocument *document)
{
    std::vector<Link> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // An anchor without an href is only a jump target, not a link.
            if (!fragment.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            // A link split into fragments (a bold word in it) is one link.
            if (!links.empty() && links.back().end == start && links.back().href == format.anchorHref())
                links.back().end = end;
            else
                links.push_back({start, end, format.anchorHref()});
        }
    }
    return links;
}

class DocumentAccessible;

// A link, made when the document's links are read; the document owns it
// through Qt's registry.
class LinkAccessible final : public QAccessibleInterface
{
public:
    LinkAccessible(QTextBrowser *browser, const Link &link) : m_browser(browser), m_link(link) {}

    // The QPointer turns null when the browser is destroyed, so an interface that outlives it
    // reports itself invalid instead of reaching into it.
    bool isValid() const override { return m_browser != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_browser ? m_browser->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_browser); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_browser)
            return {};
        if (t == QAccessible::Name) {
            // A cursor of its own, so reading the name leaves the user's selection alone.
            // simplified() turns line breaks and runs of spaces within the link into single
            // spaces.
            QTextCursor cursor(m_browser->document());
            cursor.setPosition(m_link.start);
            cursor.setPosition(m_link.end, QTextCursor::KeepAnchor);
            return cursor.selectedText().simplified();
        }
        // A place in the document says nothing a reader needs; an address
        // elsewhere (the web, a mail) is told as the description.
        if (t == QAccessible::Description)
            return m_link.href.startsWith(QLatin1Char('#')) ? QString() : m_link.href;
        if (t == QAccessible::Value)
            return m_link.href;
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    // The screen rectangle spanned by the caret boxes at both ends of the link. cursorRect()
    // answers in viewport coordinates and follows the scrolling, so the result is worked out at
    // each call and must be mapped from the viewport, not from the browser.
    QRect rect() const override
    {
        if (!m_browser)
            return {};
        QTextCursor cursor(m_browser->document());
        cursor.setPosition(m_link.start);
        QRect area = m_browser->cursorRect(cursor);
        cursor.setPosition(m_link.end);
        area |= m_browser->cursorRect(cursor);
        QWidget *viewport = m_browser->viewport();
        return QRect(viewport->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_browser) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.linked = true;
        s.focused = m_browser->hasFocus() && isCurrent();
        // Out of the view while the document scrolls elsewhere.
        const QRect shown(m_browser->viewport()->mapToGlobal(QPoint(0, 0)), m_browser->viewport()->size());
        if (!shown.intersects(rect()))
            s.offscreen = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(&m_action)
                                                    : nullptr;
    }

    // The link the browser's keyboard navigation stands on: it selects the
    // link's text.
    bool isCurrent() const
    {
        // Needs a living browser: state() checks that first, and DocumentAccessible asks only
        // while its own browser exists. A selection of just this range made by other means, such
        // as setSelection(), counts as well.
        const QTextCursor cursor = m_browser->textCursor();
        return cursor.hasSelection() && cursor.selectionStart() == m_link.start &&
               cursor.selectionEnd() == m_link.end;
    }
    // Selects the link as Tab would and then sends Return, which the browser applies to the
    // selected link. The selection has to come first, or the key would act on whatever was
    // selected before.
    void follow()
    {
        if (!m_browser)
            return;
        QTextCursor cursor(m_browser->document());
        cursor.setPosition(m_link.start);
        cursor.setPosition(m_link.end, QTextCursor::KeepAnchor);
        m_browser->setTextCursor(cursor);
        // As Enter on the link does.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Handled before sendEvent() returns. When the link loads another page, sourceChanged runs
        // refresh(), which deletes this very object, so no member may be used after this line.
        QCoreApplication::sendEvent(m_browser, &press);
    }
    const Link &link() const { return m_link; }

private:
    // The one action of a link. It is a member of the link it points back to, so the plain pointer
    // is valid as long as the action exists.
    class Action final : public QAccessibleActionInterface
    {
    public:
        explicit Action(LinkAccessible *link) : m_link(link) {}
        QStringList actionNames() const override { return {pressAction()}; }
        void doAction(const QString &name) override
        {
            if (name == pressAction())
                m_link->follow();
        }
        QStringList keyBindingsForAction(const QString &) const override { return {}; }

    private:
        LinkAccessible *m_link;
    };

    QPointer<QTextBrowser> m_browser;
    Link m_link;
    Action m_action{this};
};

class DocumentAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentAccessible(QTextBrowser *browser) : QAccessibleWidget(browser, QAccessible::Document)
    {
        refresh();
    }
    // Works from the stored ids alone and does not touch the browser. The links are owned by Qt's
    // registry, so they would stay there if they were not deleted here.
    ~DocumentAccessible() override { dropLinks(); }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }

    // Reads the links again: after a new document was loaded.
    void refresh()
    {
        // The old links go first: their positions belong to the previous document.
        dropLinks();
        for (const Link &link : linksOf(browser()->document())) {
            auto *made = new LinkAccessible(browser(), link);
            m_links.push_back(QAccessible::registerAccessibleInterface(made));
        }
    }
    void dropLinks()
    {
        for (QAccessible::Id id : m_links)
            QAccessible::deleteAccessibleInterface(id);
        m_links.clear();
    }
    // Gives null for an index out of range, which focusChild() relies on when it passes the -1 of
    // currentLink(). The cast holds because m_links takes only ids of LinkAccessible objects.
    LinkAccessible *linkAt(int index) const
    {
        if (index < 0 || index >= int(m_links.size()))
            return nullptr;
        return static_cast<LinkAccessible *>(QAccessible::accessibleInterface(m_links[size_t(index)]));
    }
    int currentLink() const
    {
        for (int i = 0; i < int(m_links.size()); ++i)
            if (linkAt(i)->isCurrent())
                return i;
        return -1;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString title = browser()->documentTitle();
            return title.isEmpty() ? browser()->window()->windowTitle() : title;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.focusable = true;
        return s;
    }

    // Only the links count as children; the browser's child widgets, such as its scroll bars, are
    // not listed. child(), indexOfChild() and the focus event all use the same index into m_links.
    int childCount() const override { return int(m_links.size()); }
    QAccessibleInterface *child(int index) const override { return linkAt(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < int(m_links.size()); ++i)
            if (linkAt(i) == child)
                return i;
        return -1;
    }
    // Takes screen coordinates, as rect() gives them. Where the boxes of two links overlap, the
    // earlier link wins.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < int(m_links.size()); ++i)
            if (linkAt(i)->rect().contains(x, y))
                return linkAt(i);
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        if (!browser()->hasFocus())
            return nullptr;
        return linkAt(currentLink());
    }

    // QAccessibleTextInterface, over the document's plain text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        *startOffset = *endOffset = 0;
        // A text browser has one selection, with index 0; any other index, or no selection, gives
        // the empty range 0 to 0.
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    // With room for only one selection, adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    // Leaves the cursor at endOffset with the anchor at startOffset. Selecting exactly the range
    // of a link also makes that link the current one.
    void setSelection(int, int startOffset, int endOffset) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(startOffset);
        cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    // The new cursor has no anchor apart from its position, so this drops the selection, and with
    // it the current link.
    void setCursorPosition(int position) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(position);
        browser()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        QTextCursor cursor(browser()->document());
        // Offsets out of range are pulled to the nearest end of the text, so 0 to 1000 over four
        // characters reads 0 to 4.
        cursor.setPosition(std::clamp(startOffset, 0, characterCount()));
        cursor.setPosition(std::clamp(endOffset, 0, characterCount()), QTextCursor::KeepAnchor);
        QString text = cursor.selectedText();
        // Paragraphs end in the paragraph separator; readers expect a line feed.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        // A line break within a paragraph has a separator of its own. Both replacements swap one
        // character for one, so offsets into the result still match document positions.
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return text;
    }
    // Qt also counts the separator that ends the last block, which is no readable text. The
    // paragraphs "ab" and "c" count 5 in Qt and 4 here, the line feed between them included; an
    // empty document counts 1 and gives 0.
    int characterCount() const override { return std::max(0, browser()->document()->characterCount() - 1); }
    // The box of the caret in front of the character, in screen coordinates, at least one pixel
    // wide so that it is never empty in width.
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect area = browser()->cursorRect(cursor);
        return QRect(browser()->viewport()->mapToGlobal(area.topLeft()),
                     QSize(std::max(1, area.width()), area.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    // Scrolls by moving the text cursor, so the selection is lost as in setCursorPosition(). The
    // end of the substring plays no part.
    void scrollToSubstring(int startIndex, int) override
    {
        setCursorPosition(startIndex);
        browser()->ensureCursorVisible();
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    // Ids from Qt's registry in document order; the position in this vector is the child index of
    // the link.
    std::vector<QAccessible::Id> m_links;
};

// Installed for the whole application, so Qt offers it other objects too. Null leaves those, and
// text browsers without the mark, to the other factories and Qt's default. The cast also accepts
// classes derived from QTextBrowser.
QAccessibleInterface *documentFactory(const QString &, QObject *object)
{
    auto *browser = qobject_cast<QTextBrowser *>(object);
    if (browser && browser->property(kDocumentProperty).toBool())
        return new DocumentAccessible(browser);
    return nullptr;
}

// Qt creates the interface through the factory on the first request and keeps it for later ones.
// The cast is unchecked, so the browser must have been through MakeAccessibleDocument() before.
DocumentAccessible *documentOf(QTextBrowser *browser)
{
    return static_cast<DocumentAccessible *>(QAccessible::queryAccessibleInterface(browser));
}

// After each Tab the browser has handled, tells a link that came to stand
// under the cursor as the focused child.
class LinkFocusWatcher final : public QObject
{
public:
    explicit LinkFocusWatcher(QTextBrowser *browser) : QObject(browser), m_browser(browser) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // The filter sees the key before the browser does, so the selection is still the old
            // one here. The zero timer runs once control is back in the event loop, after the
            // browser has moved on; with this object as its context it does not fire once the
            // watcher is gone.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                QTimer::singleShot(0, this, [this] { tellFocusedLink(); });
        } else if (event->type() == QEvent::FocusOut) {
            // Forgets the link told last, so that coming back to the same one is told again.
            m_told = -1;
        }
        return false;
    }

private:
    void tellFocusedLink()
    {
        // Tab may have moved the focus out of the browser, and then no link has it.
        if (!m_browser->hasFocus())
            return;
        const int current = documentOf(m_browser)->currentLink();
        if (current < 0 || current == m_told)
            return;
        m_told = current;
        if (!QAccessible::isActive())
            return;
        QAccessibleEvent focus(m_browser, QAccessible::Focus);
        // The event names the browser and a child index; the receiver gets the link itself through
        // child().
        focus.setChild(current);
        QAccessible::updateAccessibility(&focus);
    }

    QTextBrowser *m_browser;
    int m_told = -1;
};

} // namespace

// To be called once for each browser: a second call would add another connection and another event
// filter, so that changes are handled twice.
void MakeAccessibleDocument(QTextBrowser *browser)
{
    // The static runs its initialiser only on the first call, so the factory is installed once for
    // all browsers.
    static const bool installed = [] {
        QAccessible::installFactory(documentFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the interface is asked for below, because the factory looks at it.
    browser->setProperty(kDocumentProperty, true);
    // Qt keeps one interface for each object. A general one made before the mark was set would go
    // on being used, and documentOf() would cast it to the wrong type; deleting it makes the next
    // request go through the factory.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(browser))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));

    // A new document brings new links.
    QObject::connect(browser, &QTextBrowser::sourceChanged, browser, [browser] {
        // Runs whether or not assistive technology is active, since the stored positions would
        // otherwise point into the old document. Only the event below depends on a listener; it is
        // sent because the name comes from the title of the document.
        documentOf(browser)->refresh();
        if (QAccessible::isActive()) {
            QAccessibleEvent name(browser, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&name);
        }
    });
    // Tab and Shift+Tab select the next or previous link (the browser tells
    // no one): then that link takes the focus.
    browser->installEventFilter(new LinkFocusWatcher(browser));
}

} // namespace kv
