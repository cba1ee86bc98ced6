// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

// The program's two fontconfig configurations.
//
// Qt's font database (6.4) grows quadratically with the families of
// fontconfig's current configuration whenever a widget resolves a font: it
// asks fontconfig for an untrimmed fallback list, which holds every family,
// and compares each name with every family it knows. So the program makes a
// small configuration current for Qt: the same rules (aliases, rendering
// settings), but only the font files that the interface's own families
// resolve to, every face of those families, and the trimmed fallback list
// fontconfig gives for the sample box's family, which still covers every
// character any installed font covers. The catalogue and the text engine keep reading the
// full configuration through CatalogueFontConfig().

// Splits the configurations: a configuration loaded from fontconfig's files
// becomes the catalogue's, and a small one made from the same configuration
// files becomes current. Call it before Qt resolves its first font. Returns
// false, and leaves everything as it was, when the small configuration cannot
// be built.
//
// Loading reads every font file fontconfig has not seen yet, and an open of a
// FIFO among them never returns, so the load runs on a thread of its own and
// this waits for it at most `waitMs` (for ever when negative). A load that
// takes longer comes later (FontConfigurationLoadPending): until then the
// catalogue is empty and Qt draws from the copies of the interface's files
// the last start made.
bool SplitFontConfigurationForInterface(const QStringList &interfaceFamilies, int waitMs = -1);

// Whether the configurations are split.
bool FontConfigurationIsSplit();

// The configuration the catalogue and the text engine read (an FcConfig*):
// the full one when split, else fontconfig's current one. Not referenced
// for the caller.
void *CatalogueFontConfig();

// Loads the configuration again from its files, as fontconfig does when
// fonts were installed or removed: a new full configuration, and when split
// a new small one made current; otherwise the new configuration becomes
// current. The next TFaceCatalogue::current() lists afresh.
//
// The load runs on a thread of its own, as above, and this waits for it at
// most `waitMs`: true when the new configurations are in place on return.
// Else those in use stay until it is done, and `whenDone` then runs on the
// thread of `context` (while `context` lives), once they are in place;
// never, when the load never ends. A call while a load runs waits for that
// one.
bool ReloadFontConfiguration(int waitMs, QObject *context, std::function<void()> whenDone);
// The same, waiting for as long as the load takes.
bool ReloadFontConfiguration();
// Whether a load still runs; `whenDone` then runs as above once it is done.
// A load that has ended meanwhile is taken in here.
bool FontConfigurationLoadPending(QObject *context = nullptr, std::function<void()> whenDone = {});

// Back to one configuration: the full one current again.
void JoinFontConfiguration();

// The font files (paths as bytes) that the small configuration is made of,
// for a full configuration (an FcConfig*) and the interface's families, the
// first of which is the sample box's: the face each family (and each generic
// family Qt asks for) resolves to, every face of those families, and the
// trimmed fallback list of the first family.
std::vector<QByteArray> InterfaceFontFiles(void *fullConfig, const QStringList &interfaceFamilies);

// Working those files out matches every face of the full configuration
// several times, the larger part of a split, and a start usually finds what
// the start before it found. So the split keeps them in a small file in the
// user's cache folder, under a key made of what the matching reads: the
// interface's families, fontconfig's version and default languages, the
// configuration files and every font folder (each with its change time) and
// the number of faces. A font installed, removed or changed changes its
// folder, as fontconfig's own cache relies on; a listed file that is gone,
// a different key or a damaged file means the files are matched afresh and
// the file written again.
QByteArray InterfaceFontCacheKey(void *fullConfig, const QStringList &interfaceFamilies);
QString InterfaceFontCachePath();
// The file's text: the key on the first line, then one percent-encoded path
// per line.
QByteArray InterfaceFontCacheText(const QByteArray &key, const std::vector<QByteArray> &files);
// The paths of such a text when its key is key and it holds at least one
// path, every one absolute; none otherwise.
std::optional<std::vector<QByteArray>> InterfaceFontCacheFiles(const QByteArray &text, const QByteArray &key);

} // namespace kv
