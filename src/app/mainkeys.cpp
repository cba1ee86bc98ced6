// SPDX-License-Identifier: MIT
#include "app/mainkeys.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <QTranslator>
#include <algorithm>

namespace kv {

namespace {

constexpr TShiftState kNone{};
constexpr TShiftState kCtrl{TShiftFlag::ssCtrl};
constexpr TShiftState kShift{TShiftFlag::ssShift};
constexpr TShiftState kAlt{TShiftFlag::ssAlt};
constexpr TShiftState kCtrlShift = TShiftFlag::ssCtrl | TShiftFlag::ssShift;
constexpr TShiftState kAny = TShiftFlag::ssCtrl | TShiftFlag::ssShift | TShiftFlag::ssAlt;
constexpr TShiftState kModifiers = kAny;

// None of these is a key the desktop takes (those hold Alt with Ctrl, or the
// logo key), nor one the text fields use for editing: the window previews
// its keys, so a key here never reaches the focused control.
constexpr TMainKey kKeys[] = {
    // F1 with any modifier; it still reaches the control.
    {TMainCommand::Help, VK_F1, kNone, kAny, TKeyPlace::Window},
    {TMainCommand::Print, quint16('P'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::Info, quint16('I'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::Exit, quint16('Q'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::Defaults, quint16('D'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::Italic, quint16('K'), kCtrlShift, kNone, TKeyPlace::Window},
    {TMainCommand::Underline, quint16('U'), kCtrlShift, kNone, TKeyPlace::Window},
    {TMainCommand::StrikeOut, quint16('D'), kCtrlShift, kNone, TKeyPlace::Window},
    {TMainCommand::TrueTypeFilter, quint16('T'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::OtherFilter, quint16('N'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::MorePanel, quint16('E'), kCtrlShift, kNone, TKeyPlace::Window},
    {TMainCommand::SampleFilter, quint16('F'), kCtrlShift, kNone, TKeyPlace::Window},
    {TMainCommand::Details, VK_RETURN, kAlt, kNone, TKeyPlace::Window},
    // Narrowing the list: the find field, the filter panel, the marked only.
    {TMainCommand::Find, quint16('F'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::FilterPanel, quint16('L'), kCtrl, kNone, TKeyPlace::Window},
    {TMainCommand::MarkedOnly, quint16('M'), kCtrlShift, kNone, TKeyPlace::Window},
    // The OpenType features the samples are shaped with.
    {TMainCommand::Features, quint16('O'), kCtrlShift, kNone, TKeyPlace::Window},
    // The zoom keys act on the height wherever the focus is; Shift may be
    // needed for "+" on some keyboards.
    {TMainCommand::ZoomIn, VK_OEM_PLUS, kCtrl, kShift, TKeyPlace::Window},
    {TMainCommand::ZoomIn, VK_ADD, kCtrl, kShift, TKeyPlace::Window},
    {TMainCommand::ZoomOut, VK_OEM_MINUS, kCtrl, kShift, TKeyPlace::Window},
    {TMainCommand::ZoomOut, VK_SUBTRACT, kCtrl, kShift, TKeyPlace::Window},
    {TMainCommand::ZoomReset, quint16('0'), kCtrl, kShift, TKeyPlace::Window},
    {TMainCommand::ZoomReset, VK_NUMPAD0, kCtrl, kShift, TKeyPlace::Window},
    // The grid's own keys. Ctrl+Ins with any other flags; Ctrl+C as in
    // every other program, also for screen reader users, whose reader takes
    // Insert for itself.
    {TMainCommand::CopyName, VK_INSERT, kCtrl, TShiftFlag::ssShift | TShiftFlag::ssAlt, TKeyPlace::Grid},
    {TMainCommand::CopyName, quint16('C'), kCtrl, kShift, TKeyPlace::Grid},
    {TMainCommand::GridMenu, VK_F10, kShift, kNone, TKeyPlace::Grid},
    {TMainCommand::GridMenu, VK_APPS, kNone, kNone, TKeyPlace::Grid},
    // Shown in the menu; the grid's key-press handler marks, since a blank
    // that continues a type-ahead search types instead.
    {TMainCommand::Mark, VK_SPACE, kNone, kNone, TKeyPlace::Grid},
    // Ctrl+Enter with any other flags.
    {TMainCommand::ApplySample, VK_RETURN, kCtrl, TShiftFlag::ssShift | TShiftFlag::ssAlt, TKeyPlace::Sample},
};

QString keyName(const char *text)
{
    return QCoreApplication::translate("kv::MainKeys", text);
}

QString baseKeyName(quint16 key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return QString(QChar(key));
    if (key >= VK_F1 && key <= VK_F24)
        return QStringLiteral("F") + QString::number(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9)
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Ziffernblock")) + QLatin1Char(' ') +
               QString::number(key - VK_NUMPAD0);
    switch (key) {
    case VK_RETURN:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Eingabe"));
    case VK_INSERT:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Einfg"));
    case VK_DELETE:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Entf"));
    case VK_SPACE:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Leertaste"));
    case VK_ESCAPE:
        return QStringLiteral("Esc");
    case VK_APPS:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Menütaste"));
    case VK_OEM_PLUS:
    case VK_ADD:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Plus"));
    case VK_OEM_MINUS:
    case VK_SUBTRACT:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Minus"));
    case VK_BACK:
        return keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Rücktaste"));
    default:
        return QStringLiteral("0x") + QString::number(key, 16);
    }
}

// Answers Qt's own texts of key names only.
class KeyNameTranslator final : public QTranslator
{
public:
    explicit KeyNameTranslator(QObject *parent) : QTranslator(parent)
    {
        setObjectName(QStringLiteral("KeyNames"));
        // Qt's name of a key, and the key as this program names it.
        const std::pair<const char *, quint16> keys[] = {
            {"Return", VK_RETURN}, {"Enter", VK_RETURN}, {"Ins", VK_INSERT},    {"Del", VK_DELETE},
            {"Space", VK_SPACE},   {"Menu", VK_APPS},    {"Backspace", VK_BACK}};
        for (const auto &[qtName, key] : keys)
            m_names.insert(QString::fromLatin1(qtName), baseKeyName(key));
        m_names.insert(QStringLiteral("Ctrl"), keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Strg")));
        m_names.insert(QStringLiteral("Shift"), keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Umschalt")));
    }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        return m_names.value(QString::fromLatin1(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_names;
};

} // namespace

void InstallKeyNames(QCoreApplication &application)
{
    for (QTranslator *old :
         application.findChildren<QTranslator *>(QStringLiteral("KeyNames"), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
    QCoreApplication::installTranslator(new KeyNameTranslator(&application));
}

std::span<const TMainKey> MainKeys()
{
    return kKeys;
}

const TMainKey *FindMainKey(quint16 key, TShiftState shift, TKeyPlace place)
{
    const TShiftState held = shift & kModifiers;
    for (const TMainKey &entry : kKeys) {
        if (entry.key != key || entry.place != place)
            continue;
        // The needed modifiers held, and nothing else but those allowed.
        if ((held & entry.shift) == entry.shift && (held & ~(entry.shift | entry.alsoWith)) == kNone)
            return &entry;
    }
    return nullptr;
}

QString KeyText(quint16 key, TShiftState shift)
{
    QStringList parts;
    if (shift.testFlag(TShiftFlag::ssCtrl))
        parts << keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Strg"));
    if (shift.testFlag(TShiftFlag::ssShift))
        parts << keyName(QT_TRANSLATE_NOOP("kv::MainKeys", "Umschalt"));
    if (shift.testFlag(TShiftFlag::ssAlt))
        parts << QStringLiteral("Alt");
    parts << baseKeyName(key);
    return parts.join(QLatin1Char('+'));
}

const TMainKey *CommandKey(TMainCommand command)
{
    const auto it = std::find_if(std::begin(kKeys), std::end(kKeys),
                                 [command](const TMainKey &entry) { return entry.command == command; });
    return it == std::end(kKeys) ? nullptr : &*it;
}

QString CommandKeyText(TMainCommand command)
{
    const TMainKey *entry = CommandKey(command);
    return entry ? KeyText(entry->key, entry->shift) : QString();
}

QKeyCombination QtKeyOf(const TMainKey &entry)
{
    Qt::KeyboardModifiers modifiers;
    if (entry.shift.testFlag(TShiftFlag::ssCtrl))
        modifiers |= Qt::ControlModifier;
    if (entry.shift.testFlag(TShiftFlag::ssShift))
        modifiers |= Qt::ShiftModifier;
    if (entry.shift.testFlag(TShiftFlag::ssAlt))
        modifiers |= Qt::AltModifier;
    Qt::Key key = Qt::Key_unknown;
    const quint16 vk = entry.key;
    if (vk == VK_ADD || vk == VK_SUBTRACT || (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9))
        modifiers |= Qt::KeypadModifier;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = Qt::Key(vk);
    else if (vk >= VK_F1 && vk <= VK_F24)
        key = Qt::Key(Qt::Key_F1 + (vk - VK_F1));
    else if (vk == VK_RETURN)
        key = Qt::Key_Return;
    else if (vk == VK_INSERT)
        key = Qt::Key_Insert;
    else if (vk == VK_APPS)
        key = Qt::Key_Menu;
    else if (vk == VK_OEM_PLUS || vk == VK_ADD)
        key = Qt::Key_Plus;
    else if (vk == VK_OEM_MINUS || vk == VK_SUBTRACT)
        key = Qt::Key_Minus;
    else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        key = Qt::Key(Qt::Key_0 + (vk - VK_NUMPAD0));
    else if (vk == VK_SPACE)
        key = Qt::Key_Space;
    else if (vk == VK_ESCAPE)
        key = Qt::Key_Escape;
    return QKeyCombination(modifiers, key);
}

} // namespace kv
