// SPDX-License-Identifier: MIT
#include "platform/system/helpfilereader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kv {

namespace {

bool isVoid(QStringView name)
{
    static const char *const kVoid[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *v : kVoid) {
        if (name == QLatin1String(v))
            return true;
    }
    return false;
}

// The elements an opening `name` closes while they are open, up to (not
// past) the element of `stop` that holds them.
struct AutoClose
{
    const char *name;
    const char *closes[3];
    const char *stops[4];
};
constexpr AutoClose kAutoCloses[] = {
    {"p", {"p", nullptr, nullptr}, {"div", "td", "th", "li"}},
    {"li", {"li", nullptr, nullptr}, {"ul", "ol", nullptr, nullptr}},
    {"dt", {"dt", "dd", nullptr}, {"dl", nullptr, nullptr, nullptr}},
    {"dd", {"dt", "dd", nullptr}, {"dl", nullptr, nullptr, nullptr}},
    {"td", {"td", "th", nullptr}, {"tr", "table", nullptr, nullptr}},
    {"th", {"td", "th", nullptr}, {"tr", "table", nullptr, nullptr}},
    {"tr", {"tr", "td", "th"}, {"table", "tbody", "thead", "tfoot"}},
    {"option", {"option", nullptr, nullptr}, {"select", nullptr, nullptr, nullptr}},
};

const char *const kTableParts[] = {"caption", "colgroup", "tbody", "thead", "tfoot", "tr", "td", "th"};

template <std::size_t N> bool listed(const char *const (&list)[N], QStringView name)
{
    for (const char *entry : list) {
        if (entry && name == QLatin1String(entry))
            return true;
    }
    return false;
}

struct Open
{
    QString name;
    bool dropped;
};

// The end of the tag that starts at `start` ("<"): the index after its ">",
// quotes respected; -1 when it has none.
qsizetype tagEnd(const QString &html, qsizetype start)
{
    QChar quote;
    for (qsizetype i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i + 1;
        }
    }
    return -1;
}

} // namespace

HelpFile ReadHelpFile(const QString &path, const QString &folder, qint64 limit)
{
    HelpFile out;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath(); // links followed, never opened
    if (canonical.isEmpty()) {
        out.error = HelpFileError::NotAFile;
        return out;
    }
    if (canonicalFolder.isEmpty() || !canonical.startsWith(canonicalFolder + QLatin1Char('/'))) {
        out.error = HelpFileError::Outside;
        return out;
    }
    const int fd =
        ::open(QFile::encodeName(canonical).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        out.error = errno == ENOENT || errno == ELOOP ? HelpFileError::NotAFile : HelpFileError::Unreadable;
        return out;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        out.error = HelpFileError::NotAFile;
        return out;
    }
    if (st.st_size > limit) {
        ::close(fd);
        out.error = HelpFileError::TooLarge;
        return out;
    }
    // At most one byte more than the limit, should the file grow meanwhile.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::read(fd, data.data() + done, std::size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            out.error = HelpFileError::Unreadable;
            return out;
        }
        if (n == 0)
            break;
        done += n;
        if (done > limit) {
            ::close(fd);
            out.error = HelpFileError::TooLarge;
            return out;
        }
        if (done == data.size() && data.size() <= limit)
            data.resize(std::min<qsizetype>(qsizetype(limit) + 1, data.size() * 2));
    }
    ::close(fd);
    data.truncate(done);
    out.bytes = std::move(data);
    return out;
}

QString LimitHtmlNesting(const QString &html, int maxDepth, int maxTableDepth)
{
    QString out;
    out.reserve(html.size());
    std::vector<Open> open;
    int depth = 0; // open elements kept
    int tables = 0;
    // An element closed by what follows it gets its closing tag written out,
    // so that Qt, whose rules for what closes what are not quite these, sees
    // the nesting that was counted here.
    auto pop = [&](bool writeClose) {
        if (!open.back().dropped) {
            --depth;
            if (open.back().name == QLatin1String("table"))
                --tables;
            if (writeClose)
                out += QLatin1String("</") + open.back().name + QLatin1Char('>');
        }
        open.pop_back();
    };
    qsizetype i = 0;
    const qsizetype n = html.size();
    while (i < n) {
        const qsizetype lt = html.indexOf(QLatin1Char('<'), i);
        if (lt < 0) {
            out += QStringView(html).sliced(i);
            break;
        }
        out += QStringView(html).sliced(i, lt - i);
        i = lt;
        if (QStringView(html).sliced(i).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            const qsizetype stop = end < 0 ? n : end + 3;
            out += QStringView(html).sliced(i, stop - i);
            i = stop;
            continue;
        }
        const qsizetype end = tagEnd(html, i);
        if (end < 0)
            break; // a tag cut off at the end
        const QStringView tag = QStringView(html).sliced(i, end - i);
        i = end;
        qsizetype p = 1;
        const bool closing = p < tag.size() && tag.at(p) == QLatin1Char('/');
        if (closing)
            ++p;
        const qsizetype nameStart = p;
        while (p < tag.size() && (tag.at(p).isLetterOrNumber() || tag.at(p) == QLatin1Char('-')))
            ++p;
        const QString name = tag.sliced(nameStart, p - nameStart).toString().toLower();
        if (name.isEmpty()) {
            out += tag; // "<!DOCTYPE ...>", "<?...?>", or a "<" of the text
            continue;
        }
        if (closing) {
            qsizetype match = qsizetype(open.size()) - 1;
            while (match >= 0 && open[std::size_t(match)].name != name)
                --match;
            if (match < 0)
                continue; // closes nothing
            const bool dropped = open[std::size_t(match)].dropped;
            while (qsizetype(open.size()) > match + 1)
                pop(true);
            pop(false);
            if (!dropped)
                out += tag;
            continue;
        }
        if (isVoid(name) || tag.endsWith(QLatin1String("/>"))) {
            out += tag;
            continue;
        }
        const bool table = name == QLatin1String("table");
        // The rows and cells of a table left out go with it, and so do those
        // outside any table (Qt would make a table around them).
        bool inDroppedTable = false;
        if (listed(kTableParts, name)) {
            inDroppedTable = true;
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                if (it->name == QLatin1String("table")) {
                    inDroppedTable = it->dropped;
                    break;
                }
            }
        }
        for (const AutoClose &rule : kAutoCloses) {
            if (inDroppedTable)
                break; // what is left out closes nothing
            if (name != QLatin1String(rule.name))
                continue;
            // Within the nearest element that holds them, the outermost one
            // to close, with everything open inside it. An element left out
            // holds nothing and closes nothing: the text written has none of it.
            auto is = [&]<std::size_t N>(qsizetype at, const char *const(&names)[N]) {
                const Open &element = open[std::size_t(at)];
                return !element.dropped && listed(names, element.name);
            };
            qsizetype boundary = qsizetype(open.size()) - 1;
            while (boundary >= 0 && !is(boundary, rule.stops))
                --boundary;
            qsizetype k = boundary + 1;
            while (k < qsizetype(open.size()) && !is(k, rule.closes))
                ++k;
            while (qsizetype(open.size()) > k)
                pop(true);
        }
        const bool drop = depth >= maxDepth || (table && tables >= maxTableDepth) || inDroppedTable;
        open.push_back({name, drop});
        if (drop)
            continue;
        ++depth;
        if (table)
            ++tables;
        out += tag;
        if (name == QLatin1String("script") || name == QLatin1String("style")) {
            // Their content is no markup: kept up to their closing tag.
            const qsizetype close = html.indexOf(QString(QLatin1String("</") + name), i, Qt::CaseInsensitive);
            const qsizetype stop = close < 0 ? n : close;
            out += QStringView(html).sliced(i, stop - i);
            i = stop;
        }
    }
    return out;
}

} // namespace kv
