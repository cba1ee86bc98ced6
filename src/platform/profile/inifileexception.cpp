// SPDX-License-Identifier: MIT
#include "platform/profile/inifileexception.h"

namespace kv {

EIniFileException::EIniFileException(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

EIniFileException EIniFileException::CannotWrite(const QString &fileName)
{
    return EIniFileException(QStringLiteral("Kann nicht nach %1 schreiben").arg(fileName));
}

} // namespace kv
