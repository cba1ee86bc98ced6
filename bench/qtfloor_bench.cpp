// SPDX-License-Identifier: MIT
// The floor of start-up: a plain Qt window with one label, reporting its
// first paint as the viewer does (KV_READY_REPORT). catalogue_startup.py
// starts it beside the viewer; not a test.
#include "app/startupprobe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Dies ist ein Beispiel !"));
    label.resize(585, 336);
    kv::ReportReadyAfterFirstPaint(&label);
    label.show();
    return app.exec();
}
