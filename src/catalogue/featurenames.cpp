// SPDX-License-Identifier: MIT
#include "catalogue/featurenames.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace kv {

namespace {

// Finds the readable name of a layout feature from its four-character tag and passes it through
// Qt's translation. FeatureName tries the numbered "ss" and "cv" tags first, whose names are built
// from their number, and then runs a binary search over the constant table, whose rows must
// therefore stay sorted by tag. FeatureText joins the tag and the name found that way, while
// NamedFeatureTags hands out the table's tags in row order. CommonFeatureTags stands apart from
// the table, with a fixed list in an order of its own.
struct NamedFeature
{
    // The search key, a zero-terminated string because qstrcmp reads it to its end. Rows ascend by
    // the bytes of this key, and digits come before letters: "c2sc" stands before "calt", "fin3"
    // before "fina". A new row belongs in its sorted place; elsewhere the binary search can miss
    // it, or miss its neighbours.
    const char *tag;
    // The German source text, which is also the key for its translation. QT_TRANSLATE_NOOP only
    // marks the literal for the translation tools and leaves it as it is, so the table can be
    // constexpr. The context named in the rows has to equal the one FeatureName passes to
    // translate, or the translation is not found and the German text is shown. Rewording a name
    // here likewise parts it from its existing translations.
    const char *name;
};

// OpenType's registered layout features, by tag.
constexpr NamedFeature kFeatures[] = {
    {"aalt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Zugriff auf alle Alternativen")},
    {"abvf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen oberhalb der Basis")},
    {"abvm", QT_TRANSLATE_NOOP("kv::FeatureNames", "Positionierung oberhalb der Basis")},
    {"abvs", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ersetzungen oberhalb der Basis")},
    {"afrc", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative Brüche")},
    {"akhn", QT_TRANSLATE_NOOP("kv::FeatureNames", "Akhand")},
    {"blwf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen unterhalb der Basis")},
    {"blwm", QT_TRANSLATE_NOOP("kv::FeatureNames", "Positionierung unterhalb der Basis")},
    {"blws", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ersetzungen unterhalb der Basis")},
    {"c2pc", QT_TRANSLATE_NOOP("kv::FeatureNames", "Versalien zu kleinen Kapitälchen")},
    {"c2sc", QT_TRANSLATE_NOOP("kv::FeatureNames", "Versalien zu Kapitälchen")},
    {"calt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kontextbedingte Alternativen")},
    {"case", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen für Versalsatz")},
    {"ccmp", QT_TRANSLATE_NOOP("kv::FeatureNames", "Glyphen zusammensetzen und zerlegen")},
    {"cfar", QT_TRANSLATE_NOOP("kv::FeatureNames", "Konjunktformen nach Ro")},
    {"chws", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kontextbedingte Halbbreitenabstände")},
    {"cjct", QT_TRANSLATE_NOOP("kv::FeatureNames", "Konjunktformen")},
    {"clig", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kontextbedingte Ligaturen")},
    {"cpct", QT_TRANSLATE_NOOP("kv::FeatureNames", "Zentrierte CJK-Interpunktion")},
    {"cpsp", QT_TRANSLATE_NOOP("kv::FeatureNames", "Sperrung für Versalien")},
    {"cswh", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kontextbedingte Schwungbuchstaben")},
    {"curs", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kursive Verbindung")},
    {"dist", QT_TRANSLATE_NOOP("kv::FeatureNames", "Abstände")},
    {"dlig", QT_TRANSLATE_NOOP("kv::FeatureNames", "Bedingte Ligaturen")},
    {"dnom", QT_TRANSLATE_NOOP("kv::FeatureNames", "Nenner")},
    {"dtls", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen ohne Punkt")},
    {"expt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Expertenformen")},
    {"falt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative Endformen")},
    {"fin2", QT_TRANSLATE_NOOP("kv::FeatureNames", "Endformen 2")},
    {"fin3", QT_TRANSLATE_NOOP("kv::FeatureNames", "Endformen 3")},
    {"fina", QT_TRANSLATE_NOOP("kv::FeatureNames", "Endformen")},
    {"flac", QT_TRANSLATE_NOOP("kv::FeatureNames", "Flache Akzente")},
    {"frac", QT_TRANSLATE_NOOP("kv::FeatureNames", "Brüche")},
    {"fwid", QT_TRANSLATE_NOOP("kv::FeatureNames", "Volle Breite")},
    {"half", QT_TRANSLATE_NOOP("kv::FeatureNames", "Halbformen")},
    {"haln", QT_TRANSLATE_NOOP("kv::FeatureNames", "Halant-Formen")},
    {"halt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative halbe Breiten")},
    {"hist", QT_TRANSLATE_NOOP("kv::FeatureNames", "Historische Formen")},
    {"hkna", QT_TRANSLATE_NOOP("kv::FeatureNames", "Horizontale Kana-Alternativen")},
    {"hlig", QT_TRANSLATE_NOOP("kv::FeatureNames", "Historische Ligaturen")},
    {"hngl", QT_TRANSLATE_NOOP("kv::FeatureNames", "Hangeul")},
    {"hojo", QT_TRANSLATE_NOOP("kv::FeatureNames", "Hojo-Kanji-Formen")},
    {"hwid", QT_TRANSLATE_NOOP("kv::FeatureNames", "Halbe Breite")},
    {"init", QT_TRANSLATE_NOOP("kv::FeatureNames", "Anfangsformen")},
    {"isol", QT_TRANSLATE_NOOP("kv::FeatureNames", "Isolierte Formen")},
    {"ital", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kursive Formen")},
    {"jalt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternativen für den Blocksatz")},
    {"jp04", QT_TRANSLATE_NOOP("kv::FeatureNames", "JIS2004-Formen")},
    {"jp78", QT_TRANSLATE_NOOP("kv::FeatureNames", "JIS78-Formen")},
    {"jp83", QT_TRANSLATE_NOOP("kv::FeatureNames", "JIS83-Formen")},
    {"jp90", QT_TRANSLATE_NOOP("kv::FeatureNames", "JIS90-Formen")},
    {"kern", QT_TRANSLATE_NOOP("kv::FeatureNames", "Unterschneidung")},
    {"lfbd", QT_TRANSLATE_NOOP("kv::FeatureNames", "Linke Begrenzungen")},
    {"liga", QT_TRANSLATE_NOOP("kv::FeatureNames", "Standardligaturen")},
    {"ljmo", QT_TRANSLATE_NOOP("kv::FeatureNames", "Anlautende Jamo-Formen")},
    {"lnum", QT_TRANSLATE_NOOP("kv::FeatureNames", "Versalziffern")},
    {"locl", QT_TRANSLATE_NOOP("kv::FeatureNames", "Lokalisierte Formen")},
    {"ltra", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen für links nach rechts")},
    {"ltrm", QT_TRANSLATE_NOOP("kv::FeatureNames", "Spiegelungen für links nach rechts")},
    {"mark", QT_TRANSLATE_NOOP("kv::FeatureNames", "Positionierung diakritischer Zeichen")},
    {"med2", QT_TRANSLATE_NOOP("kv::FeatureNames", "Mittelformen 2")},
    {"medi", QT_TRANSLATE_NOOP("kv::FeatureNames", "Mittelformen")},
    {"mgrk", QT_TRANSLATE_NOOP("kv::FeatureNames", "Mathematisches Griechisch")},
    {"mkmk", QT_TRANSLATE_NOOP("kv::FeatureNames", "Diakritische Zeichen übereinander")},
    {"mset", QT_TRANSLATE_NOOP("kv::FeatureNames", "Positionierung durch Ersetzung")},
    {"nalt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative Notationsformen")},
    {"nlck", QT_TRANSLATE_NOOP("kv::FeatureNames", "NLC-Kanji-Formen")},
    {"nukt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Nukta-Formen")},
    {"numr", QT_TRANSLATE_NOOP("kv::FeatureNames", "Zähler")},
    {"onum", QT_TRANSLATE_NOOP("kv::FeatureNames", "Mediävalziffern")},
    {"opbd", QT_TRANSLATE_NOOP("kv::FeatureNames", "Optische Begrenzungen")},
    {"ordn", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ordinalzeichen")},
    {"ornm", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ornamente")},
    {"palt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Proportionale alternative Breiten")},
    {"pcap", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kleine Kapitälchen (Petite Caps)")},
    {"pkna", QT_TRANSLATE_NOOP("kv::FeatureNames", "Proportionale Kana")},
    {"pnum", QT_TRANSLATE_NOOP("kv::FeatureNames", "Proportionalziffern")},
    {"pref", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen vor der Basis")},
    {"pres", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ersetzungen vor der Basis")},
    {"pstf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen nach der Basis")},
    {"psts", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ersetzungen nach der Basis")},
    {"pwid", QT_TRANSLATE_NOOP("kv::FeatureNames", "Proportionale Breiten")},
    {"qwid", QT_TRANSLATE_NOOP("kv::FeatureNames", "Viertelbreiten")},
    {"rand", QT_TRANSLATE_NOOP("kv::FeatureNames", "Zufällige Alternativen")},
    {"rclt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Erforderliche kontextbedingte Alternativen")},
    {"rkrf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Rakar-Formen")},
    {"rlig", QT_TRANSLATE_NOOP("kv::FeatureNames", "Erforderliche Ligaturen")},
    {"rphf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Reph-Formen")},
    {"rtbd", QT_TRANSLATE_NOOP("kv::FeatureNames", "Rechte Begrenzungen")},
    {"rtla", QT_TRANSLATE_NOOP("kv::FeatureNames", "Formen für rechts nach links")},
    {"rtlm", QT_TRANSLATE_NOOP("kv::FeatureNames", "Spiegelungen für rechts nach links")},
    {"ruby", QT_TRANSLATE_NOOP("kv::FeatureNames", "Ruby-Formen")},
    {"rvrn", QT_TRANSLATE_NOOP("kv::FeatureNames", "Erforderliche Variationsalternativen")},
    {"salt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Stilistische Alternativen")},
    {"sinf", QT_TRANSLATE_NOOP("kv::FeatureNames", "Wissenschaftliche Tiefstellung")},
    {"size", QT_TRANSLATE_NOOP("kv::FeatureNames", "Optische Größe")},
    {"smcp", QT_TRANSLATE_NOOP("kv::FeatureNames", "Kapitälchen")},
    {"smpl", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vereinfachte Formen")},
    {"ssty", QT_TRANSLATE_NOOP("kv::FeatureNames", "Mathematische Skriptstile")},
    {"stch", QT_TRANSLATE_NOOP("kv::FeatureNames", "Gestreckte Glyphen")},
    {"subs", QT_TRANSLATE_NOOP("kv::FeatureNames", "Tiefgestellt")},
    {"sups", QT_TRANSLATE_NOOP("kv::FeatureNames", "Hochgestellt")},
    {"swsh", QT_TRANSLATE_NOOP("kv::FeatureNames", "Schwungbuchstaben")},
    {"titl", QT_TRANSLATE_NOOP("kv::FeatureNames", "Titelformen")},
    {"tjmo", QT_TRANSLATE_NOOP("kv::FeatureNames", "Auslautende Jamo-Formen")},
    {"tnam", QT_TRANSLATE_NOOP("kv::FeatureNames", "Traditionelle Namensformen")},
    {"tnum", QT_TRANSLATE_NOOP("kv::FeatureNames", "Tabellenziffern")},
    {"trad", QT_TRANSLATE_NOOP("kv::FeatureNames", "Traditionelle Formen")},
    {"twid", QT_TRANSLATE_NOOP("kv::FeatureNames", "Drittelbreiten")},
    {"unic", QT_TRANSLATE_NOOP("kv::FeatureNames", "Einheitliche Groß- und Kleinschreibung")},
    {"valt", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative vertikale Maße")},
    {"vatu", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vattu-Varianten")},
    {"vchw", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale kontextbedingte Halbbreitenabstände")},
    {"vert", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale Formen")},
    {"vhal", QT_TRANSLATE_NOOP("kv::FeatureNames", "Alternative vertikale halbe Maße")},
    {"vjmo", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vokal-Jamo-Formen")},
    {"vkna", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale Kana-Alternativen")},
    {"vkrn", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale Unterschneidung")},
    {"vpal", QT_TRANSLATE_NOOP("kv::FeatureNames", "Proportionale alternative vertikale Maße")},
    {"vrt2", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale Alternativen und Drehung")},
    {"vrtr", QT_TRANSLATE_NOOP("kv::FeatureNames", "Vertikale Alternativen für Drehung")},
    {"zero", QT_TRANSLATE_NOOP("kv::FeatureNames", "Null mit Schrägstrich")},
};

// A number of a numbered feature ("ss07": 7), or 0 for another tag.
int numbered(const QString &tag, QLatin1StringView prefix, int last)
{
    // The length is tested first, so that positions 2 and 3 exist when they are read. The digit
    // tests keep "ssty" out: it begins with "ss" but is an ordinary row of the table. The prefix
    // is compared with its case, so "SS01" is not a numbered tag.
    if (tag.size() != 4 || !tag.startsWith(prefix) || !tag.at(2).isDigit() || !tag.at(3).isDigit())
        return 0;
    // The number is read in base 10, so a leading zero does no harm: "ss07" leaves "07", which
    // gives 7, and "ss10" gives 10.
    const int n = tag.mid(2).toInt();
    // Numbers start at 1, which leaves 0 free to mean "not numbered". With last at 20, "ss20"
    // gives 20, while "ss00" and "ss21" give 0; the table has no row for those two, so FeatureName
    // ends with an empty string for them.
    return n >= 1 && n <= last ? n : 0;
}

} // namespace

// An empty result is how callers learn that a tag has no name: the feature list's parser drops
// such an entry, and FeatureText shows the tag alone. Returning some placeholder text instead
// would make the parser accept unknown tags.
QString FeatureName(const QString &tag)
{
    // The number goes in after the translation, so a single translated text with "%1" serves all
    // twenty sets. As arg receives an int, the leading zero is gone: "ss07" is named "Stilsatz 7".
    if (const int set = numbered(tag, QLatin1StringView("ss"), 20))
        return QCoreApplication::translate("kv::FeatureNames", "Stilsatz %1").arg(set);
    // 99 is the most two digits can write, so "cv00" is the one number the range turns away here.
    if (const int variant = numbered(tag, QLatin1StringView("cv"), 99))
        return QCoreApplication::translate("kv::FeatureNames", "Zeichenvariante %1").arg(variant);
    // The table's tags are plain ASCII, so the Latin-1 bytes of a tag can be compared with them
    // directly.
    const QByteArray key = tag.toLatin1();
    const auto *end = std::end(kFeatures);
    // Finds the first row whose tag is not below the key, which is the wanted row or the place
    // where it would stand. "liga" lands on its own row, "lige" on the next one, "ljmo".
    const auto *it =
        std::lower_bound(std::begin(kFeatures), end, key, [](const NamedFeature &f, const QByteArray &k) {
            // Compares byte by byte, without regard to the locale, which is the order the rows are
            // kept in. A comparison that ignored case or followed a language's sorting could
            // disagree with that order and lead the search astray.
            return qstrcmp(f.tag, k.constData()) < 0;
        });
    // The end is tested first because there is no row to read there: a tag above the last row,
    // such as "zzzz", lands on it. The second test refuses a mere neighbour, as when "lige"
    // arrives at "ljmo".
    if (it == end || key != it->tag)
        return {};
    // Translated on each call and not stored, so the name follows the translators installed at
    // that moment. With none that knows the text, Qt returns the German source.
    return QCoreApplication::translate("kv::FeatureNames", it->name);
}

QString FeatureText(const QString &tag)
{
    const QString name = FeatureName(tag);
    // Only the shown copy is trimmed; the lookup above used the tag as given. OpenType pads
    // shorter tags with blanks, so a nameless "abc " is shown as "abc".
    const QString shown = tag.trimmed();
    return name.isEmpty() ? shown : shown + QStringLiteral(" – ") + name;
}

QStringList NamedFeatureTags()
{
    QStringList out;
    // Nothing is sorted here: the result is in order because the rows are.
    for (const NamedFeature &f : kFeatures)
        out << QString::fromLatin1(f.tag);
    return out;
}

// Each tag needs a name from FeatureName, as the feature list's parser drops those without one.
// The three "ss" tags get theirs from the numbered branch, so this list is no subset of
// NamedFeatureTags.
QStringList CommonFeatureTags()
{
    return {QStringLiteral("liga"), QStringLiteral("dlig"), QStringLiteral("calt"), QStringLiteral("kern"),
            QStringLiteral("smcp"), QStringLiteral("c2sc"), QStringLiteral("onum"), QStringLiteral("lnum"),
            QStringLiteral("tnum"), QStringLiteral("pnum"), QStringLiteral("frac"), QStringLiteral("sups"),
            QStringLiteral("subs"), QStringLiteral("zero"), QStringLiteral("case"), QStringLiteral("salt"),
            QStringLiteral("swsh"), QStringLiteral("ss01"), QStringLiteral("ss02"), QStringLiteral("ss03")};
}

} // namespace kv
