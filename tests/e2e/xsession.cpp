// SPDX-License-Identifier: MIT
#include "xsession.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <bit>
#include <unistd.h>

namespace {

// The first line a starting server writes to its standard output (Xvfb its
// display number, dbus-daemon its address), trimmed; empty if it ends first
// or says nothing within 20 seconds.
QByteArray firstLine(QProcess &server)
{
    // Reading goes in waits of at most 500 ms rather than one of 20 seconds, so a server that dies
    // at once is noticed within one turn. The state is checked after the output is read, and a
    // server that has ended yields nothing even if it wrote a whole line first.
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 20000) {
        server.waitForReadyRead(500);
        out += server.readAllStandardOutput();
        if (server.state() == QProcess::NotRunning)
            return {};
    }
    // When the time runs out without a newline, indexOf gives -1 and left(-1) of a QByteArray is
    // empty, so half a line counts as no line. A display number cut short is therefore never used.
    return out.left(out.indexOf('\n')).trimmed();
}

} // namespace

XSession::XSession() = default;

// Ends the processes in the reverse order of their dependence: the program first, then the window
// manager and the bus, and last the X server they draw on. A process that never started is
// NotRunning as well, so a session whose start failed halfway can be destroyed like any other.
XSession::~XSession()
{
    // The program is killed outright, as a test that cares about its exit has already waited for
    // it with waitForProgramEnd.
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(5000))
            m_windowManager.kill();
        // Collects the process after a kill; if it already ended on terminate, this returns at
        // once.
        m_windowManager.waitForFinished(2000);
    }
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        if (!m_bus.waitForFinished(5000))
            m_bus.kill();
        m_bus.waitForFinished(2000);
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(2000);
    }
}

bool XSession::startServer()
{
    // Xvfb picks a free display itself and writes its number to the pipe
    // given by -displayfd; here that is its standard output. Without
    // -noreset the server resets when its last client leaves, and a program
    // started again at that moment (a test that starts it several times) can
    // find no server to connect to.
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // The depth of 24 matters to grabWindow, which takes only dumps with at least three bytes a
    // pixel.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(10000))
        return false;
    const QByteArray number = firstLine(m_server);
    if (number.isEmpty())
        return false;
    // Number 99 becomes ":99". environment() hands this on, so the window manager, the program and
    // the tools can run only after this point.
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
    // True means that both the server and the bus are up. On failure what did start keeps running
    // until the destructor ends it.
    return startBus();
}

bool XSession::startBus()
{
    // Without a session bus Qt's D-Bus thread falls back to libdbus's
    // autolaunch, which no desktop goes through and which leaves a buffer
    // of libdbus behind at exit.
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With --nofork the daemon stays the child that m_bus holds, so its state can be read and the
    // destructor can end it. The address goes to descriptor 1, where firstLine reads it.
    m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    if (!m_bus.waitForStarted(10000))
        return false;
    m_busAddress = QString::fromUtf8(firstLine(m_bus));
    return !m_busAddress.isEmpty();
}

QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    // Before the bus is up, an address inherited from the caller's environment stays as it is.
    if (!m_busAddress.isEmpty())
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    return env;
}

bool XSession::startProgram(const QStringList &arguments)
{
    QProcessEnvironment env = environment();
    // Either variable, inherited from the shell or the test runner, could make Qt choose a
    // platform other than X11, and then no window would appear on this display.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Inserted last, so a value given with setProgramEnvironment wins over the session's own and
    // can also bring back a variable removed above.
    env.insert(m_programEnv);
    m_program.setProcessEnvironment(env);
    m_program.setWorkingDirectory(m_workDir.path());
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.start(m_programPath.isEmpty() ? builtProgram() : m_programPath, arguments);
    // Says only that the process runs; its window comes later, which is what findWindow waits for.
    return m_program.waitForStarted(10000);
}

QString XSession::xdotool(const QStringList &arguments, int *exitCode)
{
    return runTool(QStringLiteral("xdotool"), arguments, exitCode);
}

bool XSession::startWindowManager()
{
    QProcessEnvironment env = environment();
    // Its own configuration folder, so that no user's openbox settings count.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_workDir.filePath(QStringLiteral(".wm-config")));
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_windowManager.waitForStarted(10000))
        return false;
    // The window manager is there once it has named itself on the root window.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        // xprop prints "window id # ..." only once the property is set; until then its answer
        // lacks these words. Returning earlier would let a test's window appear with nobody there
        // to frame or activate it.
        if (rootProperty(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QLatin1String("window id")))
            return true;
        if (m_windowManager.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

QString XSession::windowProperty(const QString &window, const QString &property)
{
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, property});
}

QString XSession::windowInfo(const QString &window)
{
    return runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
}

std::optional<QRect> XSession::clientRect(const QString &window)
{
    const QString info = windowInfo(window);
    // Picks the number after "name:" from xwininfo's text, so "Width: 640" gives 640. The sign is
    // allowed because a window may lie partly left of or above the screen.
    auto field = [&](const char *name) -> std::optional<int> {
        const QRegularExpressionMatch m =
            QRegularExpression(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)")).match(info);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y"), w = field("Width"),
               h = field("Height");
    // Output that lacks one of the four, such as the empty output for a window that is gone, gives
    // no rectangle rather than one with zeros in it.
    if (!x || !y || !w || !h)
        return std::nullopt;
    return QRect(*x, *y, *w, *h);
}

std::optional<QMargins> XSession::frameExtents(const QString &window)
{
    QElapsedTimer timer;
    timer.start();
    const QRegularExpression pattern(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    while (timer.elapsed() < 10000) {
        const QRegularExpressionMatch m =
            pattern.match(windowProperty(window, QStringLiteral("_NET_FRAME_EXTENTS")));
        // The property's order differs from that of QMargins, which takes left, top, right,
        // bottom; hence captures 1, 3, 2, 4. "= 1, 2, 20, 5" becomes left 1, top 20, right 2,
        // bottom 5.
        if (m.hasMatch()) // left, right, top, bottom
            return QMargins(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(2).toInt(),
                            m.captured(4).toInt());
        QThread::msleep(50);
    }
    return std::nullopt;
}

QImage XSession::grabWindow(const QString &window)
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(QStringLiteral("xwd"), {QStringLiteral("-id"), window, QStringLiteral("-silent")});
    tool.waitForFinished(10000);
    const QByteArray dump = tool.readAllStandardOutput();
    // An X window dump: a header of big-endian 32-bit fields, the colour
    // map (12 bytes an entry), then the pixels of a true-colour visual.
    auto field = [&dump](int index) -> quint32 {
        // Put together byte by byte, so the result doesn't depend on the byte order of the machine
        // running the test. It checks no bounds: the size test below must come before the first
        // call.
        const auto *p = reinterpret_cast<const uchar *>(dump.constData()) + 4 * index;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    };
    // 100 bytes cover fields 0 to 24, and the highest one read here is 19. The size stands first
    // in the condition so that a short or empty dump is never indexed. Then the format version
    // must be 7 and the pixmap format 2 (ZPixmap, whole pixels in a row).
    if (dump.size() < 100 || field(1) != 7 || field(2) != 2)
        return {};
    const int width = int(field(4)), height = int(field(5));
    const bool lsbFirst = field(7) == 0;
    const int bytesPerLine = int(field(12));
    const quint32 masks[3] = {field(14), field(15), field(16)};
    // The header's own length plus the colour map: 107 bytes and 256 entries put the first pixel
    // at 107 + 3072 = 3179.
    const qsizetype start = qsizetype(field(0)) + qsizetype(field(19)) * 12;
    // The last row has to end within the dump, or the loops below would read past it. The product
    // is taken in qsizetype so that it can't overflow an int.
    if (width <= 0 || height <= 0 || bytesPerLine < width * 3 ||
        start + qsizetype(bytesPerLine) * height > dump.size())
        return {};
    const int bytesPerPixel = bytesPerLine / width >= 4 ? 4 : 3;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto *line =
            reinterpret_cast<const uchar *>(dump.constData()) + start + qsizetype(y) * bytesPerLine;
        for (int x = 0; x < width; ++x) {
            const uchar *p = line + x * bytesPerPixel;
            // Byte b lands at bit 8 * b, counted from the end that holds the lowest byte. The
            // bytes 30 20 10 00 (hex), lowest first, give 0x102030; with the masks ff0000, ff00
            // and ff that is red 16, green 32, blue 48.
            quint32 value = 0;
            for (int b = 0; b < bytesPerPixel; ++b)
                value |= quint32(lsbFirst ? p[b] : p[bytesPerPixel - 1 - b]) << (8 * b);
            int rgb[3];
            for (int c = 0; c < 3; ++c) {
                // countr_zero of 0 is 32, and shifting a 32-bit value by 32 is undefined, so an
                // empty mask gets shift 0 and its channel comes out as 0.
                const int shift = masks[c] ? std::countr_zero(masks[c]) : 0;
                rgb[c] = int((value & masks[c]) >> shift);
            }
            image.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return image;
}

QString XSession::rootProperty(const QString &property)
{
    return runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), property});
}

// Waits for the tool to end before it returns, so that calls made one after the other take effect
// in that order. A tool still running after 10 seconds is killed when its QProcess goes out of
// scope.
QString XSession::runTool(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    if (exitCode)
        *exitCode = tool.exitCode();
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The name goes to xdotool as a regular expression between ^ and $: a longer title that only
// contains it doesn't match, and special characters in it count as such. The program must have
// been started, as the wait is given up once it is not running.
QString XSession::findWindow(const QString &name, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        int code = 1;
        const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QLatin1Char('^') + name + QLatin1Char('$')},
                                    &code);
        if (code == 0 && !ids.isEmpty())
            return ids.split(QLatin1Char('\n')).first();
        if (m_program.state() == QProcess::NotRunning)
            return {};
        QThread::msleep(100);
    }
    return {};
}

// Each step is an xdotool process of its own. The pointer's place and a held key are state of the
// X server, so they last from one to the next; without the keyup the modifier would stay down for
// all later input.
void XSession::click(const QString &window, int x, int y, const QString &modifier)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y)});
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keydown"), modifier});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    if (!modifier.isEmpty())
        xdotool({QStringLiteral("keyup"), modifier});
}

void XSession::keys(const QStringList &names)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + names);
}

// Compares the ids as text, so window must be written as xdotool writes it, which holds for what
// findWindow returns.
bool XSession::waitForActiveWindow(const QString &window, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (xdotool({QStringLiteral("getactivewindow")}) == window)
            return true;
        if (m_program.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

QStringList XSession::visibleWindows(const QString &name)
{
    int code = 1;
    const QString ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--name"), QLatin1Char('^') + name + QLatin1Char('$')},
                                &code);
    return code == 0 ? ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

// exitCode is left alone when the time runs out, and is -1 when the program crashed, so a crash
// can't pass for a normal end with 0. QProcess also answers false for a process it already knows
// to have finished, so wait once for each run.
bool XSession::waitForProgramEnd(int timeoutMs, int *exitCode)
{
    if (!m_program.waitForFinished(timeoutMs))
        return false;
    if (exitCode)
        *exitCode = m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
    return true;
}

QString XSession::builtProgram()
{
    // QStringLiteral needs a literal, so the build has to define KV_PROGRAM as a quoted string.
    return QStringLiteral(KV_PROGRAM);
}
