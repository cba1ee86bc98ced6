// SPDX-License-Identifier: MIT
#include "app/mainsettings.h"
#include "fakewindow.h"
#include "platform/profile/formstorage.h"
#include "platform/profile/inifile.h"
#include "platform/profile/inifileexception.h"
#include "platform/profile/privateprofile.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kv;

namespace {

// Decodes as UTF-8, so a literal may carry escaped bytes: the "l\xC3\xA4ngere" of the full-disk
// test becomes one character for the two bytes.
QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The main window's controls as far as the settings file sees them.
struct Controls
{
    // The start values down to `trueType` and `underline` matter to the tests: a stored property
    // whose key is missing from the file keeps them, and a first save writes them out
    // (`BoldEdit_Value=400`, `SizeEdit_Value=12`).
    int angle = 0;
    int bold = 400;
    bool cursiv = false;
    int orient = 0;
    int size = 12;
    bool strikeOut = false;
    bool trueType = true;
    bool underline = false;
    // Differs on purpose from the text that a restore without a file brings ("Dies ist ein
    // Beispiel-Text!"), so a test can tell a restored default from a control nobody touched.
    QString sample = S("Dies ist ein Beispiel !");
    // Item indices of the list boxes in the order `BindTo` gives them: charset, quality, output
    // precision, clip precision, pitch, family. The file holds names instead of indices: index 1
    // of the first is saved as DEFAULT_CHARSET, index 6 as OEM_CHARSET.
    int choices[6] = {1, 0, 1, 0, 0, 1};
    bool otherDown = true;
    // The filter panel's boxes and "Nur markierte", by control name; its
    // languages; the marked families, one a line.
    std::map<QString, bool> filters;
    QString languages;
    QString marked;
    QString features;
};

// The memo gives its lines joined by CR LF, whatever break was typed.
QString MemoText(const QString &text)
{
    QString t = text;
    // CR LF has to be folded first. If lone CRs were turned into LF before it, "a\r\nb" would
    // become "a\n\nb" and gain a blank line. With this order mixed input such as "a\r\nb\rc\nd"
    // ends with exactly one CR LF at each break.
    t.replace(S("\r\n"), S("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.replace(QLatin1Char('\n'), S("\r\n"));
}

// Expected indices after a restore without a file, in the same order as `Controls::choices`.
const int kListDefaults[6] = {1, 0, 1, 0, 0, 1};

// The controls behind the rows of the main window's settings table, by the
// control's name: a row the window has no control for fails the test.
SettingAccess BindTo(Controls &c, const MainSetting &setting)
{
    const QString name = QString::fromLatin1(setting.control);
    // `field` is itself a reference, so capturing it by reference binds the member of `Controls`
    // and not the lambda's parameter, and stays valid after this lambda returns. The `Controls`
    // object must outlive the access. `std::get` throws if the value holds another type than the
    // row's, so a wrong type in the settings table shows up here.
    auto number = [](int &field) {
        return SettingAccess{[&field] { return SettingValue(qint32(field)); },
                             [&field](const SettingValue &v) { field = std::get<qint32>(v); }};
    };
    auto flag = [](bool &field) {
        return SettingAccess{[&field] { return SettingValue(field); },
                             [&field](const SettingValue &v) { field = std::get<bool>(v); }};
    };
    // The three tables decide the value type by control name. The indices into `choices` fix the
    // order that tests rely on when they write `choices[0]` or `choices[4]`.
    const std::pair<const char *, int *> numbers[] = {
        {"AngleEdit", &c.angle},       {"BoldEdit", &c.bold},          {"OrientEdit", &c.orient},
        {"SizeEdit", &c.size},         {"CharsetBox", &c.choices[0]},  {"QualityBox", &c.choices[1]},
        {"OutPrecBox", &c.choices[2]}, {"ClipPrecBox", &c.choices[3]}, {"PitchBox", &c.choices[4]},
        {"FamilyBox", &c.choices[5]}};
    const std::pair<const char *, bool *> flags[] = {{"CursivBtn", &c.cursiv},
                                                     {"StrikeOutBtn", &c.strikeOut},
                                                     {"TrueTypeBtn", &c.trueType},
                                                     {"UnderlineBtn", &c.underline},
                                                     {"OtherBtn", &c.otherDown}};
    // The table is local, but `*field` refers to a member of `c`, so the returned access does not
    // depend on the table.
    for (const auto &[control, field] : numbers)
        if (name == QLatin1String(control))
            return number(*field);
    for (const auto &[control, field] : flags)
        if (name == QLatin1String(control))
            return flag(*field);
    if (name == QLatin1String("SampleMemo"))
        return {[&c] { return SettingValue(MemoText(c.sample)); },
                [&c](const SettingValue &v) { c.sample = std::get<QString>(v); }};
    // `FilterLanguages` shares the prefix but holds text, so it is kept out and found in the table
    // below. `operator[]` creates a missing entry as false, and references into a `std::map` stay
    // valid when later bindings insert more names, which the stored access needs.
    if ((name.startsWith(QLatin1String("Filter")) && name != QLatin1String("FilterLanguages")) ||
        name == QLatin1String("MarkedOnlyAction") || name == QLatin1String("OwnScriptAction"))
        return flag(c.filters[name]);
    const std::pair<const char *, QString *> texts[] = {
        {"FilterLanguages", &c.languages}, {"MarkedFonts", &c.marked}, {"OpenTypeFeatures", &c.features}};
    for (const auto &text : texts) {
        // The pointer is copied into a local so that the closures can hold it by value. Capturing
        // `text` by reference would leave them pointing into the local table after the return.
        QString *field = text.second;
        if (name == QLatin1String(text.first))
            return {[field] { return SettingValue(*field); },
                    [field](const SettingValue &v) { *field = std::get<QString>(v); }};
    }
    // `ADD_FAILURE` marks the test failed without leaving the function, so a harmless access is
    // still returned: it reads as 0 and ignores what is written.
    ADD_FAILURE() << "a setting for an unknown control: " << setting.control;
    return {[] { return SettingValue(qint32(0)); }, [](const SettingValue &) {}};
}

std::vector<StoredProperty> PropsOf(Controls &c)
{
    // The closure keeps a reference to `c`, and so do the setters and getters made through it: the
    // properties must not be used after `c` is gone.
    return StoredPropertiesOf([&c](const MainSetting &setting) { return BindTo(c, setting); });
}

// A main window: its storage set up as the window layout and FormCreate set it.
class Form
{
public:
    // `storage` is constructed from `window`, and the handlers set below capture `this`. A `Form`
    // must therefore stay at its address while in use; tests keep it as a local or behind a
    // `unique_ptr`, which moves only the pointer.
    explicit Form(const QString &fileName) : storage(window)
    {
        storage.SetIniFileName(fileName);
        storage.SetStoredProps(PropsOf(controls));
        // `bind` is a local, so the two handlers below copy it. What they share is the `this`
        // inside it, and through that the same `controls` the stored properties use.
        const SettingBinder bind = [this](const MainSetting &setting) { return BindTo(controls, setting); };
        storage.SetOnSavePlacement(
            [bind](TFormStorage *sender) { SaveOwnSettings(sender->IniFile(), bind); });
        storage.SetOnRestorePlacement(
            [bind](TFormStorage *sender) { RestoreOwnSettings(sender->IniFile(), bind); });
        // Errors are collected as text, so a test can check both that a failed save was reported
        // and how often.
        storage.SetOnError([this](const std::exception &e) { errors.append(QString::fromUtf8(e.what())); });
    }

    // FormShow's part: the storage becomes active and restores.
    void show()
    {
        storage.FormShowing(); // inactive at the first showing
        // Must come before the restore, because the placement passed to the window depends on it:
        // a restore while the window is not visible sets show command 0 instead of 1, as
        // `FlagsAndVisibilityOfTheRecord` checks.
        window.visible = true;
        storage.SetActive(true);
        storage.RestoreSettings();
    }

    // `window` and `controls` are declared before `storage` because members are built in
    // declaration order and destroyed in reverse: the storage is made from a finished window and
    // goes away before both.
    FakeWindow window;
    Controls controls;
    TFormStorage storage;
    QStringList errors;
};

// Each test gets a fixture of its own and with it an empty temporary folder, so no settings file
// exists until the test writes or saves one. The folder is removed with the fixture.
class FormStorageTest : public ::testing::Test
{
protected:
    QString fileName() const { return m_dir.filePath(QStringLiteral("kvfont16.ini")); }
    // A file that is missing or cannot be opened gives an empty array, the same as an empty file;
    // where the difference matters, the tests ask `QFile::exists`.
    QByteArray bytes() const
    {
        QFile file(fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList lines() const
    {
        // Splitting "a\r\nb\r\n" gives "a", "b" and an empty last part. That part proves the final
        // line break and is then dropped. An empty file splits into one empty part and so gives an
        // empty list.
        QStringList l = QString::fromLatin1(bytes()).split(S("\r\n"));
        EXPECT_EQ(l.last(), QString()); // every line ends in CR LF
        l.removeLast();
        return l;
    }
    // `ASSERT_TRUE` leaves only this function: if the file cannot be opened, the test is marked
    // failed but its caller goes on.
    void writeFile(const QByteArray &contents) const
    {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    // Restores `contents` into a freshly shown form.
    std::unique_ptr<Form> restored(const QByteArray &contents, FakeWindow setup = {}) const
    {
        writeFile(contents);
        auto form = std::make_unique<Form>(fileName());
        // Assigning `setup` replaces the whole state of the fake window, including its placement.
        // The placement from creation is saved and put back, so a caller chooses things like the
        // screen size or window state while the window's own edges stay the known 100,50,600,450.
        // The object itself stays the one `storage` was built from.
        const WindowPlacement created = form->window.current;
        form->window = setup;
        form->window.current = created;
        form->show();
        return form;
    }

    QTemporaryDir m_dir;
};

TEST_F(FormStorageTest, FirstSaveWritesTheKnownLayout)
{
    Form form(fileName());
    form.show();
    // Needed after `show()`: with no file, the restore has just replaced the sample by the default
    // text.
    form.controls.sample = S("Dies ist ein Beispiel !");
    form.storage.FormCloseRequested(true);
    // The order of the lines is part of the test. `NormPos` holds edges, not a size: a window at
    // 100,50 of 500 x 400 gives 100,50,600,450. The position keys appear twice, once marked with
    // the screen size. `Visible=0` comes from saving on close. The filter, marking and feature
    // settings are at their defaults and leave no line.
    const QStringList expected = {S("[TMainForm]"),
                                  S("Flags=0"),
                                  S("ShowCmd=1"),
                                  S("PixelsPerInch=96"),
                                  S("MinMaxPos(1024x768)=-1,-1,-1,-1"),
                                  S("MinMaxPos=-1,-1,-1,-1"),
                                  S("NormPos(1024x768)=100,50,600,450"),
                                  S("NormPos=100,50,600,450"),
                                  S("Visible=0"),
                                  S("AngleEdit_Value=0"),
                                  S("BoldEdit_Value=400"),
                                  S("CursivBtn_Down=False"),
                                  S("OrientEdit_Value=0"),
                                  S("SizeEdit_Value=12"),
                                  S("StrikeOutBtn_Down=False"),
                                  S("TrueTypeBtn_Down=True"),
                                  S("UnderlineBtn_Down=False"),
                                  S("[SampleMemo_Lines]"),
                                  S("Count=1"),
                                  S("Item0=Dies ist ein Beispiel !"),
                                  S("[ExtFontProp]"),
                                  S("CharSet=DEFAULT_CHARSET"),
                                  S("Quality=DEFAULT_QUALITY"),
                                  S("OutputPrecision=OUT_DEFAULT_PRECIS"),
                                  S("ClipPrecision=CLIP_DEFAULT_PRECIS"),
                                  S("Pitch=DEFAULT_PITCH"),
                                  S("Family=FF_DONTCARE")};
    EXPECT_EQ(lines(), expected);
    EXPECT_TRUE(form.errors.isEmpty());
    EXPECT_TRUE(form.storage.Saved());
}

TEST_F(FormStorageTest, MissingFileRestoresDefaults)
{
    Form form(fileName());
    // Set before the restore to show the two rules apart: a stored property without a key keeps
    // what the control has, here 20, while the sample and the list choices are set to their table
    // defaults.
    form.controls.size = 20;
    form.show();
    EXPECT_FALSE(QFile::exists(fileName()));
    // No position in the file means the window is not placed at all, instead of being placed at
    // its own edges.
    EXPECT_EQ(form.window.setCount, 0);
    EXPECT_EQ(form.window.state, StoredWindowState::Normal);
    EXPECT_EQ(form.controls.size, 20);
    EXPECT_EQ(form.controls.sample, S("Dies ist ein Beispiel-Text!"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(form.controls.choices[i], kListDefaults[i]);
}

TEST_F(FormStorageTest, SecondSaveReplacesInPlaceAndRewritesTheSampleAtTheEnd)
{
    {
        Form form(fileName());
        form.show();
        form.controls.sample = S("a\n\nb");
        form.storage.FormCloseRequested(true);
    }
    Form form(fileName());
    form.show();
    // The text was typed with bare LF and comes back with CR LF, the blank line in the middle
    // included.
    EXPECT_EQ(form.controls.sample, S("a\r\n\r\nb"));
    form.controls.sample = S("eins");
    form.controls.size = 30;
    form.controls.choices[0] = 6;
    form.storage.FormCloseRequested(true);
    // The window's section keeps its place and order; the list choices stay
    // where they were; the sample's section is written anew at the end.
    QStringList second = {S("[TMainForm]"),
                          S("Flags=0"),
                          S("ShowCmd=1"),
                          S("PixelsPerInch=96"),
                          S("MinMaxPos(1024x768)=-1,-1,-1,-1"),
                          S("MinMaxPos=-1,-1,-1,-1"),
                          S("NormPos(1024x768)=100,50,600,450"),
                          S("NormPos=100,50,600,450"),
                          S("Visible=0"),
                          S("AngleEdit_Value=0"),
                          S("BoldEdit_Value=400"),
                          S("CursivBtn_Down=False"),
                          S("OrientEdit_Value=0"),
                          S("SizeEdit_Value=30"),
                          S("StrikeOutBtn_Down=False"),
                          S("TrueTypeBtn_Down=True"),
                          S("UnderlineBtn_Down=False"),
                          S("[ExtFontProp]"),
                          S("CharSet=OEM_CHARSET"),
                          S("Quality=DEFAULT_QUALITY"),
                          S("OutputPrecision=OUT_DEFAULT_PRECIS"),
                          S("ClipPrecision=CLIP_DEFAULT_PRECIS"),
                          S("Pitch=DEFAULT_PITCH"),
                          S("Family=FF_DONTCARE"),
                          S("[SampleMemo_Lines]"),
                          S("Count=1"),
                          S("Item0=eins")};
    EXPECT_EQ(lines(), second);

    // Under another screen size the marked keys join the end of the section.
    form.window.screen = QSize(1280, 1024);
    // Restoring again clears the saved mark before the next close. The file has no position for
    // 1280x1024 yet, so the plain keys apply and the new marked keys carry the same numbers.
    form.storage.RestoreSettings();
    form.storage.FormCloseRequested(true);
    QStringList third = second;
    const qsizetype endOfSection = third.indexOf(S("[ExtFontProp]"));
    // Both inserts use the same index, so the second pushes the first down and `MinMaxPos` ends up
    // ahead of `NormPos`, as in the file.
    third.insert(endOfSection, S("NormPos(1280x1024)=100,50,600,450"));
    third.insert(endOfSection, S("MinMaxPos(1280x1024)=-1,-1,-1,-1"));
    EXPECT_EQ(lines(), third);
}

TEST_F(FormStorageTest, PositionUnderTheScreenSizeComesFirst)
{
    // The marked and the plain keys hold different numbers, so the placement shows which of them
    // was read: 10 as the left edge for the marked key, 20 for the plain one.
    const QByteArray file =
        "[TMainForm]\r\nPixelsPerInch=96\r\nMinMaxPos(1024x768)=1,2,3,4\r\nMinMaxPos=5,6,7,8\r\n"
        "NormPos(1024x768)=10,10,510,410\r\nNormPos=20,20,620,420\r\n";
    const auto same = restored(file);
    // Fatal, because `lastSet` says something about this file only if the window was placed.
    ASSERT_EQ(same->window.setCount, 1);
    const WindowPlacement a = same->window.lastSet;
    EXPECT_EQ((std::vector<int>{a.minX, a.minY, a.maxX, a.maxY, a.left, a.top, a.right, a.bottom}),
              (std::vector<int>{1, 2, 3, 4, 10, 10, 510, 410}));

    FakeWindow other;
    // The file has no keys for 800x600, so both rectangles come from the plain keys.
    other.screen = QSize(800, 600);
    const auto moved = restored(file, other);
    ASSERT_EQ(moved->window.setCount, 1);
    const WindowPlacement b = moved->window.lastSet;
    EXPECT_EQ((std::vector<int>{b.minX, b.minY, b.maxX, b.maxY, b.left, b.top, b.right, b.bottom}),
              (std::vector<int>{5, 6, 7, 8, 20, 20, 620, 420}));

    // An empty marked key counts as missing.
    const auto empty = restored("[TMainForm]\r\nNormPos(1024x768)=\r\nNormPos=30,30,330,330\r\n");
    EXPECT_EQ(empty->window.lastSet.left, 30);
}

TEST_F(FormStorageTest, PositionWordsAndTheirDefaults)
{
    // Created at 100,50 with 500 x 400.
    // A word that is missing or no number keeps the window's own edge, and
    // says so: the window system knows the edge of a window it places only
    // once it is shown.
    const struct
    {
        // An empty word does not hold its place, a wrong one does. In " 5 ,, 6,abc" the words are
        // 5, 6 and abc: 6 becomes the top edge, abc leaves the right edge at 600 and the missing
        // fourth word leaves the bottom at 450. In "50,x,650,460" the x counts as the second word,
        // so only the top edge keeps its 50.
        const char *keys;
        // 0 means that the window must not be placed: the row with left 500 and right 100 is
        // turned down as a whole.
        int setCount;
        // The minimised and maximised points have other defaults than the edges. Without the key
        // they stay -1; with it, a missing or unreadable word gives 0, so "1,2" yields 1,2,0,0.
        // "$10" is read as 16, but "0x10" counts as 0 here.
        std::vector<int> expected; // min x, y, max x, y, left, top, right, bottom
        // False marks an edge that was filled in from the window because its word was unusable.
        // Numbers just outside the 32-bit range count as unusable too: -2147483649 leaves the left
        // edge at 100. When `NormPos` is absent altogether the flags stay true, while
        // "NormPos=,,," makes them false.
        std::vector<bool> given;   // left, top, right, bottom
    } cases[] = {
        {"NormPos= 5 ,, 6,abc", 1, {-1, -1, -1, -1, 5, 6, 600, 450}, {true, true, false, false}},
        {"NormPos=1", 1, {-1, -1, -1, -1, 1, 50, 600, 450}, {true, false, false, false}},
        {"NormPos=50,x,650,460", 1, {-1, -1, -1, -1, 50, 50, 650, 460}, {true, false, true, true}},
        {"MinMaxPos=1,2", 1, {1, 2, 0, 0, 100, 50, 600, 450}, {true, true, true, true}},
        {"MinMaxPos=x,$10, 0x10", 1, {0, 16, 0, 0, 100, 50, 600, 450}, {true, true, true, true}},
        {"NormPos=500,0,100,100", 0, {}, {}},
        {"NormPos=,,,", 1, {-1, -1, -1, -1, 100, 50, 600, 450}, {false, false, false, false}},
        // Extreme numbers reach the window as they stand; fitting them to the
        // screen is the window's part (widgetplacementsource_test.cpp).
        {"NormPos=-2147483648,-2147483648,2147483647,2147483647",
         1,
         {-1, -1, -1, -1, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         {true, true, true, true}},
        {"NormPos=-2147483649,0,2147483648,1",
         1,
         {-1, -1, -1, -1, 100, 0, 600, 1},
         {false, true, false, true}},
    };
    for (const auto &c : cases) {
        const auto form = restored(QByteArray("[TMainForm]\r\n") + c.keys + "\r\n");
        ASSERT_EQ(form->window.setCount, c.setCount) << c.keys;
        // Nothing was placed, so there is no placement to compare.
        if (c.setCount == 0)
            continue;
        const WindowPlacement p = form->window.lastSet;
        EXPECT_EQ((std::vector<int>{p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom}),
                  c.expected)
            << c.keys;
        EXPECT_EQ((std::vector<bool>{p.leftGiven, p.topGiven, p.rightGiven, p.bottomGiven}), c.given)
            << c.keys;
    }
}

TEST_F(FormStorageTest, FlagsAndVisibilityOfTheRecord)
{
    const auto form = restored("[TMainForm]\r\nFlags=2\r\nNormPos=1,2,3,4\r\n");
    EXPECT_EQ(form->window.lastSet.flags, 2);
    EXPECT_EQ(form->window.lastSet.showCmd, 1); // visible: the show command stays

    writeFile("[TMainForm]\r\nFlags=abc\r\nNormPos=1,2,3,4\r\n");
    // `show()` is left out here, since it would make the window visible before the restore.
    Form hidden(fileName());
    hidden.window.current.flags = 1;
    hidden.storage.SetActive(true);
    hidden.storage.RestoreSettings(); // before the window is visible
    // "abc" is no number, so the flags fall back to the 1 the window has now, not to 0.
    EXPECT_EQ(hidden.window.lastSet.flags, 1);
    EXPECT_EQ(hidden.window.lastSet.showCmd, 0);
}

TEST_F(FormStorageTest, OtherPixelsPerInchKeepsPositionButAppliesState)
{
    // The window works at 96 pixels per inch, the value a first save writes. With 120 in the file
    // both rectangles are skipped, but `ShowCmd=3` still maximises.
    const auto form = restored("[TMainForm]\r\nShowCmd=3\r\nPixelsPerInch=120\r\nNormPos=1,2,300,400\r\n"
                               "MinMaxPos=1,2,3,4\r\n");
    EXPECT_EQ(form->window.setCount, 0);
    EXPECT_EQ(form->window.state, StoredWindowState::Maximized);
    const auto bad = restored("[TMainForm]\r\nPixelsPerInch=abc\r\nNormPos=1,2,300,400\r\n");
    EXPECT_EQ(bad->window.setCount, 1); // not a number: the current value
}

TEST_F(FormStorageTest, ShowCmdGivesTheState)
{
    using St = StoredWindowState;
    const struct
    {
        // 2, 6 and 7 minimise and 3 maximises; the other values, among them negative ones and text
        // that is no number, give the normal state. Unlike the words of a position, this number
        // may be written as "0x3" as well as "$2".
        const char *value;
        St state;
    } cases[] = {{"0", St::Normal},   {"1", St::Normal},      {"2", St::Minimized}, {"3", St::Maximized},
                 {"4", St::Normal},   {"5", St::Normal},      {"6", St::Minimized}, {"7", St::Minimized},
                 {"8", St::Normal},   {"9", St::Normal},      {"10", St::Normal},   {"-2", St::Normal},
                 {"abc", St::Normal}, {"0x3", St::Maximized}, {"$2", St::Minimized}};
    for (const auto &c : cases) {
        FakeWindow window;
        window.state = St::Maximized; // to see that normal is set, too
        const auto form = restored(QByteArray("[TMainForm]\r\nShowCmd=") + c.value + "\r\n", window);
        EXPECT_EQ(form->window.state, c.state) << c.value;
        // The state is set exactly once, even for "3", where the window is maximised already.
        EXPECT_EQ(form->window.stateCount, 1);
    }
}

TEST_F(FormStorageTest, ClosingWhileMinimisedRestoresMinimised)
{
    {
        Form form(fileName());
        form.show();
        // The application is minimised here, not the window's own placement: the save has to ask
        // for both to write `ShowCmd=2`.
        form.window.appMinimised = true;
        form.storage.FormCloseRequested(true);
        EXPECT_TRUE(lines().contains(S("ShowCmd=2")));
    }
    {
        // Only the application's main window takes the application's state.
        Form form(fileName());
        form.show();
        form.window.appMinimised = true;
        form.window.mainWindow = false;
        form.storage.FormCloseRequested(true);
        // The file still held `ShowCmd=2` from the block above, so a 1 proves that this save wrote
        // the window's own state.
        EXPECT_TRUE(lines().contains(S("ShowCmd=1")));
    }
    writeFile("[TMainForm]\r\nShowCmd=2\r\n");
    Form form(fileName());
    form.show();
    EXPECT_EQ(form.window.state, StoredWindowState::Minimized);
}

TEST_F(FormStorageTest, StoredPropertiesFromHandEditedValues)
{
    // Start-up values: size 12, cursive up, underline up, bold 400.
    const auto form =
        restored("[TMainForm]\r\nSizeEdit_Value=abc\r\nCursivBtn_Down=TRUE\r\n"
                 "UnderlineBtn_Down=1\r\nBoldEdit_Value=$10\r\nAngleEdit_Value=0x10\r\n"
                 "OrientEdit_Value=  -900  \r\nTrueTypeBtn_Down=fAlSe\r\nStrikeOutBtn_Down=\r\n");
    // A key that is there but unreadable gives 0; the start-up value 12 is kept only when the key
    // is missing.
    EXPECT_EQ(form->controls.size, 0);
    EXPECT_TRUE(form->controls.cursiv);
    // Flags among the stored properties are read as the words True and False in any letter case,
    // so "1" does not press the button.
    EXPECT_FALSE(form->controls.underline);
    EXPECT_EQ(form->controls.bold, 16);
    // The stored numbers take "$10" as 16 but not "0x10", which counts as unreadable and gives 0,
    // unlike in `ShowCmd`.
    EXPECT_EQ(form->controls.angle, 0);
    EXPECT_EQ(form->controls.orient, -900);
    EXPECT_FALSE(form->controls.trueType);
    EXPECT_FALSE(form->controls.strikeOut);

    const auto untouched = restored("[TMainForm]\r\nSizeEdit_Value=99999999999\r\n");
    EXPECT_EQ(untouched->controls.size, 0);   // out of range
    EXPECT_EQ(untouched->controls.bold, 400); // missing keeps the start-up value
    EXPECT_TRUE(untouched->controls.trueType);
}

TEST_F(FormStorageTest, PropertyThatRefusesEndsOnlyThatStep)
{
    writeFile("[TMainForm]\r\nAngleEdit_Value=5\r\nBoldEdit_Value=700\r\nSizeEdit_Value=30\r\n"
              "[SampleMemo_Lines]\r\nCount=1\r\nItem0=x\r\n");
    Form form(fileName());
    auto props = PropsOf(form.controls);
    // Index 1 is BoldEdit, between AngleEdit and SizeEdit in the stored order. That lets the test
    // see both sides of the refusal: the angle before it is applied, the size after it keeps 12
    // although the file says 30.
    props[1].setInteger = [](int) { throw std::range_error("refused"); };
    form.storage.SetStoredProps(props);
    form.show();
    EXPECT_EQ(form.controls.angle, 5);
    EXPECT_EQ(form.controls.size, 12);       // after the refusing one: not read
    EXPECT_EQ(form.controls.sample, S("x")); // the own keys are still read
    // The exception ends the step quietly and is not passed to the error handler.
    EXPECT_TRUE(form.errors.isEmpty());
}

TEST_F(FormStorageTest, InactiveStorageNeitherRestoresNorSaves)
{
    writeFile("[TMainForm]\r\nSizeEdit_Value=30\r\n");
    Form form(fileName());
    // Called directly instead of through `show()`, which would make the storage active.
    form.storage.FormShowing();
    EXPECT_EQ(form.controls.size, 12);
    EXPECT_FALSE(form.storage.Restored());
    form.storage.FormCloseRequested(true);
    form.storage.FormDestroying();
    EXPECT_EQ(bytes(), QByteArray("[TMainForm]\r\nSizeEdit_Value=30\r\n"));

    // Active but not restored: a save does nothing.
    form.storage.SetActive(true);
    // Active alone is not enough. A save before any restore would put the start-up values over the
    // settings in the file, so it has to leave the file and `Saved()` as they are.
    form.storage.SaveSettings();
    EXPECT_FALSE(form.storage.Saved());
    EXPECT_EQ(bytes(), QByteArray("[TMainForm]\r\nSizeEdit_Value=30\r\n"));

    // Active: the show event restores.
    form.storage.FormShowing();
    EXPECT_TRUE(form.storage.Restored());
    EXPECT_EQ(form.controls.size, 30);
}

TEST_F(FormStorageTest, VisibleTellsCloseFromDestroy)
{
    {
        Form form(fileName());
        form.show();
        // The argument says whether the close was accepted; a refused one must not write, since
        // the window lives on.
        form.storage.FormCloseRequested(false); // the close was refused
        EXPECT_FALSE(QFile::exists(fileName()));
        form.storage.FormCloseRequested(true);
        EXPECT_TRUE(lines().contains(S("Visible=0")));
        // Saved since the restore: destroying saves nothing more.
        form.controls.size = 77;
        // The size was changed to 77 after the save, so the 12 still found in the file shows that
        // destroying wrote nothing.
        form.storage.FormDestroying();
        EXPECT_TRUE(lines().contains(S("SizeEdit_Value=12")));
        // A restore clears saved.
        form.storage.RestoreSettings();
        EXPECT_FALSE(form.storage.Saved());
    }
    // With the old file gone, `Visible=1` below can only come from the save made while destroying.
    QFile::remove(fileName());
    Form form(fileName());
    form.show();
    bool destroyingSeen = false;
    // Replaces the handler set by the `Form` constructor, so this save writes no sample or list
    // choices. It records `Destroying()` from inside the save, the one moment when it must be
    // true; afterwards it is false again.
    form.storage.SetOnSavePlacement([&](TFormStorage *sender) { destroyingSeen = sender->Destroying(); });
    form.storage.FormDestroying();
    EXPECT_TRUE(destroyingSeen);
    EXPECT_FALSE(form.storage.Destroying());
    EXPECT_TRUE(lines().contains(S("Visible=1")));
}

TEST_F(FormStorageTest, AFullDiskLeavesTheOldFileWhole)
{
    {
        Form form(fileName());
        form.show();
        form.controls.sample = S("a\nb\nc");
        form.storage.FormCloseRequested(true);
    }
    // Taken after a save that worked, as the contents that the failed save has to leave untouched.
    const QByteArray old = bytes();
    Form form(fileName());
    form.show();
    form.controls.sample = S("eine viel l\xC3\xA4ngere Zeile\nzwei\ndrei\nvier");
    form.controls.size = 40;
    {
        // The disk is full from the first byte of the new file on.
        const FileSizeLimit full(1);
        form.storage.FormCloseRequested(true); // does not throw: the window still closes
    }
    EXPECT_EQ(form.errors, QStringList{S("Kann nicht nach ") + fileName() + S(" schreiben")});
    EXPECT_EQ(bytes(), old);
    // Hidden files are listed too, so a temporary file left behind under a dot name would be
    // found.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
    EXPECT_FALSE(form.storage.Saved());
}

// The steps of one save, failing the k-th of them for every k: the file is
// always either the old or the new one, byte for byte, and no other file is
// left in the folder; the save is reported failed unless the file is new.
TEST_F(FormStorageTest, ASaveThatFailsAtAnyStepLeavesTheOldOrTheNewFile)
{
    // The old file holds a hand-edited section that the save must keep.
    const QByteArray old = "[Eigenes]\r\nx=1\r\n[TMainForm]\r\nSizeEdit_Value=9\r\n"
                           "[SampleMemo_Lines]\r\nCount=3\r\nItem0=alt\r\nItem1=\r\nItem2=Text\r\n";
    // Runs one complete life of a form: put the start file in place, restore, change three kinds
    // of value (sample, stored property, list choice) and save by closing. The form is returned so
    // that the caller can look at its errors and `Saved()`.
    auto saveFrom = [&](const QByteArray &start) {
        writeFile(start);
        auto form = std::make_unique<Form>(fileName());
        form->show();
        form->controls.sample = S("neu\nzwei\ndrei\nvier");
        form->controls.size = 33;
        form->controls.choices[4] = 2;
        form->storage.FormCloseRequested(true);
        return form;
    };
    std::vector<ProfileWriteStep> steps;
    {
        // The first run lets each step succeed and only records it. The list gives the loop below
        // its number of steps and tells it which kind of step fails at each `k`.
        const ScopedProfileFaults faults({[&](ProfileWriteStep step) {
                                              steps.push_back(step);
                                              return false;
                                          },
                                          64});
        ASSERT_TRUE(saveFrom(old)->errors.isEmpty());
    }
    const QByteArray fresh = bytes();
    // If both contents were equal, the check for "old or fresh" in the loop would prove nothing.
    ASSERT_NE(fresh, old);
    ASSERT_TRUE(fresh.startsWith("[Eigenes]\r\nx=1\r\n"));
    // One replacement for the whole save, in several writes.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), ProfileWriteStep::Rename), 1);
    // Several writes are needed so that failures also fall between the first and the last byte,
    // where a half-written file could arise.
    ASSERT_GT(std::count(steps.begin(), steps.end(), ProfileWriteStep::Write), 3);

    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "step " << k << " of " << steps.size() << " fails");
        std::size_t seen = 0;
        std::unique_ptr<Form> form;
        {
            // True for exactly one call: with `k` = 2 the calls 0 and 1 pass, call 2 fails and the
            // later ones pass again. Each round starts from the old file, so the steps up to `k`
            // are the recorded ones.
            const ScopedProfileFaults faults({[&](ProfileWriteStep) { return seen++ == k; }, 64});
            form = saveFrom(old);
        }
        const QByteArray after = bytes();
        EXPECT_TRUE(after == old || after == fresh);
        // One failed step gives one message, not one for each setting that was to be written.
        EXPECT_EQ(form->errors.size(), 1);
        EXPECT_EQ(form->storage.Saved(), false);
        // A failing close or folder sync may come when the new file is already in place, so either
        // content is accepted for them. A failure at one of the other steps, the rename itself
        // included, must leave the old file.
        if (steps[k] != ProfileWriteStep::Close && steps[k] != ProfileWriteStep::SyncFolder) {
            EXPECT_EQ(after, old) << "before the rename";
        }
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{S("kvfont16.ini")});
    }
}

TEST_F(FormStorageTest, HugeFileIsRestoredInBoundedTime)
{
    // 50 MB of junk lines, one of a megabyte, before the real keys.
    {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A single line of 1,048,576 zero bytes, to see that neither its length nor the zeros stop
        // the reader before the real keys.
        file.write(QByteArray(1 << 20, '\0') + "\n");
        QByteArray block;
        for (int i = 0; i < 4096; ++i)
            block += "junk line " + QByteArray::number(i) + " without a key\r\n";
        while (file.size() < 50 * 1024 * 1024)
            file.write(block);
        // `Count` promises 32767 lines, but there is only one item. Believing it would mean 32766
        // empty lines more, and with CR LF between them a sample of 1 + 32766 * 2 = 65533
        // characters; the check below holds it to 255.
        file.write("[TMainForm]\r\nSizeEdit_Value=33\r\n[SampleMemo_Lines]\r\nCount=32767\r\nItem0=x\r\n");
    }
    Form form(fileName());
    form.show();
    EXPECT_EQ(form.controls.size, 33);
    EXPECT_EQ(form.controls.sample.size(), 255);
}

TEST_F(FormStorageTest, SectionIsTheClassNameUnlessGiven)
{
    Form form(fileName());
    EXPECT_EQ(form.storage.SectionName(), S("TMainForm"));
    // The names use a dot where the file has an underscore: `AngleEdit.Value` is stored as
    // `AngleEdit_Value`. The sample and the list choices are missing here because the save and
    // restore handlers deal with them.
    EXPECT_EQ(form.storage.StoredPropNames(),
              (QStringList{S("AngleEdit.Value"), S("BoldEdit.Value"), S("CursivBtn.Down"),
                           S("OrientEdit.Value"), S("SizeEdit.Value"), S("StrikeOutBtn.Down"),
                           S("TrueTypeBtn.Down"), S("UnderlineBtn.Down")}));
    // Set before `show()`, so that the restore and the save both work on the same section.
    form.storage.SetIniSection(S("Other"));
    form.show();
    form.storage.FormCloseRequested(true);
    EXPECT_EQ(lines().first(), S("[Other]"));
}

} // namespace

namespace {

// A section of its own, as a feature adds one: its rows beside the main
// window's, read leniently and written only where they differ from the
// defaults.
struct FilterValues
{
    // These values have to match the defaults in `kFilterRows`: the write test expects an
    // untouched `FilterValues` to leave nothing in the file.
    qint32 weight = 400;
    bool mono = false;
    QString find;
};

// Each row gives section, key, type, control name and default. A number or flag has its default in
// the fifth place, the text row in the sixth. The control names must be those that `BindFilter`
// knows.
constexpr MainSetting kFilterRows[] = {
    {"Filter", "Weight", SettingType::Number, "WeightEdit", 400},
    {"Filter", "Mono", SettingType::Flag, "MonoCheck", 0},
    {"Filter", "Find", SettingType::Text, "FindEdit", 0, ""},
};

SettingBinder BindFilter(FilterValues &v)
{
    // The return type is spelled out because the branches return braced lists, from which a lambda
    // cannot deduce one. The accesses refer to `v`, which must outlive the binder and what it
    // returns.
    return [&v](const MainSetting &setting) -> SettingAccess {
        const QString name = QString::fromLatin1(setting.control);
        if (name == QLatin1String("WeightEdit"))
            return {[&v] { return SettingValue(v.weight); },
                    [&v](const SettingValue &x) { v.weight = std::get<qint32>(x); }};
        if (name == QLatin1String("MonoCheck"))
            return {[&v] { return SettingValue(v.mono); },
                    [&v](const SettingValue &x) { v.mono = std::get<bool>(x); }};
        // The last name left; any other control is reported as a failure and would then be treated
        // as the text field.
        EXPECT_EQ(name, QLatin1String("FindEdit"));
        return {[&v] { return SettingValue(v.find); },
                [&v](const SettingValue &x) { v.find = std::get<QString>(x); }};
    };
}

TEST_F(FormStorageTest, ASectionOfItsOwnIsReadLenientlyAndWrittenOnlyWhenChanged)
{
    // Read: a missing section, damaged values and unknown keys give the
    // defaults, never an error.
    const struct
    {
        // Section and key names match in any letter case. "$2BC" is 2 * 256 + 11 * 16 + 12 = 700,
        // and the quotes around "  Serif " keep its blanks. An unreadable or oversized weight
        // gives the row's default 400, not the 0 that a stored property such as `SizeEdit` would
        // get.
        QByteArray file;
        qint32 weight;
        bool mono;
        const char *find;
    } reads[] = {
        {"", 400, false, ""},
        {"[Filter]\r\nWeight=700\r\nMono=1\r\nFind=Sans\r\n", 700, true, "Sans"},
        {"[filter]\r\nweight=$2BC\r\nMONO=0x1\r\nFind=\"  Serif \"\r\n", 700, true, "  Serif "},
        {"[Filter]\r\nWeight=schwer\r\nMono=ja\r\nUnbekannt=1\r\nFind\r\n", 400, false, ""},
        {"[Filter]\r\nWeight=99999999999\r\nMono=\r\n", 400, false, ""},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.file.toStdString());
        writeFile(r.file);
        FilterValues v;
        // Values that differ from the defaults and from the files, so a 400, false or empty text
        // afterwards must have been set by the restore. Here a missing key resets the control,
        // unlike with the stored properties.
        v.weight = -1;
        v.mono = true;
        v.find = S("vorher");
        RestoreOwnSettings(TIniFile(fileName()), BindFilter(v), kFilterRows);
        EXPECT_EQ(v.weight, r.weight);
        EXPECT_EQ(v.mono, r.mono);
        EXPECT_EQ(v.find, S(r.find));
    }

    // Write: at the defaults the section is not in the file (and one that
    // was is taken out); otherwise only the changed values stand in it.
    const struct
    {
        FilterValues values;
        // Shows what a save removes: with everything back at the defaults the whole section goes,
        // even the unknown key `Alt`, while `[Andere]` stays. In the last row only `Weight`
        // returns to its default, so its line goes and the two changed values come in.
        QByteArray before;
        QByteArray after;
    } writes[] = {
        {{}, "", ""},
        {{}, "[Filter]\r\nWeight=700\r\nAlt=1\r\n[Andere]\r\nx=1\r\n", "[Andere]\r\nx=1\r\n"},
        {{700, false, {}}, "", "[Filter]\r\nWeight=700\r\n"},
        {{400, true, S("Mono")}, "[Filter]\r\nWeight=700\r\n", "[Filter]\r\nMono=1\r\nFind=Mono\r\n"},
    };
    for (const auto &w : writes) {
        SCOPED_TRACE(w.before.toStdString());
        writeFile(w.before);
        FilterValues v = w.values;
        // In buffered mode the changes wait in memory, so the file has to be updated explicitly
        // before its bytes are compared.
        TIniFile ini(fileName(), TIniFile::TUpdateMode::Buffered);
        SaveOwnSettings(ini, BindFilter(v), kFilterRows);
        ini.UpdateFile();
        EXPECT_EQ(bytes(), w.after);
        FilterValues back;
        RestoreOwnSettings(TIniFile(fileName()), BindFilter(back), kFilterRows);
        EXPECT_EQ(back.weight, w.values.weight);
        EXPECT_EQ(back.mono, w.values.mono);
        EXPECT_EQ(back.find, w.values.find);
    }
}

} // namespace

// Two instances of the program on one settings file: each keeps the other's
// changes, and its own win where both changed the same value.
TEST_F(FormStorageTest, TwoInstancesKeepEachOthersChanges)
{
    writeFile("[TMainForm]\r\nSizeEdit_Value=10\r\nAngleEdit_Value=0\r\n");
    Form first(fileName());
    Form second(fileName());
    // Both forms restore before either saves, so both start from size 10 and angle 0. A form's own
    // change is what differs from what it last read or saved.
    first.show();
    second.show();
    ASSERT_EQ(first.controls.size, 10);
    first.controls.size = 14;
    first.controls.bold = 700;
    second.controls.sample = S("Zweite");
    second.controls.bold = 300;
    first.storage.SaveSettings();
    // The second form still shows size 10, but that is what it read, so it does not overwrite the
    // 14. Its bold value was changed from 400 to 300 and therefore replaces the 700 just saved.
    second.storage.SaveSettings();
    Form third(fileName());
    third.show();
    EXPECT_EQ(third.controls.size, 14);  // the first's, which the second left alone
    EXPECT_EQ(third.controls.bold, 300); // both changed it: the last save's
    EXPECT_EQ(third.controls.sample, S("Zweite"));
    // The first saves again without a change of its own: the second's stay.
    first.storage.SaveSettings();
    Form fourth(fileName());
    fourth.show();
    EXPECT_EQ(fourth.controls.sample, S("Zweite"));
    EXPECT_EQ(fourth.controls.bold, 300);
    EXPECT_EQ(fourth.controls.size, 14);
    EXPECT_TRUE(first.errors.isEmpty() && second.errors.isEmpty());
}

// Two instances closing at the same moment, in processes of their own: each
// save reads, merges and writes while the other waits, so neither loses the
// other's change.
TEST_F(FormStorageTest, TwoInstancesClosingTogetherLoseNothing)
{
    // Whether the two saves really meet depends on timing, so there are several rounds, each with
    // new values so that a result from the round before cannot pass.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        writeFile("[TMainForm]\r\nSizeEdit_Value=10\r\nAngleEdit_Value=0\r\n");
        // The pipe carries no data and serves only as a starting signal. A read reports its end
        // once no process holds the writing side any more, which is why each child closes its own
        // copy first: a copy left open would keep the readers waiting for ever.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = fork();
            if (children[i] == 0) {
                ::close(go[1]);
                Form form(fileName());
                form.show();
                // The children change different keys. A save that wrote back its whole view of the
                // file would undo the other's change, and one of the two checks at the end would
                // fail.
                if (i == 0)
                    form.controls.size = 20 + round;
                else
                    form.controls.angle = 450 + round;
                char byte;
                if (::read(go[0], &byte, 1) != 0) // the pipe's end is the start
                    _exit(3);
                form.storage.SaveSettings();
                // `_exit` ends the child at once. Returning would run the rest of the test and the
                // fixture's clean-up in the child's copy as well, which would remove the temporary
                // folder under the parent. Status 0 means saved, 1 an error in the save, 3 a wrong
                // start signal.
                _exit(form.errors.isEmpty() ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]); // both saves start now
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            // A child killed by a signal has no exit status, so the way it ended is checked before
            // its code.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        Form after(fileName());
        after.show();
        // In round 3, for example, the file must hold 23 from the first child and 453 from the
        // second.
        EXPECT_EQ(after.controls.size, 20 + round);
        EXPECT_EQ(after.controls.angle, 450 + round);
    }
}
