// SPDX-License-Identifier: MIT
#include "platform/vcl/notebook.h"

#include "platform/vcl/form.h"

namespace kv {

namespace {

// Keeps named pages in a widget stack, with each name stored on its page as this property. There
// is no separate list of names: lookups walk the stack in page order and compare captions, so the
// first of two equal names wins. Changes of the current page, by whichever call, reach
// OnPageChanged through the stack's currentChanged signal.
const char *const kCaptionProperty = "kvPageCaption";

// A page lays out its aligned children like a form does.
class NotebookPage final : public QWidget
{
public:
    NotebookPage() = default;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        AlignChildren(this);
    }
};

} // namespace

TNotebook::TNotebook(QWidget *parent) : QStackedWidget(parent)
{
    connect(this, &QStackedWidget::currentChanged, this, [this](int) {
        if (OnPageChanged)
            InvokeHandler([this] { OnPageChanged(this); });
    });
}

QStringList TNotebook::Pages() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(PageCaption(i));
    return names;
}

void TNotebook::SetPages(const QStringList &names)
{
    // removeWidget() only takes the page out of the stack, so it is deleted here. Removing the
    // current page changes the selection, so OnPageChanged can run while some old pages are still
    // there.
    while (count() > 0) {
        QWidget *page = widget(0);
        removeWidget(page);
        delete page;
    }
    for (const QString &name : names)
        AddPage(name);
}

int TNotebook::AddPage(const QString &name)
{
    auto *page = new NotebookPage;
    page->setObjectName(name);
    page->setProperty(kCaptionProperty, name);
    page->setAutoFillBackground(false);
    // The stack becomes the page's parent and owns it from here on.
    return addWidget(page);
}

QString TNotebook::PageCaption(int index) const
{
    const QWidget *page = widget(index);
    // Without pages the current index is -1 and widget() gives nullptr, which is how ActivePage
    // comes to be empty.
    return page ? page->property(kCaptionProperty).toString() : QString();
}

QWidget *TNotebook::FindPage(const QString &caption) const
{
    for (int i = 0; i < count(); ++i)
        if (PageCaption(i) == caption)
            return widget(i);
    return nullptr;
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
}

QString TNotebook::ActivePage() const
{
    return PageCaption(currentIndex());
}

void TNotebook::SetActivePage(const QString &name)
{
    for (int i = 0; i < count(); ++i) {
        if (PageCaption(i) == name) {
            setCurrentIndex(i);
            return;
        }
    }
}

} // namespace kv
