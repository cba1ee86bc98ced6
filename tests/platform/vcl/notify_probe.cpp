// SPDX-License-Identifier: MIT
// Runs a TApplication whose events throw, for application_test.cpp: every
// exception must reach the error sink with its message, and the program must
// go on to the end. Prints what it saw, one line each.
#include "platform/vcl/application.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <functional>

using namespace kv;

namespace {

class Thrower final : public QObject
{
public:
    std::function<void()> next;
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            if (next)
                next();
            throw std::runtime_error("posted event failed");
        }
        return QObject::event(event);
    }
};

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("Kolvex Font-Viewer"));
    SetExceptionSink([](const QString &message) { say(QStringLiteral("shown: ") + message); });
    say(QStringLiteral("application: %1")
            .arg(Application() == &app ? QStringLiteral("yes") : QStringLiteral("no")));
    say(QStringLiteral("title: ") + ApplicationTitle());

    // Each step schedules the next before it throws, so the order holds
    // however late the timers fire on a loaded machine.
    Thrower thrower;
    QTimer::singleShot(0, &app, [&] {
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        throw Exception(QStringLiteral("Kann nicht nach C:\\KVFONT16.INI schreiben"));
    });
    thrower.next = [&app] {
        QTimer::singleShot(0, &app, [&app] {
            QTimer::singleShot(0, &app, [] {
                say(QStringLiteral("went on"));
                QCoreApplication::quit();
            });
            throw 7;
        });
    };
    const int rc = app.exec();
    say(QStringLiteral("exit %1").arg(rc));
    return rc;
}
