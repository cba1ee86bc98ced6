// SPDX-License-Identifier: MIT
#include "app/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace kv {

namespace {

// Measures how long the program took to start and writes one line to stderr once a chosen widget
// has had its first paint. An event filter on the widget waits for that paint, then queues the
// report, which gathers elapsed time, processor time and resident memory from the proc file
// system. The environment variable KV_READY_REPORT turns it on and can also end the program
// afterwards. A figure whose proc file cannot be opened is reported as -1.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// User and system time of this process so far.
double cpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The program name in parentheses may hold spaces or brackets, so splitting starts after the
    // last one. Index 0 is then field 3, and index 11 is field 14.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the whole line.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The filter sees the paint event before the widget does, so the report is
// a queued call that runs after the paint.
class FirstPaintReporter final : public QObject
{
public:
    // The painted widget is the parent and so owns the reporter; if it is destroyed before the
    // queued call runs, Qt drops the call.
    FirstPaintReporter(QWidget *painted, std::function<QString()> extra, bool quit)
        : QObject(painted), m_extra(std::move(extra)), m_quit(quit)
    {
        painted->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { report(); }, Qt::QueuedConnection);
        }
        // The base class returns false, so the widget still receives its paint event.
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        // Taken first, so that the proc reads below and the extra callback do not add to the
        // start-up time.
        const double seconds = SecondsSinceProcessStart();
        QString line = QStringLiteral("kv-ready seconds=%1 cpu=%2 rss-kib=%3")
                           .arg(seconds, 0, 'f', 3)
                           .arg(cpuSeconds(), 0, 'f', 3)
                           .arg(residentKiB());
        if (m_extra)
            line += QLatin1Char(' ') + m_extra();
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        if (m_quit)
            QCoreApplication::quit();
    }

    std::function<QString()> m_extra;
    bool m_quit = false;
    bool m_seen = false;
};

} // namespace

double SecondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    const double now = uptime.readAll().split(' ').first().toDouble();
    // Both values count from boot: at 100 ticks a second, an uptime of 5000.25 and a start tick of
    // 499900 give 1.25 seconds.
    return now - startTicks / double(sysconf(_SC_CLK_TCK));
}

void ReportReadyAfterFirstPaint(QWidget *painted, std::function<QString()> extra)
{
    if (!painted || !qEnvironmentVariableIsSet("KV_READY_REPORT"))
        return;
    // Any other value, even an empty one, reports and leaves the program running.
    const bool quit = qEnvironmentVariable("KV_READY_REPORT") == QLatin1String("quit");
    new FirstPaintReporter(painted, std::move(extra), quit);
}

} // namespace kv
