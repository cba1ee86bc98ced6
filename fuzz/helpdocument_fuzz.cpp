// SPDX-License-Identifier: MIT
// Any bytes as a page of the help document, loaded as the help window loads
// it (from its folder, where an image, a FIFO and a link to /dev/zero lie for
// the page to name), laid out and painted. Whatever it holds, no element may
// end up nested deeper than the limits, and the page must come out in bounded
// time and memory (the run's -timeout and -rss_limit_mb).
#include "platform/system/helpfilereader.h"
#include "platform/vcl/helpbrowser.h"
#include "platform/vcl/helpwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

using namespace kv;

namespace {

void Check(bool condition, int line = __builtin_LINE())
{
    if (!condition) {
        std::fprintf(stderr, "helpdocument_fuzz: check failed at line %d\n", line);
        std::abort();
    }
}

struct Folder
{
    QTemporaryDir root;
    QString help;
    Folder() : help(root.filePath(QStringLiteral("help")))
    {
        QDir().mkpath(help);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(help + QStringLiteral("/bild.png"));
        ::mkfifo(QFile::encodeName(help + QStringLiteral("/fifo.png")).constData(), 0600);
        QFile::link(QStringLiteral("/dev/zero"), help + QStringLiteral("/zero.png"));
    }
};

} // namespace

// Qt keeps the fontconfig patterns of a font's fallbacks in the font engine
// (QFontEngineMultiFontConfig's cache of match patterns), in a form the leak
// checker does not see as reachable between two inputs: Qt's, not ours.
// fontconfig is built without frame pointers, so the quick stacks of its
// allocations end in fontconfig itself and the suppression names the library.
// (Whole stacks instead, fast_unwind_on_malloc=0, made every allocation so
// slow that the help document alone took 3.5 s an input.) This target calls
// no fontconfig function of its own.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QFontEngineMultiFontConfig::getMatchPatternForFallback\nleak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A font configuration of its own, a few known fonts: the runs do not
    // depend on the machine's fonts (whose configuration files fontconfig
    // leaks a little of when it parses them).
    static QTemporaryDir fonts;
    {
        QFile conf(fonts.filePath(QStringLiteral("fonts.conf")));
        if (conf.open(QIODevice::WriteOnly))
            conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
                       QFile::encodeName(fonts.path()) + "</cachedir></fontconfig>\n");
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts.filePath(QStringLiteral("fonts.conf"))));
    static QApplication app(*argc, *argv);
    // Qt and fontconfig keep what the first page's fonts need for good: that
    // is done here, so that only what an input keeps counts as its leak.
    THelpWindow window(QStringLiteral("Hilfe"));
    window.Browser()->setHtml(QStringLiteral("<h1>Titel</h1><p>Text <b>fett</b> <i>kursiv</i> <code>x</code>"
                                             "<table border=1><tr><th>a</th><td><tt>b</tt></td></tr></table>"
                                             "<pre>pre</pre><ul><li>l</li></ul></p>"));
    window.Browser()->document()->documentLayout()->documentSize();
    QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    window.Browser()->viewport()->render(&painter);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Folder folder;
    const QString page = folder.help + QStringLiteral("/seite%1.html").arg(size % 2);
    {
        QFile file(page);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    THelpWindow window(QStringLiteral("Hilfe"));
    window.resize(400, 300);
    window.ShowContents(page);
    QTextDocument *document = window.Browser()->document();
    document->documentLayout()->documentSize();
    Check(HelpTableDepth(document->rootFrame()) <= kMaxHelpTableNesting);
    QImage canvas(400, 300, QImage::Format_RGB32);
    QPainter painter(&canvas);
    window.Browser()->viewport()->render(&painter);
    painter.end();
    // The same text through the limit again changes nothing more.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString limited = LimitHtmlNesting(text);
    Check(LimitHtmlNesting(limited) == limited);
    return 0;
}
