// SPDX-License-Identifier: MIT
#include "platform/profile/inifileexception.h"

#include <QCoreApplication>

namespace kv {

// Carries a failed write's message in two forms: UTF-8 for what(), Qt text for Message().
// CannotWrite() fills the translated wording with the file name.
EIniFileException::EIniFileException(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

EIniFileException EIniFileException::CannotWrite(const QString &fileName)
{
    return EIniFileException(
        QCoreApplication::translate("kv::TIniFile", "Kann nicht nach %1 schreiben").arg(fileName));
}

} // namespace kv
