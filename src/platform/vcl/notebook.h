// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QStackedWidget>
#include <QStringList>

namespace kv {

// A page book: named pages, one shown at a time. The pages are child widgets
// in page order; a page's caption is its name.
class TNotebook final : public QStackedWidget
{
    Q_OBJECT
public:
    explicit TNotebook(QWidget *parent = nullptr);

    // The page names in page order.
    QStringList Pages() const;
    // Replaces all pages by empty pages of these names.
    void SetPages(const QStringList &names);
    // Appends a page with that caption; returns its index.
    int AddPage(const QString &name);
    int PageCount() const { return count(); }
    QWidget *Page(int index) const { return widget(index); }
    QString PageCaption(int index) const;
    // The first page with that caption, or nullptr.
    QWidget *FindPage(const QString &caption) const;

    int PageIndex() const { return currentIndex(); }
    // An index outside the pages is ignored.
    void SetPageIndex(int index);
    // The selected page's name; empty without pages.
    QString ActivePage() const;
    // Selects the first page of that name; an unknown name is ignored.
    void SetActivePage(const QString &name);

    TNotifyEvent OnPageChanged;
};

} // namespace kv
