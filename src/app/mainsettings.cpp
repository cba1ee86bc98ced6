// SPDX-License-Identifier: MIT
#include "app/mainsettings.h"

#include "app/samplesettings.h"
#include "platform/gdi/logfont.h"
#include "platform/profile/inifile.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

// The logical-font constants the six lists offer, in their order.
constexpr SettingItem kCharsets[] = {
    {"ANSI_CHARSET", ANSI_CHARSET},       {"DEFAULT_CHARSET", DEFAULT_CHARSET},
    {"SYMBOL_CHARSET", SYMBOL_CHARSET},   {"SHIFTJIS_CHARSET", SHIFTJIS_CHARSET},
    {"HANGEUL_CHARSET", HANGEUL_CHARSET}, {"CHINESEBIG5_CHARSET", CHINESEBIG5_CHARSET},
    {"OEM_CHARSET", OEM_CHARSET}};
// A Choice row's default is an index into its list, so the order here matters: QualityBox has
// default 0 and starts at DEFAULT_QUALITY.
constexpr SettingItem kQualities[] = {
    {"DEFAULT_QUALITY", DEFAULT_QUALITY}, {"DRAFT_QUALITY", DRAFT_QUALITY}, {"PROOF_QUALITY", PROOF_QUALITY}};
// OutPrecBox has default 1, the second entry, OUT_DEFAULT_PRECIS. An entry put in front of it
// would move the default to OUT_CHARACTER_PRECIS unless the row's number changes too.
constexpr SettingItem kOutPrecisions[] = {
    {"OUT_CHARACTER_PRECIS", OUT_CHARACTER_PRECIS}, {"OUT_DEFAULT_PRECIS", OUT_DEFAULT_PRECIS},
    {"OUT_DEVICE_PRECIS", OUT_DEVICE_PRECIS},       {"OUT_RASTER_PRECIS", OUT_RASTER_PRECIS},
    {"OUT_STRING_PRECIS", OUT_STRING_PRECIS},       {"OUT_STROKE_PRECIS", OUT_STROKE_PRECIS},
    {"OUT_TT_ONLY_PRECIS", OUT_TT_ONLY_PRECIS},     {"OUT_TT_PRECIS", OUT_TT_PRECIS}};
// The settings file receives the entry's text, not its index or its value. Reordering therefore
// leaves saved choices readable, while renaming an entry loses them.
constexpr SettingItem kClipPrecisions[] = {{"CLIP_DEFAULT_PRECIS", CLIP_DEFAULT_PRECIS},
                                           {"CLIP_CHARACTER_PRECIS", CLIP_CHARACTER_PRECIS},
                                           {"CLIP_STROKE_PRECIS", CLIP_STROKE_PRECIS},
                                           {"CLIP_MASK", CLIP_MASK},
                                           {"CLIP_EMBEDDED", CLIP_EMBEDDED},
                                           {"CLIP_LH_ANGLES", CLIP_LH_ANGLES},
                                           {"CLIP_TT_ALWAYS", CLIP_TT_ALWAYS}};
constexpr SettingItem kPitches[] = {
    {"DEFAULT_PITCH", DEFAULT_PITCH}, {"FIXED_PITCH", FIXED_PITCH}, {"VARIABLE_PITCH", VARIABLE_PITCH}};
// FamilyBox has default 1, FF_DONTCARE.
constexpr SettingItem kFamilies[] = {{"FF_DECORATIVE", FF_DECORATIVE}, {"FF_DONTCARE", FF_DONTCARE},
                                     {"FF_MODERN", FF_MODERN},         {"FF_ROMAN", FF_ROMAN},
                                     {"FF_SCRIPT", FF_SCRIPT},         {"FF_SWISS", FF_SWISS}};

// The rows of this section are Integer and Boolean ones. SaveOwnSettings and RestoreOwnSettings
// pass over them; they travel through StoredPropertiesOf instead.
constexpr char kWindowSection[] = "TMainForm";
// Erased as a whole when every row in it has its default value, so a key without a row in the
// table would not last here.
constexpr char kFilterSection[] = "FontFilter";
// Holds "Count" and "Item0", "Item1" and so on. saveList erases it before each write.
constexpr char kMarksSection[] = "MarkedFonts";
constexpr char kOwnScriptSection[] = "OwnScriptSample";
constexpr char kFeaturesSection[] = "OpenTypeFeatures";
// More items than any catalogue has families are not read.
constexpr qint32 kMostListItems = 1000000;

using T = SettingType;

// The order of the rows is the order in the file: the storage's section
// (its stored properties sorted by name), the sample text, the lists. The
// default command goes by its own steps: the text, the lists, the three
// style buttons, the four numbers (each change of which rebuilds), the
// filter buttons.
// clang-format off
constexpr MainSetting kMainSettings[] = {
    // section          key         type         control         default  text, missing text, items, step
    {kWindowSection,   "Value",    T::Integer,  "AngleEdit",    0,       nullptr, nullptr, {}, 13},
    {kWindowSection,   "Value",    T::Integer,  "BoldEdit",     400,     nullptr, nullptr, {}, 11},
    {kWindowSection,   "Down",     T::Boolean,  "CursivBtn",    0,       nullptr, nullptr, {}, 8},
    {kWindowSection,   "Value",    T::Integer,  "OrientEdit",   0,       nullptr, nullptr, {}, 14},
    {kWindowSection,   "Value",    T::Integer,  "SizeEdit",     12,      nullptr, nullptr, {}, 12},
    {kWindowSection,   "Down",     T::Boolean,  "StrikeOutBtn", 0,       nullptr, nullptr, {}, 10},
    {kWindowSection,   "Down",     T::Boolean,  "TrueTypeBtn",  1,       nullptr, nullptr, {}, 15},
    {kWindowSection,   "Down",     T::Boolean,  "UnderlineBtn", 0,       nullptr, nullptr, {}, 9},
    {kSampleSection,   nullptr,    T::SampleText, "SampleMemo", 0,       "Dies ist ein Beispiel !", kSampleMissingItem0, {}, 1},
    {kFontPropSection, "CharSet",         T::Choice, "CharsetBox",  1, nullptr, nullptr, kCharsets, 2},
    {kFontPropSection, "Quality",         T::Choice, "QualityBox",  0, nullptr, nullptr, kQualities, 3},
    {kFontPropSection, "OutputPrecision", T::Choice, "OutPrecBox",  1, nullptr, nullptr, kOutPrecisions, 4},
    {kFontPropSection, "ClipPrecision",   T::Choice, "ClipPrecBox", 0, nullptr, nullptr, kClipPrecisions, 5},
    {kFontPropSection, "Pitch",           T::Choice, "PitchBox",    0, nullptr, nullptr, kPitches, 6},
    {kFontPropSection, "Family",          T::Choice, "FamilyBox",   1, nullptr, nullptr, kFamilies, 7},
    // The other filter button is down after every start and not kept.
    {nullptr,          nullptr,    T::Unsaved,  "OtherBtn",     1,       nullptr, nullptr, {}, 16},
    // The filter panel's choices and "Nur markierte"; the default command
    // takes them back with the filter buttons.
    {kFilterSection, "Serif",       T::Flag, "FilterSerif",       0, nullptr, nullptr, {}, 17},
    {kFilterSection, "SansSerif",   T::Flag, "FilterSansSerif",   0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Monospaced",  T::Flag, "FilterMonospaced",  0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Script",      T::Flag, "FilterScript",      0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Decorative",  T::Flag, "FilterDecorative",  0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Symbol",      T::Flag, "FilterSymbol",      0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Unknown",     T::Flag, "FilterUnknown",     0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Italic",      T::Flag, "FilterItalic",      0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Bold",        T::Flag, "FilterBold",        0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Variable",    T::Flag, "FilterVariable",    0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Colour",      T::Flag, "FilterColour",      0, nullptr, nullptr, {}, 17},
    {kFilterSection, "TrueType",    T::Flag, "FilterTrueType",    0, nullptr, nullptr, {}, 17},
    {kFilterSection, "OpenTypeCFF", T::Flag, "FilterOpenTypeCff", 0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Type1",       T::Flag, "FilterType1",       0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Bitmap",      T::Flag, "FilterBitmap",      0, nullptr, nullptr, {}, 17},
    {kFilterSection, "Languages",   T::Text, "FilterLanguages",   0, nullptr, nullptr, {}, 17},
    {kFilterSection, "MarkedOnly",  T::Flag, "MarkedOnlyAction",  0, nullptr, nullptr, {}, 17},
    // The own-script item of the grid's menu; the default command keeps it,
    // as it keeps the menu's sample filter.
    {kOwnScriptSection, "Shown",    T::Flag, "OwnScriptAction",   0, nullptr, nullptr, {}, 0},
    // The OpenType features of the samples, as read ("smcp, -liga"); the
    // default command keeps them.
    {kFeaturesSection, "Features",  T::Text, "OpenTypeFeatures",  0, nullptr, nullptr, {}, 0},
    // The marked families by name; the default command keeps them.
    {kMarksSection,  nullptr,       T::TextList, "MarkedFonts",   0, nullptr, nullptr, {}, 0},
};
// clang-format on

QString latin1(const char *text)
{
    // A null pointer gives a null string here, which matters for rows without a section or key,
    // such as OtherBtn and MarkedFonts.
    return QString::fromLatin1(text);
}

bool isStored(const MainSetting &s)
{
    // The two types that StoredPropertiesOf hands out as properties. Each type belongs to one
    // route, or a value would be saved twice.
    return s.type == T::Integer || s.type == T::Boolean;
}

// Whether the row stands in a section of the lenient kind.
bool isLenient(const MainSetting &s)
{
    return s.type == T::Number || s.type == T::Flag || s.type == T::Text;
}

// The result is compared with what a control's getter returns, and a variant's comparison looks at
// the held type first: false and the number 0 are not equal. A binding must therefore return a
// bool for Flag, a QString for Text and a qint32 for Number.
SettingValue defaultOf(const MainSetting &s)
{
    switch (s.type) {
    case T::Boolean:
    case T::Flag:
    case T::Unsaved:
        return s.defaultValue != 0;
    case T::SampleText:
    case T::Text:
    case T::TextList:
        // A row without a default text means empty text. QString compares null and empty strings
        // as equal, so a getter may return either.
        return s.defaultText ? QString::fromUtf8(s.defaultText) : QString();
    case T::Integer:
    case T::Number:
    case T::Choice:
        break;
    }
    // For a Choice this is the index of the item, not the font constant behind it.
    return qint32(s.defaultValue);
}

// A value of another type counts as empty text; nothing is converted.
QString textOf(const SettingValue &value)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    return {};
}

// Flags count as 1 or 0 and text as 0, so the callers can use one function for both numbers and
// switches.
qint32 numberOf(const SettingValue &value)
{
    if (const auto *number = std::get_if<qint32>(&value))
        return *number;
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return 0;
}

void saveLenient(TIniFile &ini, const MainSetting &s, const SettingValue &value)
{
    const QString section = latin1(s.section);
    const QString key = latin1(s.key);
    // A value back at its default must remove its old key. If Bold is switched off while Italic
    // stays on, the section remains, and a leftover Bold key would switch the filter on again at
    // the next start.
    if (value == defaultOf(s)) {
        ini.DeleteKey(section, key);
        return;
    }
    switch (s.type) {
    case T::Number:
        ini.WriteInteger(section, key, numberOf(value));
        break;
    case T::Flag:
        ini.WriteBool(section, key, numberOf(value) != 0);
        break;
    // SaveOwnSettings calls this for Number, Flag and Text rows, so Text is what arrives here.
    default:
        ini.WriteString(section, key, textOf(value));
        break;
    }
}

void saveList(TIniFile &ini, const MainSetting &s, const SettingValue &value)
{
    const QString section = latin1(s.section);
    // Erasing first keeps a shorter list from leaving old entries behind: going from five items to
    // three would otherwise leave Item3 and Item4 in the file.
    ini.EraseSection(section);
    // The list travels as one string with a line feed between items, so an item can't contain a
    // line feed itself.
    const QStringList items = textOf(value).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty list leaves no section; restoreList then reads a count of 0 and returns empty text.
    if (items.isEmpty())
        return;
    ini.WriteInteger(section, QStringLiteral("Count"), qint32(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        ini.WriteString(section, QStringLiteral("Item") + QString::number(i), items[i]);
}

SettingValue restoreList(const TIniFile &ini, const MainSetting &s)
{
    const QString section = latin1(s.section);
    // The count comes from an editable file: -5 becomes 0, and 5000000 becomes 1000000.
    const qint32 count = std::clamp(ini.ReadInteger(section, QStringLiteral("Count"), 0), 0, kMostListItems);
    // The list ends at the first item that is not there, whatever the
    // count says; an empty one is passed over.
    const QString missing(QChar(0));
    QStringList items;
    for (qint32 i = 0; i < count; ++i) {
        const QString item = ini.ReadString(section, QStringLiteral("Item") + QString::number(i), missing);
        // The default is a single null character, which tells an absent key from an empty value.
        // With Count 3, "A", an empty Item1 and "B" give A and B; with Item1 absent the result is
        // A alone.
        if (item == missing)
            break;
        if (!item.isEmpty())
            items << item;
    }
    // The same joined form that saveList splits again.
    return items.join(QLatin1Char('\n'));
}

SettingValue restoreLenient(const TIniFile &ini, const MainSetting &s)
{
    const QString section = latin1(s.section);
    const QString key = latin1(s.key);
    // Each read passes the row's default, which is what makes it possible for saveLenient to
    // delete keys instead of writing defaults.
    switch (s.type) {
    case T::Number:
        return ini.ReadInteger(section, key, s.defaultValue);
    case T::Flag:
        return ini.ReadBool(section, key, s.defaultValue != 0);
    default:
        return ini.ReadString(section, key, textOf(defaultOf(s)));
    }
}

} // namespace

QString MainSetting::storedPropertyName() const
{
    // The control is needed in the name because the key repeats between rows: "AngleEdit.Value"
    // and "SizeEdit.Value", "CursivBtn.Down" and "UnderlineBtn.Down".
    return latin1(control) + QLatin1Char('.') + latin1(key);
}

// Keeps the order of the items, so a position in this list is also an index into them.
QStringList MainSetting::itemTexts() const
{
    QStringList texts;
    for (const SettingItem &item : items)
        texts << latin1(item.text);
    return texts;
}

std::span<const MainSetting> MainSettings()
{
    return kMainSettings;
}

// Compares the exact name, case included, and returns nullptr when no row has it. The pointer
// leads into the constant table and stays valid.
const MainSetting *FindMainSetting(const char *control)
{
    for (const MainSetting &s : kMainSettings) {
        if (std::strcmp(s.control, control) == 0)
            return &s;
    }
    return nullptr;
}

std::vector<StoredProperty> StoredPropertiesOf(const SettingBinder &bind, std::span<const MainSetting> table)
{
    std::vector<StoredProperty> props;
    for (const MainSetting &s : table) {
        if (!isStored(s))
            continue;
        // The row is bound once, now, and the lambdas keep copies of its getter and setter.
        // Whatever those refer to must live as long as the returned properties; the binder itself
        // isn't kept.
        SettingAccess access = bind(s);
        if (s.type == T::Integer)
            props.push_back(StoredProperty::Integer(
                s.storedPropertyName(), [get = access.get] { return numberOf(get()); },
                [set = access.set](int value) { set(qint32(value)); }));
        else
            props.push_back(StoredProperty::Boolean(
                s.storedPropertyName(), [get = access.get] { return numberOf(get()) != 0; },
                [set = access.set](bool down) { set(down); }));
    }
    return props;
}

void SaveOwnSettings(TIniFile &ini, const SettingBinder &bind, std::span<const MainSetting> table)
{
    // Sections of the lenient kind that hold no value beyond the defaults
    // are not in the file at all.
    QStringList lenientSections;
    // Found in a pass of its own, because one changed row decides for its whole section, including
    // the rows that stand before it.
    QStringList changedSections;
    for (const MainSetting &s : table) {
        if (!isLenient(s))
            continue;
        if (!lenientSections.contains(latin1(s.section)))
            lenientSections << latin1(s.section);
        // With just Bold switched on, FontFilter counts as changed: Bold is written and the
        // section's other keys are deleted. With nothing switched on, the section is erased at the
        // end.
        if (bind(s).get() != defaultOf(s) && !changedSections.contains(latin1(s.section)))
            changedSections << latin1(s.section);
    }
    for (const MainSetting &s : table) {
        switch (s.type) {
        case T::SampleText: {
            const QString text = textOf(bind(s).get());
            // The sample text uses CR LF between lines and is split at exactly that pair, unlike
            // the lists with their single line feed.
            SaveSampleText(ini, text.split(QStringLiteral("\r\n")), SampleTextCut(text));
            break;
        }
        case T::Choice: {
            const qint32 index = numberOf(bind(s).get());
            // An index outside the items, such as -1 for no selection, is saved as an empty text
            // instead of reading past the list.
            const bool known = index >= 0 && std::size_t(index) < s.items.size();
            SaveListChoice(ini, latin1(s.key), known ? latin1(s.items[std::size_t(index)].text) : QString());
            break;
        }
        case T::Number:
        case T::Flag:
        case T::Text:
            // Rows of an unchanged section need no write, as the loop below removes the section.
            if (changedSections.contains(latin1(s.section)))
                saveLenient(ini, s, bind(s).get());
            break;
        case T::TextList:
            saveList(ini, s, bind(s).get());
            break;
        case T::Integer:
        case T::Boolean:
        case T::Unsaved:
            break;
        }
    }
    // Runs for unchanged sections too, since the file may still hold values from an earlier save.
    for (const QString &section : lenientSections) {
        if (!changedSections.contains(section))
            ini.EraseSection(section);
    }
}

void RestoreOwnSettings(const TIniFile &ini, const SettingBinder &bind, std::span<const MainSetting> table)
{
    // Values are set in table order, and a setter runs even when the file has no entry, so the
    // control then receives the default.
    for (const MainSetting &s : table) {
        switch (s.type) {
        case T::SampleText:
            bind(s).set(RestoreSampleText(ini));
            break;
        case T::Choice: {
            // Used both for the fallback text and as the fallback index, so a Choice row's default
            // must lie within its items. For CharsetBox, 1 gives "DEFAULT_CHARSET".
            const int index = s.defaultValue;
            bind(s).set(qint32(RestoreListChoice(ini, latin1(s.key), s.itemTexts(),
                                                 latin1(s.items[std::size_t(index)].text), index)));
            break;
        }
        case T::Number:
        case T::Flag:
        case T::Text:
            bind(s).set(restoreLenient(ini, s));
            break;
        case T::TextList:
            bind(s).set(restoreList(ini, s));
            break;
        case T::Integer:
        case T::Boolean:
        case T::Unsaved:
            break;
        }
    }
}

void ApplyDefaultSettings(const SettingBinder &bind, std::span<const MainSetting> table)
{
    std::vector<const MainSetting *> steps;
    for (const MainSetting &s : table) {
        // Step 0 keeps a row out of the default command: the own script, the OpenType features and
        // the marks stay as they are.
        if (s.defaultStep > 0)
            steps.push_back(&s);
    }
    // The sort must be stable because the filter rows share step 17 and keep their table order
    // this way. SampleMemo, with step 1, runs before AngleEdit, with step 13, although AngleEdit
    // is the first row.
    std::stable_sort(steps.begin(), steps.end(), [](const MainSetting *a, const MainSetting *b) {
        return a->defaultStep < b->defaultStep;
    });
    // Each setter is called even if the control already has its default, so a setter's side
    // effects run in this order as well.
    for (const MainSetting *s : steps)
        bind(*s).set(defaultOf(*s));
}

} // namespace kv
