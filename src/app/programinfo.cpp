// SPDX-License-Identifier: MIT
#include "app/programinfo.h"

namespace kv {

// Returns the program's fixed names from string literals that go through no translation, so they
// stay alike in every interface language.
QString ProgramTitle()
{
    return QStringLiteral("Kolvex Font-Viewer");
}

QString ProgramHelpFile()
{
    return QStringLiteral("kolvfont.hlp");
}

QStringList InterfaceFamilies()
{
    return {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("MS Sans Serif")};
}

} // namespace kv
