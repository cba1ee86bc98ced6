// SPDX-License-Identifier: MIT
#include "catalogue/languagenames.h"

#include <QCoreApplication>
#include <QHash>
#include <iterator>

namespace kv {

namespace {

// One row of the table: a language tag and its German name, both as plain pointers to string
// literals. Literals live as long as the program, so nothing here is owned or freed, and a pointer
// taken from a row can be handed on without copying the text. Holding no QString also lets
// kLanguages be constexpr, so it costs no construction at start-up.
struct NamedLanguage
{
    // The look-up key: lower case, with a region or script after a hyphen where one is needed, as
    // in "az-ir" or "und-zsye". LanguageName lowers what it is asked for before it searches, so a
    // tag entered here with a capital letter would never be found. The tags are decoded as
    // Latin-1, so they must stay within plain ASCII letters and hyphens.
    const char *tag;
    // The German source text in UTF-8, not yet translated. QT_TRANSLATE_NOOP leaves the literal as
    // it is and only marks it for lupdate, so this text is also the key into the translation
    // files: changing a single letter of it cuts the name off from its existing translations until
    // those are updated too.
    const char *name;
};

// The languages fontconfig knows an orthography of (FcGetLangs), by tag.
// A language with several orthographies by region or script names the
// region in brackets.
constexpr NamedLanguage kLanguages[] = {
    {"aa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Afar")},
    {"ab", QT_TRANSLATE_NOOP("kv::LanguageNames", "Abchasisch")},
    {"af", QT_TRANSLATE_NOOP("kv::LanguageNames", "Afrikaans")},
    {"ak", QT_TRANSLATE_NOOP("kv::LanguageNames", "Akan")},
    {"am", QT_TRANSLATE_NOOP("kv::LanguageNames", "Amharisch")},
    {"an", QT_TRANSLATE_NOOP("kv::LanguageNames", "Aragonesisch")},
    {"ar", QT_TRANSLATE_NOOP("kv::LanguageNames", "Arabisch")},
    {"as", QT_TRANSLATE_NOOP("kv::LanguageNames", "Assamesisch")},
    {"ast", QT_TRANSLATE_NOOP("kv::LanguageNames", "Asturisch")},
    {"av", QT_TRANSLATE_NOOP("kv::LanguageNames", "Awarisch")},
    {"ay", QT_TRANSLATE_NOOP("kv::LanguageNames", "Aymara")},
    {"az-az", QT_TRANSLATE_NOOP("kv::LanguageNames", "Aserbaidschanisch (Aserbaidschan)")},
    {"az-ir", QT_TRANSLATE_NOOP("kv::LanguageNames", "Aserbaidschanisch (Iran)")},
    {"ba", QT_TRANSLATE_NOOP("kv::LanguageNames", "Baschkirisch")},
    {"be", QT_TRANSLATE_NOOP("kv::LanguageNames", "Belarussisch")},
    {"ber-dz", QT_TRANSLATE_NOOP("kv::LanguageNames", "Berberisch (Algerien)")},
    {"ber-ma", QT_TRANSLATE_NOOP("kv::LanguageNames", "Berberisch (Marokko)")},
    {"bg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bulgarisch")},
    {"bh", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bihari")},
    {"bho", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bhojpuri")},
    {"bi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bislama")},
    {"bin", QT_TRANSLATE_NOOP("kv::LanguageNames", "Edo")},
    {"bm", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bambara")},
    {"bn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bengalisch")},
    {"bo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tibetisch")},
    {"br", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bretonisch")},
    {"brx", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bodo")},
    {"bs", QT_TRANSLATE_NOOP("kv::LanguageNames", "Bosnisch")},
    {"bua", QT_TRANSLATE_NOOP("kv::LanguageNames", "Burjatisch")},
    {"byn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Blin")},
    {"ca", QT_TRANSLATE_NOOP("kv::LanguageNames", "Katalanisch")},
    {"ce", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tschetschenisch")},
    {"ch", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chamorro")},
    {"chm", QT_TRANSLATE_NOOP("kv::LanguageNames", "Mari")},
    {"chr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Cherokee")},
    {"co", QT_TRANSLATE_NOOP("kv::LanguageNames", "Korsisch")},
    {"crh", QT_TRANSLATE_NOOP("kv::LanguageNames", "Krimtatarisch")},
    {"cs", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tschechisch")},
    {"csb", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kaschubisch")},
    {"cu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kirchenslawisch")},
    {"cv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tschuwaschisch")},
    {"cy", QT_TRANSLATE_NOOP("kv::LanguageNames", "Walisisch")},
    {"da", QT_TRANSLATE_NOOP("kv::LanguageNames", "Dänisch")},
    {"de", QT_TRANSLATE_NOOP("kv::LanguageNames", "Deutsch")},
    {"doi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Dogri")},
    {"dv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Dhivehi")},
    {"dz", QT_TRANSLATE_NOOP("kv::LanguageNames", "Dzongkha")},
    {"ee", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ewe")},
    {"el", QT_TRANSLATE_NOOP("kv::LanguageNames", "Griechisch")},
    {"en", QT_TRANSLATE_NOOP("kv::LanguageNames", "Englisch")},
    {"eo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Esperanto")},
    {"es", QT_TRANSLATE_NOOP("kv::LanguageNames", "Spanisch")},
    {"et", QT_TRANSLATE_NOOP("kv::LanguageNames", "Estnisch")},
    {"eu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Baskisch")},
    {"fa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Persisch")},
    {"fat", QT_TRANSLATE_NOOP("kv::LanguageNames", "Fante")},
    {"ff", QT_TRANSLATE_NOOP("kv::LanguageNames", "Fulfulde")},
    {"fi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Finnisch")},
    {"fil", QT_TRANSLATE_NOOP("kv::LanguageNames", "Filipino")},
    {"fj", QT_TRANSLATE_NOOP("kv::LanguageNames", "Fidschi")},
    {"fo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Färöisch")},
    {"fr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Französisch")},
    {"fur", QT_TRANSLATE_NOOP("kv::LanguageNames", "Friaulisch")},
    {"fy", QT_TRANSLATE_NOOP("kv::LanguageNames", "Westfriesisch")},
    {"ga", QT_TRANSLATE_NOOP("kv::LanguageNames", "Irisch")},
    {"gd", QT_TRANSLATE_NOOP("kv::LanguageNames", "Schottisch-Gälisch")},
    {"gez", QT_TRANSLATE_NOOP("kv::LanguageNames", "Altäthiopisch")},
    {"gl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Galicisch")},
    {"gn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Guaraní")},
    {"gu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Gujarati")},
    {"gv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Manx")},
    {"ha", QT_TRANSLATE_NOOP("kv::LanguageNames", "Hausa")},
    {"haw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Hawaiisch")},
    {"he", QT_TRANSLATE_NOOP("kv::LanguageNames", "Hebräisch")},
    {"hi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Hindi")},
    {"hne", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chhattisgarhi")},
    {"ho", QT_TRANSLATE_NOOP("kv::LanguageNames", "Hiri Motu")},
    {"hr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kroatisch")},
    {"hsb", QT_TRANSLATE_NOOP("kv::LanguageNames", "Obersorbisch")},
    {"ht", QT_TRANSLATE_NOOP("kv::LanguageNames", "Haitianisch")},
    {"hu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ungarisch")},
    {"hy", QT_TRANSLATE_NOOP("kv::LanguageNames", "Armenisch")},
    {"hz", QT_TRANSLATE_NOOP("kv::LanguageNames", "Herero")},
    {"ia", QT_TRANSLATE_NOOP("kv::LanguageNames", "Interlingua")},
    {"id", QT_TRANSLATE_NOOP("kv::LanguageNames", "Indonesisch")},
    {"ie", QT_TRANSLATE_NOOP("kv::LanguageNames", "Interlingue")},
    {"ig", QT_TRANSLATE_NOOP("kv::LanguageNames", "Igbo")},
    {"ii", QT_TRANSLATE_NOOP("kv::LanguageNames", "Yi")},
    {"ik", QT_TRANSLATE_NOOP("kv::LanguageNames", "Inupiaq")},
    {"io", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ido")},
    {"is", QT_TRANSLATE_NOOP("kv::LanguageNames", "Isländisch")},
    {"it", QT_TRANSLATE_NOOP("kv::LanguageNames", "Italienisch")},
    {"iu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Inuktitut")},
    {"ja", QT_TRANSLATE_NOOP("kv::LanguageNames", "Japanisch")},
    {"jv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Javanisch")},
    {"ka", QT_TRANSLATE_NOOP("kv::LanguageNames", "Georgisch")},
    {"kaa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Karakalpakisch")},
    {"kab", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kabylisch")},
    {"ki", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kikuyu")},
    {"kj", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kwanyama")},
    {"kk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kasachisch")},
    {"kl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Grönländisch")},
    {"km", QT_TRANSLATE_NOOP("kv::LanguageNames", "Khmer")},
    {"kn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kannada")},
    {"ko", QT_TRANSLATE_NOOP("kv::LanguageNames", "Koreanisch")},
    {"kok", QT_TRANSLATE_NOOP("kv::LanguageNames", "Konkani")},
    {"kr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kanuri")},
    {"ks", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kaschmiri")},
    {"ku-am", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kurdisch (Armenien)")},
    {"ku-iq", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kurdisch (Irak)")},
    {"ku-ir", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kurdisch (Iran)")},
    {"ku-tr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kurdisch (Türkei)")},
    {"kum", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kumükisch")},
    {"kv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Komi")},
    {"kw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kornisch")},
    {"kwm", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kwambi")},
    {"ky", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kirgisisch")},
    {"la", QT_TRANSLATE_NOOP("kv::LanguageNames", "Latein")},
    {"lah", QT_TRANSLATE_NOOP("kv::LanguageNames", "Lahnda")},
    {"lb", QT_TRANSLATE_NOOP("kv::LanguageNames", "Luxemburgisch")},
    {"lez", QT_TRANSLATE_NOOP("kv::LanguageNames", "Lesgisch")},
    {"lg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Luganda")},
    {"li", QT_TRANSLATE_NOOP("kv::LanguageNames", "Limburgisch")},
    {"ln", QT_TRANSLATE_NOOP("kv::LanguageNames", "Lingala")},
    {"lo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Laotisch")},
    {"lt", QT_TRANSLATE_NOOP("kv::LanguageNames", "Litauisch")},
    {"lv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Lettisch")},
    {"mai", QT_TRANSLATE_NOOP("kv::LanguageNames", "Maithili")},
    {"mg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Malagasy")},
    {"mh", QT_TRANSLATE_NOOP("kv::LanguageNames", "Marshallesisch")},
    {"mi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Maori")},
    {"mk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Mazedonisch")},
    {"ml", QT_TRANSLATE_NOOP("kv::LanguageNames", "Malayalam")},
    {"mn-cn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Mongolisch (China)")},
    {"mn-mn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Mongolisch (Mongolei)")},
    {"mni", QT_TRANSLATE_NOOP("kv::LanguageNames", "Meitei")},
    {"mo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Moldauisch")},
    {"mr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Marathi")},
    {"ms", QT_TRANSLATE_NOOP("kv::LanguageNames", "Malaiisch")},
    {"mt", QT_TRANSLATE_NOOP("kv::LanguageNames", "Maltesisch")},
    {"my", QT_TRANSLATE_NOOP("kv::LanguageNames", "Birmanisch")},
    {"na", QT_TRANSLATE_NOOP("kv::LanguageNames", "Nauruisch")},
    {"nb", QT_TRANSLATE_NOOP("kv::LanguageNames", "Norwegisch (Bokmål)")},
    {"nds", QT_TRANSLATE_NOOP("kv::LanguageNames", "Niederdeutsch")},
    {"ne", QT_TRANSLATE_NOOP("kv::LanguageNames", "Nepalesisch")},
    {"ng", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ndonga")},
    {"nl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Niederländisch")},
    {"nn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Norwegisch (Nynorsk)")},
    {"no", QT_TRANSLATE_NOOP("kv::LanguageNames", "Norwegisch")},
    {"nqo", QT_TRANSLATE_NOOP("kv::LanguageNames", "N’Ko")},
    {"nr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Süd-Ndebele")},
    {"nso", QT_TRANSLATE_NOOP("kv::LanguageNames", "Nord-Sotho")},
    {"nv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Navajo")},
    {"ny", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chichewa")},
    {"oc", QT_TRANSLATE_NOOP("kv::LanguageNames", "Okzitanisch")},
    {"om", QT_TRANSLATE_NOOP("kv::LanguageNames", "Oromo")},
    {"or", QT_TRANSLATE_NOOP("kv::LanguageNames", "Oriya")},
    {"os", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ossetisch")},
    {"ota", QT_TRANSLATE_NOOP("kv::LanguageNames", "Osmanisch")},
    {"pa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Panjabi")},
    {"pa-pk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Panjabi (Pakistan)")},
    {"pap-an", QT_TRANSLATE_NOOP("kv::LanguageNames", "Papiamentu (Antillen)")},
    {"pap-aw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Papiamento (Aruba)")},
    {"pl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Polnisch")},
    {"ps-af", QT_TRANSLATE_NOOP("kv::LanguageNames", "Paschtu (Afghanistan)")},
    {"ps-pk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Paschtu (Pakistan)")},
    {"pt", QT_TRANSLATE_NOOP("kv::LanguageNames", "Portugiesisch")},
    {"qu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Quechua")},
    {"quz", QT_TRANSLATE_NOOP("kv::LanguageNames", "Cusco-Quechua")},
    {"rm", QT_TRANSLATE_NOOP("kv::LanguageNames", "Rätoromanisch")},
    {"rn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kirundi")},
    {"ro", QT_TRANSLATE_NOOP("kv::LanguageNames", "Rumänisch")},
    {"ru", QT_TRANSLATE_NOOP("kv::LanguageNames", "Russisch")},
    {"rw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Kinyarwanda")},
    {"sa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sanskrit")},
    {"sah", QT_TRANSLATE_NOOP("kv::LanguageNames", "Jakutisch")},
    {"sat", QT_TRANSLATE_NOOP("kv::LanguageNames", "Santali")},
    {"sc", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sardisch")},
    {"sco", QT_TRANSLATE_NOOP("kv::LanguageNames", "Scots")},
    {"sd", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sindhi")},
    {"se", QT_TRANSLATE_NOOP("kv::LanguageNames", "Nordsamisch")},
    {"sel", QT_TRANSLATE_NOOP("kv::LanguageNames", "Selkupisch")},
    {"sg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sango")},
    {"sh", QT_TRANSLATE_NOOP("kv::LanguageNames", "Serbokroatisch")},
    {"shs", QT_TRANSLATE_NOOP("kv::LanguageNames", "Shuswap")},
    {"si", QT_TRANSLATE_NOOP("kv::LanguageNames", "Singhalesisch")},
    {"sid", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sidama")},
    {"sk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Slowakisch")},
    {"sl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Slowenisch")},
    {"sm", QT_TRANSLATE_NOOP("kv::LanguageNames", "Samoanisch")},
    {"sma", QT_TRANSLATE_NOOP("kv::LanguageNames", "Südsamisch")},
    {"smj", QT_TRANSLATE_NOOP("kv::LanguageNames", "Lulesamisch")},
    {"smn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Inarisamisch")},
    {"sms", QT_TRANSLATE_NOOP("kv::LanguageNames", "Skoltsamisch")},
    {"sn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Shona")},
    {"so", QT_TRANSLATE_NOOP("kv::LanguageNames", "Somali")},
    {"sq", QT_TRANSLATE_NOOP("kv::LanguageNames", "Albanisch")},
    {"sr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Serbisch")},
    {"ss", QT_TRANSLATE_NOOP("kv::LanguageNames", "Swazi")},
    {"st", QT_TRANSLATE_NOOP("kv::LanguageNames", "Süd-Sotho")},
    {"su", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sundanesisch")},
    {"sv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Schwedisch")},
    {"sw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Suaheli")},
    {"syr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Syrisch")},
    {"ta", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tamil")},
    {"te", QT_TRANSLATE_NOOP("kv::LanguageNames", "Telugu")},
    {"tg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tadschikisch")},
    {"th", QT_TRANSLATE_NOOP("kv::LanguageNames", "Thailändisch")},
    {"ti-er", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tigrinya (Eritrea)")},
    {"ti-et", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tigrinya (Äthiopien)")},
    {"tig", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tigre")},
    {"tk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Turkmenisch")},
    {"tl", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tagalog")},
    {"tn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tswana")},
    {"to", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tongaisch")},
    {"tr", QT_TRANSLATE_NOOP("kv::LanguageNames", "Türkisch")},
    {"ts", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tsonga")},
    {"tt", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tatarisch")},
    {"tw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Twi")},
    {"ty", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tahitianisch")},
    {"tyv", QT_TRANSLATE_NOOP("kv::LanguageNames", "Tuwinisch")},
    {"ug", QT_TRANSLATE_NOOP("kv::LanguageNames", "Uigurisch")},
    {"uk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Ukrainisch")},
    {"und-zmth", QT_TRANSLATE_NOOP("kv::LanguageNames", "Mathematische Zeichen")},
    {"und-zsye", QT_TRANSLATE_NOOP("kv::LanguageNames", "Emoji")},
    {"ur", QT_TRANSLATE_NOOP("kv::LanguageNames", "Urdu")},
    {"uz", QT_TRANSLATE_NOOP("kv::LanguageNames", "Usbekisch")},
    {"ve", QT_TRANSLATE_NOOP("kv::LanguageNames", "Venda")},
    {"vi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Vietnamesisch")},
    {"vo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Volapük")},
    {"vot", QT_TRANSLATE_NOOP("kv::LanguageNames", "Wotisch")},
    {"wa", QT_TRANSLATE_NOOP("kv::LanguageNames", "Wallonisch")},
    {"wal", QT_TRANSLATE_NOOP("kv::LanguageNames", "Wolaytta")},
    {"wen", QT_TRANSLATE_NOOP("kv::LanguageNames", "Sorbisch")},
    {"wo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Wolof")},
    {"xh", QT_TRANSLATE_NOOP("kv::LanguageNames", "Xhosa")},
    {"yap", QT_TRANSLATE_NOOP("kv::LanguageNames", "Yapesisch")},
    {"yi", QT_TRANSLATE_NOOP("kv::LanguageNames", "Jiddisch")},
    {"yo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Yoruba")},
    {"za", QT_TRANSLATE_NOOP("kv::LanguageNames", "Zhuang")},
    {"zh-cn", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chinesisch (vereinfacht)")},
    {"zh-hk", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chinesisch (Hongkong)")},
    {"zh-mo", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chinesisch (Macau)")},
    {"zh-sg", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chinesisch (Singapur)")},
    {"zh-tw", QT_TRANSLATE_NOOP("kv::LanguageNames", "Chinesisch (traditionell)")},
    {"zu", QT_TRANSLATE_NOOP("kv::LanguageNames", "Zulu")},
};

// Gives the table as a hash, so that naming a language costs one look-up instead of a walk over
// the whole array. The values are the untranslated names, pointing at the same literals as
// kLanguages. Translated texts must not be stored here: the hash is filled once and would go on
// showing the old language after another translator is installed.
const QHash<QString, const char *> &names()
{
    // The lambda runs on the first call only, and C++ makes other threads that arrive meanwhile
    // wait until the hash is complete. Filling it inside a lambda allows the finished hash to be
    // const, so that nothing can change it later and reading it never makes Qt detach a copy.
    static const QHash<QString, const char *> table = [] {
        QHash<QString, const char *> out;
        // Makes room for all rows at once, so the hash need not grow and rehash while it is
        // filled. The cast is there because std::size counts in unsigned size_t, while Qt's
        // containers count in signed qsizetype.
        out.reserve(qsizetype(std::size(kLanguages)));
        // Each tag must stand in the table once. QHash::insert replaces the value of a key it
        // already holds, so of two rows with the same tag the later name would win here, while
        // NamedLanguageTags would still list the tag twice.
        for (const NamedLanguage &language : kLanguages)
            out.insert(QString::fromLatin1(language.tag), language.name);
        return out;
    }();
    // The reference is to a static object, so it stays valid after the call, and so do the name
    // pointers read from it.
    return table;
}

// Turns a name from the table into the text for the user. The translation is looked up anew on
// every call, so a change of the interface language shows as soon as a name is asked for again;
// callers that keep the returned string have to ask again themselves.
QString translated(const char *name)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP rows letter for letter, or no
    // translation is found. When no installed translator knows the text, translate returns the
    // source text itself, read as UTF-8, so the German name appears with its umlauts intact, for
    // example "Färöisch".
    return QCoreApplication::translate("kv::LanguageNames", name);
}

} // namespace

// Tries three answers, from the most exact to the least: the name of the whole tag, the name of
// the part before the first hyphen with the rest in brackets, and the tag itself. So "mn-cn" gives
// "Mongolisch (China)" from its own row, "pt-br" gives "Portugiesisch (BR)" from the row "pt", and
// "xx-yy" comes back as "xx-yy". There is no error result.
QString LanguageName(const QString &tag)
{
    // Only the key for the search is lowered. The caller's spelling stays in tag, because the last
    // step returns it unchanged: "XX-yy" is looked up as "xx-yy" but comes back as "XX-yy".
    const QString key = tag.toLower();
    // The whole tag has to come before the split, since a row of its own may spell out the region:
    // "pa-pk" gives "Panjabi (Pakistan)" here, where the split would make "Panjabi (PK)" of it.
    // For a key it does not hold, value returns a null pointer, and no row has a null name, so the
    // pointer alone tells whether the tag is known.
    if (const char *name = names().value(key))
        return translated(name);
    // The first hyphen ends the language, and everything after it counts as the region, further
    // hyphens included: "sr-latn-rs" splits into "sr" and "latn-rs" and becomes "Serbisch
    // (LATN-RS)". No other separator is recognised, so "pt_BR" is not split and is returned as it
    // stands.
    const qsizetype dash = key.indexOf(QLatin1Char('-'));
    // Without a hyphen, which includes the empty tag, indexOf gives -1; a hyphen in front gives 0
    // and leaves no language to look up. Both cases go on to the plain return below.
    if (dash > 0) {
        // For "pt-br" the hyphen is at 2, so left(2) finds "pt", and mid(3) gives "br", shown as
        // "BR". The position found in key also fits tag, as lowering ASCII letters keeps the
        // length. The language needs a row without a region for this: Chinese has only regional
        // rows, so "zh-my" looks for "zh", finds nothing and falls through. The region is added
        // after translating, as a bare code, so the translation files need no entry for such
        // combinations.
        if (const char *name = names().value(key.left(dash)))
            return translated(name) + QStringLiteral(" (") + tag.mid(dash + 1).toUpper() + QLatin1Char(')');
    }
    // Reached by an unknown language, and also by a known one that has only regional rows, such as
    // "zh" or "ku". An empty tag gives an empty string; any other gives something that can be
    // shown, so callers need no fallback of their own.
    return tag;
}

// Walks the array and not the hash from names(), because a QHash has no dependable order. The
// order promised to callers is therefore just the order of the rows in kLanguages, which nothing
// here sorts or checks: a new language has to be entered at its place by tag.
QStringList NamedLanguageTags()
{
    // A new list is built on each call and belongs to the caller, who may change it without
    // touching the table. Code that needs the tags often does better to keep the list than to ask
    // for it repeatedly.
    QStringList out;
    out.reserve(qsizetype(std::size(kLanguages)));
    // Nothing is merged or left out: regional variants stand as items of their own, so "ku-am",
    // "ku-iq", "ku-ir" and "ku-tr" all appear, though there is no plain "ku". Every tag listed is
    // found by the first look-up in LanguageName, so it gets the full name of its row.
    for (const NamedLanguage &language : kLanguages)
        out << QString::fromLatin1(language.tag);
    return out;
}

} // namespace kv
