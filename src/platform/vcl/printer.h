// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace kv {

class TCanvas;

// The printer object. Setup() is the printer the user chose in the print
// dialog: a system (CUPS) printer, or a PDF file when OutputFileName() is set.
// A job is drawn into a PDF of its own and handed on only when it ends whole:
// a file appears under its name at EndDoc, a system printer receives the job
// at EndDoc; an aborted job leaves nothing behind.
class TPrinter final
{
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter &) = delete;
    TPrinter &operator=(const TPrinter &) = delete;

    QPrinter &Setup();

    // Document name of the next jobs.
    QString Title() const;
    void SetTitle(const QString &title);
    // Empty: the system printer PrinterName().
    QString OutputFileName() const;
    void SetOutputFileName(const QString &fileName);
    // A name the system does not know is kept; printing to it then fails
    // when the job is handed on.
    QString PrinterName() const;
    void SetPrinterName(const QString &name);
    // Dots per inch of the jobs (the printer's own resolution by default).
    void SetResolution(int dpi);
    // The printer's own copy count; every job is printed once (BeginDoc sets 1).
    int Copies() const;
    void SetCopies(int copies);

    // The order the user chose for the pages: the last one first. The
    // printer does not reorder pages; whoever prints them does.
    bool LastPageFirst() const;
    void SetLastPageFirst(bool lastFirst);

    // Starts a job under Title() and its first page.
    void BeginDoc();
    // Ends the last page and the job, and hands the job on. Does nothing when
    // no job runs (after Abort, for instance).
    void EndDoc();
    // Ends the current page and starts the next one.
    void NewPage();
    // Drops the running job: nothing is printed or written.
    void Abort();
    bool Printing() const;
    bool Aborted() const;
    int PageNumber() const; // 1-based, while printing

    // While a job runs: the page's surface; device pixels, origin at the top
    // left corner of the printable area, drawing clipped to that area.
    QPainter *Painter() const;
    TCanvas *Canvas() const;
    // Printable size of the page in device pixels, and the resolution.
    int PageWidth() const;
    int PageHeight() const;
    int LogPixelsX() const;
    int LogPixelsY() const;

    // Hands a finished job (a PDF file) to a system printer; false with a
    // message on failure. The default goes through CUPS; tests replace it.
    using Spooler = std::function<bool(const QString &pdfFile, const QString &printerName,
                                       const QString &title, QString *error)>;
    static Spooler SetSpooler(Spooler spooler);
    // Tests: the spooler for the guard's lifetime.
    using ScopedSpooler = TScopedHook<Spooler, &SetSpooler>;

private:
    struct Job;
    std::unique_ptr<QPrinter> m_setup;
    std::unique_ptr<Job> m_job;
    QString m_printerName;
    bool m_aborted = false;
    void dropJob();
};

// The application's printer.
TPrinter *Printer();

// The mapping of a surface, as window (logical) and viewport (device) origin
// and extents: a logical point p lands on viewportOrg + (p - windowOrg) x
// viewportExt / windowExt. With window extents (n, n) and viewport extents
// (dpiX, dpiY) one logical unit is 1/n inch in both directions.
void SetWindowOrg(QPainter &painter, int x, int y);
void SetWindowExt(QPainter &painter, int width, int height);
void SetViewportExt(QPainter &painter, int width, int height);

} // namespace kv
