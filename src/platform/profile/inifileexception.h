// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <stdexcept>

namespace kv {

// The failure of a settings-file write: "Kann nicht nach <file> schreiben".
// what() gives the message in UTF-8, so the application's error box, which
// shows what() of any std::exception, shows it as it stands.
class EIniFileException final : public std::runtime_error
{
public:
    explicit EIniFileException(const QString &message);

    const QString &Message() const { return m_message; }

    // The exception for a write to `fileName` that could not be made.
    static EIniFileException CannotWrite(const QString &fileName);

private:
    QString m_message;
};

} // namespace kv
