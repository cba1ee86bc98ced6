// SPDX-License-Identifier: MIT
#include "platform/gdi/fontconfiguration.h"

#include "platform/gdi/interfacefontcopies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace kv {

namespace {

struct LoadJob;

struct State
{
    std::recursive_mutex mutex;
    FcConfig *full = nullptr; // referenced while split
    QStringList families;
    bool split = false;
    // A load under way, who waits for it, and what looks for its end.
    std::shared_ptr<LoadJob> pending;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiters;
    QPointer<QTimer> watch;
};

// How often a load that runs is looked at.
constexpr int kLoadWatchMs = 20;

State &state()
{
    static State instance;
    return instance;
}

// The generic families Qt itself asks for (its default font, the fixed
// font of its dialogs) besides the interface's own.
const char *const kGenerics[] = {"", "sans-serif", "serif", "monospace"};

QByteArray firstFamily(FcPattern *font)
{
    FcChar8 *family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family)
        return {};
    return QByteArray(reinterpret_cast<const char *>(family));
}

QByteArray fileOf(FcPattern *font)
{
    FcChar8 *file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
        return {};
    return QByteArray(reinterpret_cast<const char *>(file));
}

QByteArray xmlEscaped(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// fontconfig's default rules with `xml` added, its fonts built; null when
// either fails.
FcConfig *builtConfiguration(const QByteArray &xml)
{
    FcConfig *config = FcInitLoadConfig();
    if (!config)
        return nullptr;
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(xml.constData()),
                                        FcFalse) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// A configuration of the same rules as fontconfig's default one whose only
// fonts are the copies of the interface's font files (TInterfaceFontCopies):
// its font folders are replaced by the copies' folder, so neither Qt nor
// fontconfig reads a file that another program may change, and building
// it reads no other folder (a FIFO there would block the build for good).
FcConfig *copiesConfiguration(const QByteArray &copies)
{
    const QByteArray xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig><reset-dirs/><dir>" +
        xmlEscaped(copies) + "</dir></fontconfig>\n";
    return builtConfiguration(xml);
}

// Without a folder for copies: a configuration of the same files as
// fontconfig's default one, holding only these font files. Every other file
// and folder is rejected when the fonts are built, so only the folders on the
// way to these files are read.
FcConfig *originalsConfiguration(const std::vector<QByteArray> &files)
{
    std::set<QByteArray> accepted;
    for (const QByteArray &file : files) {
        accepted.insert(file);
        for (qsizetype slash = file.lastIndexOf('/'); slash > 0; slash = file.lastIndexOf('/', slash - 1))
            accepted.insert(file.left(slash));
    }
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                     "<fontconfig><selectfont><acceptfont>";
    for (const QByteArray &path : accepted)
        xml += "<glob>" + xmlEscaped(path) + "</glob>";
    xml += "</acceptfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>\n";

    FcConfig *config = builtConfiguration(xml);
    if (!config)
        return nullptr;
    // A file that the folder walk did not reach (a link, a relocated cache)
    // is scanned on its own.
    QSet<QByteArray> present;
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        FcFontSet *set = FcConfigGetFonts(config, setName);
        for (int i = 0; set && i < set->nfont; ++i)
            present.insert(fileOf(set->fonts[i]));
    }
    for (const QByteArray &file : files)
        if (!present.contains(file))
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8 *>(file.constData()));
    return config;
}

// The interface's configuration: from copies of its files where they can be
// made, else from the files themselves.
FcConfig *smallConfiguration(const std::vector<QByteArray> &files)
{
    if (const std::optional<QByteArray> copies = TInterfaceFontCopies::prepare(files)) {
        if (FcConfig *config = copiesConfiguration(*copies))
            return config;
    }
    return originalsConfiguration(files);
}

// The interface's files from the cache when it holds them for this key and
// they are all still there; else matched and the cache written again. A
// cache that cannot be read or written only costs the matching.
std::vector<QByteArray> interfaceFilesCached(FcConfig *full, const QStringList &families)
{
    const QByteArray key = InterfaceFontCacheKey(full, families);
    const QString path = InterfaceFontCachePath();
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        constexpr qint64 limit = 1 << 20;
        const auto files = InterfaceFontCacheFiles(file.read(limit), key);
        file.close();
        if (files && std::all_of(files->begin(), files->end(), [](const QByteArray &f) {
                struct stat st;
                return ::stat(f.constData(), &st) == 0 && S_ISREG(st.st_mode);
            }))
            return *files;
    }
    std::vector<QByteArray> files = InterfaceFontFiles(full, families);
    if (!path.isEmpty() && !files.empty() && QDir().mkpath(QFileInfo(path).path())) {
        QSaveFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(InterfaceFontCacheText(key, files));
            (void)out.commit();
        }
    }
    return files;
}

} // namespace

std::vector<QByteArray> InterfaceFontFiles(void *fullConfig, const QStringList &interfaceFamilies)
{
    auto *full = static_cast<FcConfig *>(fullConfig);
    std::vector<QByteArray> files;
    std::set<QByteArray> seen;
    std::set<QByteArray> bestFamilies;
    const auto add = [&](const QByteArray &file) {
        if (!file.isEmpty() && seen.insert(file).second)
            files.push_back(file);
    };
    const auto patternFor = [full](const QByteArray &name) {
        FcPattern *pattern = FcPatternCreate();
        if (!name.isEmpty())
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
        FcConfigSubstitute(full, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        return pattern;
    };
    QList<QByteArray> names;
    for (const QString &family : interfaceFamilies)
        names << family.toUtf8();
    for (const char *generic : kGenerics)
        names << QByteArray(generic);
    // The face each of the interface's families resolves to.
    for (const QByteArray &name : names) {
        FcPattern *pattern = patternFor(name);
        FcResult result = FcResultNoMatch;
        if (FcPattern *match = FcFontMatch(full, pattern, &result)) {
            bestFamilies.insert(firstFamily(match));
            add(fileOf(match));
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    // The fallbacks of the first family (the sample box's), trimmed: each
    // font in the list adds characters the ones before it lack, so together
    // they cover every character the whole catalogue covers.
    if (!names.isEmpty()) {
        FcPattern *pattern = patternFor(names.first());
        FcResult result = FcResultNoMatch;
        if (FcFontSet *sorted = FcFontSort(full, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < sorted->nfont; ++i)
                add(fileOf(sorted->fonts[i]));
            FcFontSetDestroy(sorted);
        }
        FcPatternDestroy(pattern);
    }
    // Every face of normal width of the families the interface's texts are
    // drawn in (bold, italic and the other weights of the same family); the
    // interface asks for no other width, and the condensed faces of a large
    // family are half of its files.
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        FcFontSet *set = FcConfigGetFonts(full, setName);
        for (int i = 0; set && i < set->nfont; ++i) {
            int width = FC_WIDTH_NORMAL;
            FcPatternGetInteger(set->fonts[i], FC_WIDTH, 0, &width);
            if (width == FC_WIDTH_NORMAL && bestFamilies.count(firstFamily(set->fonts[i])))
                add(fileOf(set->fonts[i]));
        }
    }
    return files;
}

QByteArray InterfaceFontCacheKey(void *fullConfig, const QStringList &interfaceFamilies)
{
    auto *full = static_cast<FcConfig *>(fullConfig);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const auto addLine = [&hash](const QByteArray &line) {
        hash.addData(line);
        hash.addData(QByteArrayView("\n"));
    };
    const auto addPathAndTime = [&](const FcChar8 *path) {
        const QByteArray name(reinterpret_cast<const char *>(path));
        struct stat st;
        if (::stat(name.constData(), &st) == 0)
            addLine(name + ' ' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                    QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ' ' +
                    QByteArray::number(qint64(st.st_size)));
        else
            addLine(name + " -");
    };
    const auto addEach = [&](FcStrList *list, const char *what) {
        addLine(what);
        if (!list)
            return;
        while (const FcChar8 *entry = FcStrListNext(list))
            addPathAndTime(entry);
        FcStrListDone(list);
    };
    addLine("kolvex interface fonts 2");
    addLine(QByteArray::number(FcGetVersion()));
    for (const QString &family : interfaceFamilies)
        addLine("family " + family.toUtf8());
    if (FcStrSet *langs = FcGetDefaultLangs()) {
        addLine("languages");
        if (FcStrList *list = FcStrListCreate(langs)) {
            while (const FcChar8 *lang = FcStrListNext(list))
                addLine(reinterpret_cast<const char *>(lang));
            FcStrListDone(list);
        }
        FcStrSetDestroy(langs);
    }
    addEach(FcConfigGetConfigFiles(full), "configuration files");
    addEach(FcConfigGetFontDirs(full), "font folders");
    for (FcSetName setName : {FcSetSystem, FcSetApplication}) {
        const FcFontSet *set = FcConfigGetFonts(full, setName);
        addLine("faces " + QByteArray::number(set ? set->nfont : -1));
    }
    return hash.result().toHex();
}

QString InterfaceFontCachePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kvfont16/interface-fonts");
}

QByteArray InterfaceFontCacheText(const QByteArray &key, const std::vector<QByteArray> &files)
{
    QByteArray text = key + '\n';
    for (const QByteArray &file : files)
        text += file.toPercentEncoding("/") + '\n';
    return text;
}

std::optional<std::vector<QByteArray>> InterfaceFontCacheFiles(const QByteArray &text, const QByteArray &key)
{
    // Every line ends in a line feed, so a text cut short is refused.
    if (key.isEmpty() || !text.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    if (lines.size() < 2 || lines.first() != key)
        return std::nullopt;
    std::vector<QByteArray> files;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray file = QByteArray::fromPercentEncoding(lines[i]);
        if (!file.startsWith('/') || file.contains('\0'))
            return std::nullopt;
        files.push_back(file);
    }
    return files;
}

namespace {

// The part of a reload that reads font files, made on a thread of its own:
// fontconfig's scan opens every file of a changed font folder, and an open
// of a FIFO there never returns.
struct LoadJob
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    FcConfig *full = nullptr;
    FcConfig *small = nullptr; // when split
    // What nobody took in (the configurations were joined meanwhile) goes.
    ~LoadJob()
    {
        if (small)
            FcConfigDestroy(small);
        if (full)
            FcConfigDestroy(full);
    }
};

std::shared_ptr<LoadJob> startLoad(const QStringList &families, bool split)
{
    auto job = std::make_shared<LoadJob>();
    // Qt takes the first thread that makes a QObject for the program's main
    // thread, and the scan makes files (QFile) while the program may not
    // have made its application yet: Qt learns first that this thread is
    // the main one.
    QThread::currentThread();
    std::thread([job, families, split] {
        FcConfig *full = FcInitLoadConfigAndFonts();
        FcConfig *small = full && split ? smallConfiguration(interfaceFilesCached(full, families)) : nullptr;
        const std::lock_guard lock(job->mutex);
        job->full = full;
        job->small = small;
        job->done = true;
        job->finished.notify_all();
    }).detach(); // a scan that never ends must not hold the end of the program
    return job;
}

bool waitFor(LoadJob &job, int waitMs)
{
    std::unique_lock lock(job.mutex);
    if (waitMs < 0)
        job.finished.wait(lock, [&job] { return job.done; });
    else
        job.finished.wait_for(lock, std::chrono::milliseconds(waitMs), [&job] { return job.done; });
    return job.done;
}

// A configuration made current reloads itself never: FcFontList without a
// configuration would else scan the font folders on the calling thread once
// the rescan interval has passed.
void makeCurrent(FcConfig *config)
{
    FcConfigSetRescanInterval(config, 0);
    FcConfigSetCurrent(config);
}

// A configuration without fonts: the catalogue's while the first load of
// the real one has not come.
FcConfig *emptyConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (config)
        FcConfigBuildFonts(config);
    return config;
}

// Called with the state locked, on the thread Qt draws on: the loaded
// configurations take the place of those in use. False while the load runs.
bool takeLoaded(State &s)
{
    if (!s.pending)
        return false;
    {
        const std::lock_guard jobLock(s.pending->mutex);
        if (!s.pending->done)
            return false;
    }
    const std::shared_ptr<LoadJob> job = std::move(s.pending);
    FcConfig *full = std::exchange(job->full, nullptr);
    FcConfig *small = std::exchange(job->small, nullptr);
    if (!full)
        return true; // nothing loaded: the configurations in use stay
    if (s.split) {
        makeCurrent(small ? small : full); // no small one: the full one serves Qt as well
        if (small)
            FcConfigDestroy(small); // the current configuration holds its own reference
        if (s.full)
            FcConfigDestroy(s.full);
        s.full = full;
    } else {
        makeCurrent(full);
        FcConfigDestroy(full);
    }
    return true;
}

// Runs the waiters of a load that has been taken in, on their threads.
void notifyWaiters(State &s)
{
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiters;
    waiters.swap(s.waiters);
    for (auto &[context, callback] : waiters) {
        if (context)
            QMetaObject::invokeMethod(context, std::move(callback), Qt::QueuedConnection);
    }
}

// Looks for the end of a load that runs, on the thread of the first waiter.
void watchLoad(State &s, QObject *context)
{
    if (s.watch || !context)
        return;
    auto *timer = new QTimer(context);
    timer->setInterval(kLoadWatchMs);
    s.watch = timer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        State &st = state();
        const std::lock_guard lock(st.mutex);
        if (!takeLoaded(st) && st.pending)
            return;
        notifyWaiters(st);
        st.watch = nullptr;
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

bool SplitFontConfigurationForInterface(const QStringList &interfaceFamilies, int waitMs)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (s.full)
        return true;
    s.families = interfaceFamilies;
    s.split = true;
    s.pending = startLoad(interfaceFamilies, true);
    if (waitFor(*s.pending, waitMs) && takeLoaded(s)) {
        if (s.full)
            return true;
        s.split = false; // nothing could be loaded
        return false;
    }
    // The scan takes longer than a start may wait. Until it is done the
    // catalogue is empty and Qt draws from the copies of the interface's
    // files that the last start made (none on a first start).
    s.full = emptyConfiguration();
    FcConfig *interim = nullptr;
    if (const std::optional<QByteArray> copies = TInterfaceFontCopies::latest())
        interim = copiesConfiguration(*copies);
    if (!interim)
        interim = emptyConfiguration();
    if (interim) {
        makeCurrent(interim);
        FcConfigDestroy(interim);
    }
    return true;
}

bool FontConfigurationIsSplit()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.full != nullptr;
}

void *CatalogueFontConfig()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    return s.full ? s.full : FcConfigGetCurrent();
}

bool ReloadFontConfiguration(int waitMs, QObject *context, std::function<void()> whenDone)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.pending)
        s.pending = startLoad(s.families, s.split);
    if (waitFor(*s.pending, waitMs) && takeLoaded(s)) {
        notifyWaiters(s); // those of an earlier call, which waited longer
        return true;
    }
    if (whenDone)
        s.waiters.emplace_back(context, std::move(whenDone));
    watchLoad(s, context);
    return false;
}

bool ReloadFontConfiguration()
{
    return ReloadFontConfiguration(-1, nullptr, {});
}

bool FontConfigurationLoadPending(QObject *context, std::function<void()> whenDone)
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.pending)
        return false;
    if (takeLoaded(s)) {
        notifyWaiters(s);
        return false;
    }
    if (whenDone)
        s.waiters.emplace_back(context, std::move(whenDone));
    watchLoad(s, context);
    return true;
}

void JoinFontConfiguration()
{
    State &s = state();
    const std::lock_guard lock(s.mutex);
    s.split = false;
    s.pending.reset(); // a load that runs still is not taken in
    if (!s.full)
        return;
    FcConfigSetCurrent(s.full);
    FcConfigDestroy(s.full);
    s.full = nullptr;
}

} // namespace kv
