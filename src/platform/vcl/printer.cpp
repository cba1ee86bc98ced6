// SPDX-License-Identifier: MIT
#include "platform/vcl/printer.h"

#include "platform/gdi/canvas.h"
#include "platform/vcl/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw Exception(message);
}

// CUPS is loaded when a job goes to a system printer, as Qt's own print
// support does; the two calls need no more of it than this.
struct CupsOption
{
    char *name;
    char *value;
};
using CupsPrintFile = int (*)(const char *, const char *, const char *, int, CupsOption *);
using CupsLastErrorString = const char *(*)();

bool cupsSpool(const QString &pdfFile, const QString &printerName, const QString &title, QString *error)
{
    static void *const library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    const auto printFile =
        library ? reinterpret_cast<CupsPrintFile>(dlsym(library, "cupsPrintFile")) : nullptr;
    const auto lastError =
        library ? reinterpret_cast<CupsLastErrorString>(dlsym(library, "cupsLastErrorString")) : nullptr;
    if (!printFile) {
        *error = QCoreApplication::translate("kv::TPrinter", "Das Drucksystem CUPS ist nicht verfügbar.");
        return false;
    }
    // A printer instance "name/instance" is printed on the printer itself.
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    if (printFile(name.constData(), QFile::encodeName(pdfFile).constData(), title.toLocal8Bit().constData(),
                  0, nullptr) > 0)
        return true;
    *error = lastError ? QString::fromLocal8Bit(lastError()) : QString();
    return false;
}

TPrinter::Spooler &spooler()
{
    static TPrinter::Spooler s = cupsSpool;
    return s;
}

// The file a job is drawn into. The PDF writer does not look at what its
// writes return, so this device does: the first failure is kept, every later
// write is refused, and finish() writes the rest, flushes and closes, each
// step checked. A job whose file fell short is never taken for a whole one.
class JobFile final : public QIODevice
{
public:
    explicit JobFile(int fd) : m_fd(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    ~JobFile() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    JobFile(const JobFile &) = delete;
    JobFile &operator=(const JobFile &) = delete;

    bool failed() const { return m_errno != 0; }
    // The system's text for the first failure.
    QString reason() const { return QString::fromLocal8Bit(std::strerror(m_errno)); }

    // Writes what is buffered, forces it to the disk when sync is set and
    // closes the file; false when any of it failed, now or before.
    bool finish(bool sync)
    {
        if (m_fd < 0)
            return !failed();
        drain();
        if (!failed() && sync && ::fsync(m_fd) != 0)
            m_errno = errno;
        const int fd = std::exchange(m_fd, -1);
        if (::close(fd) != 0 && errno != EINTR && !failed())
            m_errno = errno;
        QIODevice::close();
        return !failed();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        if (failed() || m_fd < 0)
            return -1;
        m_buffer.append(data, length);
        if (m_buffer.size() >= kChunk && !drain())
            return -1;
        return length;
    }

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    bool drain()
    {
        const char *p = m_buffer.constData();
        qsizetype left = m_buffer.size();
        while (left > 0 && !failed()) {
            const ssize_t n = ::write(m_fd, p, size_t(left));
            if (n < 0) {
                if (errno != EINTR)
                    m_errno = errno;
                continue;
            }
            if (n == 0) {
                m_errno = EIO;
                break;
            }
            p += n;
            left -= n;
        }
        m_buffer.clear();
        return !failed();
    }

    int m_fd;
    int m_errno = 0;
    QByteArray m_buffer;
};

// What the user reads when a job's file fell short: the file keeps its old
// contents, a printer gets nothing.
[[noreturn]] void failIncomplete(const QString &target, const QString &printerName, const QString &reason)
{
    if (!target.isEmpty())
        fail(QCoreApplication::translate("kv::TPrinter",
                                         "Die Datei %1 konnte nicht vollständig geschrieben werden (%2). "
                                         "Eine ältere Datei dieses Namens bleibt unverändert.")
                 .arg(QDir::toNativeSeparators(target), reason));
    fail(QCoreApplication::translate(
             "kv::TPrinter", "Der Druckauftrag für %1 konnte nicht vollständig geschrieben werden (%2) "
                             "und wurde nicht gesendet.")
             .arg(printerName, reason));
}

} // namespace

struct TPrinter::Job
{
    QString target; // the file to write, empty for a system printer
    QString printerName;
    QString title;
    QString tempFile; // the job's PDF while it is drawn
    std::unique_ptr<JobFile> file;
    std::unique_ptr<QPdfWriter> printer;
    QPainter painter;
    TCanvas canvas;
    int pageNumber = 1;
};

TPrinter::TPrinter() : m_setup(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter()
{
    dropJob();
}

QPrinter &TPrinter::Setup()
{
    return *m_setup;
}

QString TPrinter::Title() const
{
    return m_setup->docName();
}

void TPrinter::SetTitle(const QString &title)
{
    m_setup->setDocName(title);
}

QString TPrinter::OutputFileName() const
{
    return m_setup->outputFileName();
}

void TPrinter::SetOutputFileName(const QString &fileName)
{
    m_setup->setOutputFileName(fileName);
}

QString TPrinter::PrinterName() const
{
    const QString name = m_setup->printerName();
    return name.isEmpty() && m_setup->outputFileName().isEmpty() ? m_printerName : name;
}

void TPrinter::SetPrinterName(const QString &name)
{
    m_printerName = name;
    m_setup->setPrinterName(name);
    if (!name.isEmpty())
        m_setup->setOutputFileName(QString());
}

void TPrinter::SetResolution(int dpi)
{
    m_setup->setResolution(dpi);
}

int TPrinter::Copies() const
{
    return m_setup->copyCount();
}

void TPrinter::SetCopies(int copies)
{
    m_setup->setCopyCount(copies);
}

bool TPrinter::LastPageFirst() const
{
    return m_setup->pageOrder() == QPrinter::LastPageFirst;
}

void TPrinter::SetLastPageFirst(bool lastFirst)
{
    m_setup->setPageOrder(lastFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
}

void TPrinter::BeginDoc()
{
    if (m_job)
        fail(QCoreApplication::translate("kv::TPrinter", "Es läuft bereits ein Druckauftrag."));
    m_aborted = false;
    m_setup->setCopyCount(1);

    auto job = std::make_unique<Job>();
    job->target = m_setup->outputFileName();
    job->printerName = PrinterName();
    job->title = m_setup->docName();
    if (job->target.isEmpty() && job->printerName.isEmpty())
        fail(QCoreApplication::translate("kv::TPrinter", "Es ist kein Drucker ausgewählt."));

    // A file job is drawn beside its target, so that the finished file only
    // has to be renamed; a printer job in the temporary directory.
    const QString pattern = job->target.isEmpty()
                                ? QDir::temp().filePath(QStringLiteral("kvprint-XXXXXX.pdf"))
                                : job->target + QStringLiteral(".XXXXXX.part");
    {
        QTemporaryFile file(pattern);
        file.setAutoRemove(false);
        if (!file.open())
            fail(QCoreApplication::translate("kv::TPrinter", "Die Datei %1 kann nicht geschrieben werden.")
                     .arg(QDir::toNativeSeparators(job->target.isEmpty() ? pattern : job->target)));
        job->tempFile = file.fileName();
    }
    const int fd = ::open(QFile::encodeName(job->tempFile).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) {
        QFile::remove(job->tempFile);
        fail(QCoreApplication::translate("kv::TPrinter", "Die Datei %1 kann nicht geschrieben werden.")
                 .arg(QDir::toNativeSeparators(job->target.isEmpty() ? job->tempFile : job->target)));
    }
    job->file = std::make_unique<JobFile>(fd);

    job->printer = std::make_unique<QPdfWriter>(job->file.get());
    QPdfWriter &p = *job->printer;
    p.setPageLayout(m_setup->pageLayout());
    p.setResolution(m_setup->resolution());
    p.setTitle(job->title);
    p.setCreator(QCoreApplication::applicationName());
    if (!job->painter.begin(&p)) {
        QFile::remove(job->tempFile);
        fail(QCoreApplication::translate("kv::TPrinter", "Der Druckauftrag kann nicht begonnen werden."));
    }
    job->painter.setClipRect(QRect(0, 0, p.width(), p.height()));
    job->canvas.setPainter(&job->painter);
    m_job = std::move(job);
}

void TPrinter::EndDoc()
{
    if (!m_job)
        return;
    std::unique_ptr<Job> job = std::move(m_job);
    job->canvas.setPainter(nullptr);
    const bool drawn = job->painter.end();
    // A document goes to the disk before it takes the place of an older one.
    const bool written = job->file->finish(!job->target.isEmpty());
    if (!drawn || !written) {
        QFile::remove(job->tempFile);
        failIncomplete(job->target, job->printerName,
                       written ? QCoreApplication::translate("kv::TPrinter", "Fehler beim Zeichnen")
                               : job->file->reason());
    }
    if (!job->target.isEmpty()) {
        // The scratch file was made private; the document gets the mode of
        // any new file of the user's (0666 less the umask).
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(QFile::encodeName(job->tempFile).constData(), 0666 & ~mask);
        // rename() replaces an existing file in one step.
        if (std::rename(QFile::encodeName(job->tempFile).constData(),
                        QFile::encodeName(job->target).constData()) != 0) {
            QFile::remove(job->tempFile);
            fail(QCoreApplication::translate("kv::TPrinter", "Die Datei %1 kann nicht geschrieben werden.")
                     .arg(QDir::toNativeSeparators(job->target)));
        }
        return;
    }
    QString error;
    const bool sent = spooler()(job->tempFile, job->printerName, job->title, &error);
    QFile::remove(job->tempFile);
    if (!sent)
        fail(QCoreApplication::translate("kv::TPrinter",
                                         "Der Druckauftrag kann nicht an %1 gesendet werden. %2")
                 .arg(job->printerName, error)
                 .trimmed());
}

void TPrinter::NewPage()
{
    if (!m_job)
        fail(QCoreApplication::translate("kv::TPrinter", "Es läuft kein Druckauftrag."));
    if (!m_job->printer->newPage())
        fail(QCoreApplication::translate("kv::TPrinter", "Die nächste Seite kann nicht begonnen werden."));
    // A file that already fell short ends the job here, not after the last page.
    if (m_job->file->failed()) {
        const QString target = m_job->target;
        const QString printerName = m_job->printerName;
        const QString reason = m_job->file->reason();
        dropJob();
        failIncomplete(target, printerName, reason);
    }
    ++m_job->pageNumber;
}

void TPrinter::Abort()
{
    if (!m_job)
        return;
    dropJob();
    m_aborted = true;
}

void TPrinter::dropJob()
{
    if (!m_job)
        return;
    m_job->canvas.setPainter(nullptr);
    if (m_job->painter.isActive())
        m_job->painter.end();
    m_job->file->finish(false);
    QFile::remove(m_job->tempFile);
    m_job.reset();
}

bool TPrinter::Printing() const
{
    return m_job != nullptr;
}

bool TPrinter::Aborted() const
{
    return m_aborted;
}

int TPrinter::PageNumber() const
{
    return m_job ? m_job->pageNumber : 0;
}

QPainter *TPrinter::Painter() const
{
    return m_job ? &m_job->painter : nullptr;
}

TCanvas *TPrinter::Canvas() const
{
    return m_job ? &m_job->canvas : nullptr;
}

int TPrinter::PageWidth() const
{
    return m_job ? m_job->printer->width() : m_setup->width();
}

int TPrinter::PageHeight() const
{
    return m_job ? m_job->printer->height() : m_setup->height();
}

int TPrinter::LogPixelsX() const
{
    return m_job ? m_job->printer->logicalDpiX() : m_setup->logicalDpiX();
}

int TPrinter::LogPixelsY() const
{
    return m_job ? m_job->printer->logicalDpiY() : m_setup->logicalDpiY();
}

TPrinter::Spooler TPrinter::SetSpooler(Spooler s)
{
    Spooler previous = spooler();
    spooler() = s ? std::move(s) : Spooler(cupsSpool);
    return previous;
}

TPrinter *Printer()
{
    static TPrinter *printer = [] {
        auto *p = new TPrinter;
        // Gone before the application object, which the printer's devices need.
        qAddPostRoutine([] { delete Printer(); });
        return p;
    }();
    return printer;
}

void SetWindowOrg(QPainter &painter, int x, int y)
{
    QRect window = painter.window();
    window.moveTo(x, y);
    painter.setWindow(window);
}

void SetWindowExt(QPainter &painter, int width, int height)
{
    QRect window = painter.window();
    window.setSize(QSize(width, height));
    painter.setWindow(window);
}

void SetViewportExt(QPainter &painter, int width, int height)
{
    QRect viewport = painter.viewport();
    viewport.setSize(QSize(width, height));
    painter.setViewport(viewport);
}

} // namespace kv
