// SPDX-License-Identifier: MIT
// Any settings file, read as the program reads it: the profile parser, a few
// writes on its bytes, the whole restore of the main window's settings, and a
// whole save over it, after which every key written reads back as written and
// every other section keeps its lines.
#include "app/mainsettings.h"
#include "app/samplesettings.h"
#include "platform/profile/formstorage.h"
#include "platform/profile/inifile.h"
#include "platform/profile/placementsource.h"
#include "platform/profile/privateprofile.h"
#include "platform/profile/profiledocument.h"
#include "platform/profile/profileformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace kv;

namespace {

// Checks that reading, restoring and saving a settings file hold up for arbitrary bytes.
// LLVMFuzzerTestOneInput first runs the profile functions on the input in memory, then stores it
// under FileName() and calls RestoreAndSave, which needs that file in place. There a TFormStorage
// works on a Window and a Controls object instead of real widgets; the save handler notes expected
// entries in a map, and after the save each is read back and compared through AsRead. OtherLines
// picks out what the save must leave alone. A failed Check aborts the process, which the fuzzer
// reports as a crash.
class Window final : public PlacementSource
{
public:
    QString className() const override { return QStringLiteral("TMainForm"); }
    WindowPlacement placement() const override { return m_placement; }
    void setPlacement(const WindowPlacement &placement) override { m_placement = placement; }
    QRect bounds() const override
    {
        // The placement holds edges while QRect takes a width and height, hence the subtractions.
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
    // A restore may replace these start values through setPlacement, so RestoreAndSave builds the
    // expected position entries from what is held here after the save.
    WindowPlacement m_placement{0, 1, -1, -1, -1, -1, 100, 50, 600, 450};
};

// As a default argument, __builtin_LINE() is evaluated at the call, so the message names the
// caller's line. Unlike assert, this also works with NDEBUG defined.
void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}

const QString &FileName()
{
    // Memory-backed where there is such a folder: every save flushes to disk.
    static const QString folder =
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    // The process id keeps fuzzers running side by side off each other's file. Within one process
    // the name stays the same and each input overwrites the last.
    static const QString name =
        folder + QStringLiteral("/kv_profile_fuzz_%1.ini").arg(QCoreApplication::applicationPid());
    return name;
}

const QString kMain = QStringLiteral("TMainForm");
const QString kSample = QStringLiteral("SampleMemo_Lines");
const QString kFontProp = QStringLiteral("ExtFontProp");
// The main window as far as the settings file sees it: a value for every
// row of its settings table, by the row's control.
struct Controls
{
    QMap<QString, SettingValue> values;

    SettingValue &value(const char *control) { return values[QString::fromLatin1(control)]; }
    SettingAccess bind(const MainSetting &setting)
    {
        const QString name = QString::fromLatin1(setting.control);
        if (!values.contains(name)) {
            if (setting.type == SettingType::SampleText)
                values[name] = QString();
            else if (setting.type == SettingType::Boolean || setting.type == SettingType::Unsaved)
                values[name] = false;
            else
                values[name] = qint32(setting.defaultValue);
        }
        return {[this, name] { return values.value(name); },
                [this, name](const SettingValue &v) { values[name] = v; }};
    }
};

const MainSetting &Row(const char *control)
{
    const MainSetting *row = FindMainSetting(control);
    Check(row != nullptr);
    return *row;
}

QStringList SampleLines(const QString &text)
{
    // An empty text still gives one empty line. A lone CR or LF does not split; it stays inside
    // its line and AsRead turns it into a space.
    return text.split(QStringLiteral("\r\n"));
}

// What a read gives for a value written as `value`.
QString AsRead(QString value)
{
    // Done before trimming, so that a break at either end goes as a blank would: CR LF followed by
    // x reads back as x.
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype begin = 0;
    qsizetype end = value.size();
    auto blank = [&](qsizetype i) {
        // Only space and tab count; a no-break space at the edge of a value has to survive.
        return value.at(i) == QLatin1Char(' ') || value.at(i) == QLatin1Char('\t');
    };
    while (begin < end && blank(begin))
        ++begin;
    while (end > begin && blank(end - 1))
        --end;
    // One matching pair of quotes is dropped and blanks inside it stay. The length test keeps a
    // single quote character from being taken as both ends of a pair.
    if (end - begin >= 2 && (value.at(begin) == QLatin1Char('"') || value.at(begin) == QLatin1Char('\'')) &&
        value.at(end - 1) == value.at(begin)) {
        ++begin;
        --end;
    }
    // The cut comes last, so trimmed blanks and dropped quotes do not use up the length.
    return ProfileCutText(value.mid(begin, end - begin), kProfileValueLength);
}

QString Decode(const QByteArray &bytes, ProfileEncoding encoding)
{
    return encoding == ProfileEncoding::Cp1252 ? Cp1252ToString(bytes.constData(), bytes.size())
                                               : QString::fromUtf8(bytes);
}

// The lines, without their line ends, of every part of the file that is not
// one of the three sections a save writes: the lines before the first
// section and every other section's.
QList<QByteArray> OtherLines(const QByteArray &data, ProfileEncoding encoding)
{
    QList<QByteArray> lines;
    qsizetype i = encoding == ProfileEncoding::Utf8WithMark ? 3 : 0;
    bool keep = true;
    while (i < data.size()) {
        qsizetype end = i;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n')
            ++end;
        const QByteArray line = data.mid(i, end - i);
        qsizetype first = 0;
        while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
            ++first;
        if (first < line.size() && line[first] == '[') {
            qsizetype close = line.lastIndexOf(']');
            if (close <= first)
                close = line.size();
            qsizetype nameBegin = first + 1;
            qsizetype nameEnd = close;
            while (nameBegin < nameEnd && (line[nameBegin] == ' ' || line[nameBegin] == '\t'))
                ++nameBegin;
            while (nameEnd > nameBegin && (line[nameEnd - 1] == ' ' || line[nameEnd - 1] == '\t'))
                --nameEnd;
            const QString name = Decode(line.mid(nameBegin, nameEnd - nameBegin), encoding);
            // The window writes its own sections (those of its settings
            // table) anew; every other line stays as it was.
            keep = name.compare(kMain, Qt::CaseInsensitive) != 0;
            for (const MainSetting &row : MainSettings()) {
                if (row.section && name.compare(QLatin1String(row.section), Qt::CaseInsensitive) == 0)
                    keep = false;
            }
        }
        if (keep)
            lines.append(line);
        i = end;
        if (i < data.size())
            i += (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ? 2 : 1;
    }
    return lines;
}

QStringList Decoded(const QList<QByteArray> &lines, ProfileEncoding encoding)
{
    QStringList out;
    for (const QByteArray &line : lines)
        out.append(Decode(line, encoding));
    return out;
}

// Restores the file into a fresh storage, changes the controls, saves, and
// checks what the file holds afterwards against what was written.
void RestoreAndSave(const QByteArray &input)
{
    Window window;
    TFormStorage storage(window);
    Controls controls;
    const SettingBinder bind = [&controls](const MainSetting &setting) { return controls.bind(setting); };
    storage.SetStoredProps(StoredPropertiesOf(bind));
    storage.SetIniFileName(FileName());
    storage.SetOnRestorePlacement([&controls, &bind](TFormStorage *sender) {
        RestoreOwnSettings(sender->IniFile(), bind);
        Check(std::get<QString>(controls.value("SampleMemo")).size() <= 255);
        for (const MainSetting &row : MainSettings()) {
            if (row.type == SettingType::Choice) {
                const qint32 index = std::get<qint32>(controls.value(row.control));
                Check(index >= 0 && std::size_t(index) < row.items.size());
            }
        }
    });
    QMap<QString, QString> written; // "section/key" -> value
    storage.SetOnSavePlacement([&controls, &written, &bind](TFormStorage *sender) {
        SaveOwnSettings(sender->IniFile(), bind);
        const QString sample = std::get<QString>(controls.value("SampleMemo"));
        const QStringList lines = SampleLines(sample);
        const QString text255 = SampleTextCut(sample);
        const int count = SampleMemoSaveCount(lines, text255);
        written[kSample + QStringLiteral("/Count")] = QString::number(count);
        for (int i = 0; i < count; ++i)
            written[kSample + QStringLiteral("/Item") + QString::number(i)] =
                i < lines.size() ? ProfileCutText(lines.at(i), kSampleTextLength) : QString();
        for (const MainSetting &row : MainSettings()) {
            if (row.type == SettingType::Choice)
                written[kFontProp + QLatin1Char('/') + QLatin1String(row.key)] =
                    QLatin1String(row.items[std::size_t(std::get<qint32>(controls.value(row.control)))].text);
        }
    });
    storage.SetActive(true);
    storage.RestoreSettings();

    // Text the file has not seen: a no-break space, and on odd sizes a
    // character beyond code page 1252, which turns a 1252 file into UTF-8.
    controls.value("SampleMemo") = std::get<QString>(controls.value("SampleMemo")) +
                                   ((input.size() % 2) ? QString::fromUtf8("\r\n\xD0\x96 \xC2\xA0x")
                                                       : QString::fromUtf8("\r\n\xC2\xA0y"));
    controls.value("SizeEdit") = qint32(input.size());
    controls.value("CursivBtn") = !std::get<bool>(controls.value("CursivBtn"));
    const MainSetting &pitch = Row("PitchBox");
    controls.value("PitchBox") =
        qint32((std::get<qint32>(controls.value("PitchBox")) + 1) % qint32(pitch.items.size()));
    storage.SaveSettings(); // throws only when the file cannot be written: a fault here

    QFile file(FileName());
    Check(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    const WindowPlacement p = window.placement();
    const QString size = QStringLiteral("(1024x768)");
    const QString norm = QString::asprintf("%d,%d,%d,%d", p.left, p.top, p.right, p.bottom);
    const QString minMax = QString::asprintf("%d,%d,%d,%d", p.minX, p.minY, p.maxX, p.maxY);
    written[kMain + QStringLiteral("/Flags")] = QString::number(p.flags);
    written[kMain + QStringLiteral("/ShowCmd")] = QString::number(p.showCmd);
    written[kMain + QStringLiteral("/PixelsPerInch")] = QStringLiteral("96");
    written[kMain + QStringLiteral("/MinMaxPos") + size] = minMax;
    written[kMain + QStringLiteral("/MinMaxPos")] = minMax;
    written[kMain + QStringLiteral("/NormPos") + size] = norm;
    written[kMain + QStringLiteral("/NormPos")] = norm;
    written[kMain + QStringLiteral("/Visible")] = QStringLiteral("0");
    written[kMain + QStringLiteral("/SizeEdit_Value")] = QString::number(input.size());
    written[kMain + QStringLiteral("/CursivBtn_Down")] =
        std::get<bool>(controls.value("CursivBtn")) ? QStringLiteral("True") : QStringLiteral("False");
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        const QString value = ProfileReadString(after, it.key().left(slash), it.key().mid(slash + 1),
                                                QStringLiteral("\x01missing"));
        if (value != AsRead(it.value()))
            std::fprintf(stderr, "%s: '%s' instead of '%s'\n", qPrintable(it.key()), qPrintable(value),
                         qPrintable(AsRead(it.value())));
        Check(value == AsRead(it.value()));
    }

    ProfileEncoding before = ProfileDetectEncoding(input);
    ProfileEncoding now = ProfileDetectEncoding(after);
    Check(IsUtf16(before) == IsUtf16(now)); // a UTF-16 file stays UTF-16, nothing else becomes it
    if (IsUtf16(before))
        Check(before == now); // in its byte order
    // A UTF-16 file's lines are compared as its text.
    const QByteArray oldText = ProfileEightBitText(QByteArray(input), before);
    const QByteArray newText = ProfileEightBitText(after, now);
    if (IsUtf16(before))
        before = now = ProfileEncoding::Utf8;
    const QList<QByteArray> oldLines = OtherLines(oldText, before);
    const QList<QByteArray> newLines = OtherLines(newText, now);
    if (before == now || (before != ProfileEncoding::Cp1252 && now != ProfileEncoding::Cp1252))
        Check(oldLines == newLines);
    else
        Check(Decoded(oldLines, before) == Decoded(newLines, now)); // the file changed its form
    const QFileInfo info(FileName());
    Check(QDir(info.path())
              .entryList({QStringLiteral(".") + info.fileName() + QStringLiteral(".*")},
                         QDir::Files | QDir::Hidden)
              .isEmpty()); // no temporary file outlives the save
}

// The non-empty lines of `bytes`, whatever ends them. Where a line that
// ended in a lone CR is followed by an empty line ending in LF, taking out
// the line between them leaves CR LF, which the byte-wise functions then
// read as one line end while the document keeps both lines: the two agree
// on every line but that empty one.
QList<QByteArray> NonEmptyLines(QByteArray bytes)
{
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeAll(QByteArray());
    return lines;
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

    // The document gives what the byte-wise functions give for a series.
    {
        ProfileEncoding encoding = ProfileDetectEncoding(bytes);
        QByteArray series = QByteArray(bytes);
        ProfileDocument document(series);
        const struct
        {
            QString section, key, value;
        } writes[] = {
            {sample, QString(), QString()},
            {sample, QStringLiteral("Count"), QStringLiteral("2")},
            {main, QStringLiteral("flags"), QString()},
            {main, QStringLiteral("NormPos"), QStringLiteral(" 1,2 ,3,4 ")},
            {QStringLiteral("ExtFontProp"), QStringLiteral("Pitch"), QString::fromUtf8("\xC3\xA4")},
            {main, QStringLiteral("Item0"), wide},
            {QStringLiteral("Neu"), QStringLiteral("k"), QStringLiteral("v")},
        };
        for (const auto &w : writes) {
            series = ProfileWriteString(series, encoding, w.section, w.key, w.value);
            document.write(w.section, w.key, w.value);
            Check(document.encoding() == encoding);
            ProfileEncoding stored = encoding;
            Check(
                document.read(main, QStringLiteral("NormPos"), def) ==
                ProfileReadString(ProfileFinishWrites(series, stored), main, QStringLiteral("NormPos"), def));
        }
        const QByteArray fromDocument = document.bytes();
        const QByteArray fromSeries = ProfileFinishWrites(series, encoding);
        Check(fromDocument == fromSeries || NonEmptyLines(fromDocument) == NonEmptyLines(fromSeries));
    }

    QFile file(FileName());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
        file.close();
        RestoreAndSave(bytes);
    }
    return 0;
}
