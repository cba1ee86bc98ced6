// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMargins>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// An Xvfb server of its own with a session bus of its own, as a desktop
// has, and the program started on it, in a fresh working directory, driven
// with xdotool.
class XSession final
{
public:
    XSession();
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // The X server and the session bus.
    bool startServer();
    // openbox on the server, with the configuration it ships with.
    bool startWindowManager();
    bool startProgram(const QStringList &arguments = {});
    // The executable startProgram starts: the built program unless set.
    void setProgram(const QString &path) { m_programPath = path; }
    // The program of this build tree, which a session starts unless told otherwise.
    static QString builtProgram();
    // A variable of the program's environment besides the session's.
    void setProgramEnvironment(const QString &name, const QString &value)
    {
        m_programEnv.insert(name, value);
    }
    // The environment of a tool run on the session: its display and bus.
    QProcessEnvironment environment() const;
    // The id of the first window whose name matches, waiting up to timeoutMs.
    QString findWindow(const QString &name, int timeoutMs = 20000);
    // Waits up to timeoutMs until window is the active one (the window
    // manager's _NET_ACTIVE_WINDOW).
    bool waitForActiveWindow(const QString &window, int timeoutMs);
    // The ids of every visible window whose name matches, now.
    QStringList visibleWindows(const QString &name);
    // Moves the pointer to a point of the window's client area and clicks
    // the left button there, with a modifier key held when one is named.
    void click(const QString &window, int x, int y, const QString &modifier = QString());
    // Types keys by their names ("F1", "ctrl+a"), 30 ms apart.
    void keys(const QStringList &names);
    // Runs xdotool with the session's display; returns its output.
    QString xdotool(const QStringList &arguments, int *exitCode = nullptr);
    bool waitForProgramEnd(int timeoutMs, int *exitCode);
    // xprop's line for a property of a window or of the root window.
    QString windowProperty(const QString &window, const QString &property);
    QString rootProperty(const QString &property);
    // xwininfo's description of a window.
    QString windowInfo(const QString &window);
    // The client area as the X server has it. (xdotool's position of a
    // framed window counts the frame twice.)
    std::optional<QRect> clientRect(const QString &window);
    // The frame the window manager draws around the window, once it has
    // framed it (waiting up to 10 seconds).
    std::optional<QMargins> frameExtents(const QString &window);
    // The window's client area as it shows now (xwd); a null image if that
    // fails.
    QImage grabWindow(const QString &window);

    QString workingDirectory() const { return m_workDir.path(); }
    QString display() const { return m_display; }
    QProcess &program() { return m_program; }

private:
    bool startBus();
    QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr);

    QTemporaryDir m_workDir;
    QProcess m_server;
    QProcess m_bus;
    QString m_busAddress;
    QProcess m_windowManager;
    QProcess m_program;
    QString m_programPath;
    QProcessEnvironment m_programEnv;
    QString m_display;
};
