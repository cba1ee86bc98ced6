// SPDX-License-Identifier: MIT
// Any settings file, read as the program reads it: the profile parser, a few
// writes on its bytes, and the whole restore of the main window's settings.
#include "app/samplesettings.h"
#include "platform/profile/formstorage.h"
#include "platform/profile/inifile.h"
#include "platform/profile/placementsource.h"
#include "platform/profile/profileformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

class Window final : public PlacementSource
{
public:
    QString className() const override { return QStringLiteral("TMainForm"); }
    WindowPlacement placement() const override { return m_placement; }
    void setPlacement(const WindowPlacement &placement) override { m_placement = placement; }
    QRect bounds() const override
    {
        return QRect(m_placement.left, m_placement.top, m_placement.right - m_placement.left,
                     m_placement.bottom - m_placement.top);
    }
    bool isVisible() const override { return true; }
    bool isMainWindow() const override { return true; }
    bool applicationMinimised() const override { return false; }
    QSize screenSize() const override { return QSize(1024, 768); }
    int pixelsPerInch() const override { return 96; }
    void setWindowState(StoredWindowState) override {}

private:
    WindowPlacement m_placement{0, 1, -1, -1, -1, -1, 100, 50, 600, 450};
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

const QString &FileName()
{
    static const QString name =
        QDir::tempPath() + QStringLiteral("/kv_profile_fuzz_%1.ini").arg(QCoreApplication::applicationPid());
    return name;
}

void RestoreAll()
{
    Window window;
    TFormStorage storage(window);
    int values[5] = {};
    bool downs[4] = {};
    std::vector<StoredProperty> props;
    const char *const integers[] = {"AngleEdit.Value", "BoldEdit.Value", "OrientEdit.Value",
                                    "SizeEdit.Value"};
    for (int i = 0; i < 4; ++i)
        props.push_back(StoredProperty::Integer(
            QString::fromLatin1(integers[i]), [&values, i] { return values[i]; },
            [&values, i](int v) { values[i] = v; }));
    const char *const booleans[] = {"CursivBtn.Down", "StrikeOutBtn.Down", "TrueTypeBtn.Down",
                                    "UnderlineBtn.Down"};
    for (int i = 0; i < 4; ++i)
        props.push_back(StoredProperty::Boolean(
            QString::fromLatin1(booleans[i]), [&downs, i] { return downs[i]; },
            [&downs, i](bool v) { downs[i] = v; }));
    storage.SetStoredProps(props);
    storage.SetIniFileName(FileName());
    storage.SetOnRestorePlacement([](TFormStorage *sender) {
        const TIniFile ini(sender->IniFileName());
        Check(RestoreSampleText(ini).size() <= 255);
        const QStringList pitches = {QStringLiteral("DEFAULT_PITCH"), QStringLiteral("FIXED_PITCH"),
                                     QStringLiteral("VARIABLE_PITCH")};
        const int index = RestoreListChoice(ini, QStringLiteral("Pitch"), pitches, pitches.at(0), 0);
        Check(index >= 0 && index < pitches.size());
    });
    storage.SetActive(true);
    storage.RestoreSettings();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString main = QStringLiteral("TMainForm");
    const QString sample = QStringLiteral("SampleMemo_Lines");
    const QString def = QStringLiteral("<default>");

    for (const char *key : {"Flags", "ShowCmd", "NormPos", "Count", "Item0", "CharSet"}) {
        const QString name = QString::fromLatin1(key);
        Check(ProfileReadString(bytes, main, name, def).size() <= 255);
        Check(ProfileReadString(bytes, sample, name, def).size() <= 255);
        ProfileStrToInt(ProfileReadString(bytes, main, name, QString()));
    }

    // What is written is what is read back; an erased section is gone.
    const QByteArray erased = ProfileWriteString(bytes, sample, QString(), QString());
    Check(ProfileReadString(erased, sample, QStringLiteral("Count"), def) == def);
    const QByteArray written =
        ProfileWriteString(erased, main, QStringLiteral("NormPos"), QStringLiteral("1,2,3,4"));
    Check(ProfileReadString(written, main, QStringLiteral("NormPos"), def) == QStringLiteral("1,2,3,4"));
    const QString wide = QString::fromUtf8("\xD0\x96 \xF0\x9F\x98\x80");
    const QByteArray utf8 = ProfileWriteString(written, sample, QStringLiteral("Item0"), wide);
    Check(ProfileReadString(utf8, sample, QStringLiteral("Item0"), def) == wide);
    Check(ProfileReadString(utf8, main, QStringLiteral("NormPos"), def) == QStringLiteral("1,2,3,4"));

    QFile file(FileName());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        RestoreAll();
    }
    return 0;
}
