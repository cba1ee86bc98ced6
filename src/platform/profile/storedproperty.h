// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

namespace kv {

// One entry of a form storage's stored properties: "Component.Property",
// kept under the key "Component_Property". An integer property is written as
// its decimal value, a Boolean one as "True" or "False".
struct StoredProperty
{
    using IntegerGetter = std::function<int()>;
    using IntegerSetter = std::function<void(int)>;
    using BoolGetter = std::function<bool()>;
    using BoolSetter = std::function<void(bool)>;

    static StoredProperty Integer(const QString &name, IntegerGetter get, IntegerSetter set)
    {
        return StoredProperty{name, std::move(get), std::move(set), {}, {}};
    }
    static StoredProperty Boolean(const QString &name, BoolGetter get, BoolSetter set)
    {
        return StoredProperty{name, {}, {}, std::move(get), std::move(set)};
    }

    bool isBoolean() const { return bool(getBool); }
    // "AngleEdit.Value" gives "AngleEdit_Value".
    QString key() const
    {
        QString k = name;
        return k.replace(QLatin1Char('.'), QLatin1Char('_'));
    }

    QString name;
    IntegerGetter getInteger;
    IntegerSetter setInteger;
    BoolGetter getBool;
    BoolSetter setBool;
};

} // namespace kv
