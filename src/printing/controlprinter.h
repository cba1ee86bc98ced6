// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>
#include <memory>

class QPainter;
class QWidget;

namespace kv {

class TForm;
class TPrinter;

// Prints a control on the printer at the size it has on the screen: one
// logical unit on paper is 1/PixelsPerInch inch, the nominal size of a screen
// pixel. Lives for one copy of one job: created after the job has begun,
// destroyed before it ends. Saves the printer surface's state on creation and
// restores it on destruction; owns a hidden, borderless host form off-screen.
class TControlPrinter
{
public:
    // Needs a running job on printer.
    explicit TControlPrinter(QWidget *control, TPrinter &printer);
    virtual ~TControlPrinter();
    TControlPrinter(const TControlPrinter &) = delete;
    TControlPrinter &operator=(const TControlPrinter &) = delete;

    QWidget *Control() const { return m_control; }
    TForm *HostForm() const { return m_hostForm.get(); }
    TPrinter &Printer() const { return m_printer; }
    // Printable size of the current page in grid pixels; set by SetupPage.
    qint16 PageWidthUnits() const { return m_pageWidthUnits; }
    qint16 PageHeightUnits() const { return m_pageHeightUnits; }

    // Print only the control's selected cells instead of all non-fixed ones.
    bool SelectionOnly = false;
    // Every page carries all columns of the range, cut off at the page's right
    // edge. The columns are never split over pages.
    bool KeepColumnsTogether = false;

    // The page mapping and the page size in grid pixels.
    virtual void SetupPage();
    virtual qint16 ContentWidth() const = 0;
    virtual qint16 ContentHeight() const = 0;
    virtual void Print() = 0;

private:
    QWidget *m_control;
    TPrinter &m_printer;
    QPainter *m_painter;
    qint16 m_pageWidthUnits = 0;
    qint16 m_pageHeightUnits = 0;
    std::unique_ptr<TForm> m_hostForm;
};

} // namespace kv
