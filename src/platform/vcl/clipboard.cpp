// SPDX-License-Identifier: MIT
#include "platform/vcl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kv {

// Exchanges plain text with the application's clipboard through Qt's MIME data objects.
void ClipboardSetText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    auto *data = new QMimeData;
    data->setText(text);
    // setMimeData() takes ownership of data, so it must not be deleted here.
    clipboard->setMimeData(data);
}

QString ClipboardText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
}

} // namespace kv
