// SPDX-License-Identifier: MIT
#include "platform/profile/profiledocument.h"
#include "platform/profile/profilemerge.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

IniWrite Key(const char *section, const char *key, const char *value)
{
    return {S(section), S(key), S(value)};
}

IniWrite Erase(const char *section)
{
    return {S(section), QString(), QString()};
}

IniWrite Remove(const char *section, const char *key)
{
    return {S(section), S(key), QString()};
}

// A save of the main window: its keys, the sample rewritten at the end.
std::vector<IniWrite> Save(const char *size, const char *angle, const char *sample)
{
    return {Key("TMainForm", "SizeEdit_Value", size),
            Key("TMainForm", "AngleEdit_Value", angle),
            Erase("SampleMemo_Lines"),
            Key("SampleMemo_Lines", "Count", "1"),
            Key("SampleMemo_Lines", "Item0", sample),
            Key("ExtFontProp", "Pitch", "DEFAULT_PITCH")};
}

QByteArray Written(const QByteArray &file, const std::vector<IniWrite> &writes)
{
    ProfileDocument document(file);
    for (const IniWrite &w : writes)
        document.write(w.section, w.key, w.value);
    return document.bytes();
}

const QByteArray kRead =
    "[TMainForm]\r\nSizeEdit_Value=10\r\nAngleEdit_Value=0\r\n"
    "[SampleMemo_Lines]\r\nCount=1\r\nItem0=a\r\n[ExtFontProp]\r\nPitch=DEFAULT_PITCH\r\n";

} // namespace

// This program read kRead (and would have saved Save("10", "0", "a") then);
// another program saved the file meanwhile; this program saves now. What the
// other changed and this one did not stays the other's; what this one
// changed is this one's; with no other writer every write is made.
TEST(ProfileMerge, KeepsWhatAnotherWriterChangedUnlessThisOneChangedItToo)
{
    const struct
    {
        const char *name;
        QByteArray other; // the file as the other writer left it
        std::vector<IniWrite> save;
        QByteArray expected;
    } cases[] = {
        {"NoOtherWriter", kRead, Save("12", "0", "a"), Written(kRead, Save("12", "0", "a"))},
        {"TheOthersKeyStays", Written(kRead, {Key("TMainForm", "SizeEdit_Value", "20")}),
         Save("10", "450", "a"),
         "[TMainForm]\r\nSizeEdit_Value=20\r\nAngleEdit_Value=450\r\n[ExtFontProp]\r\nPitch=DEFAULT_PITCH\r\n"
         "[SampleMemo_Lines]\r\nCount=1\r\nItem0=a\r\n"},
        {"BothChangedTheKeyThisOnesWins", Written(kRead, {Key("TMainForm", "SizeEdit_Value", "20")}),
         Save("30", "0", "a"), Written(kRead, Save("30", "0", "a"))},
        {"TheOthersSampleStaysAtTheEnd",
         Written(kRead, {Erase("SampleMemo_Lines"), Key("SampleMemo_Lines", "Count", "2"),
                         Key("SampleMemo_Lines", "Item0", "b"), Key("SampleMemo_Lines", "Item1", "c")}),
         Save("12", "0", "a"),
         "[TMainForm]\r\nSizeEdit_Value=12\r\nAngleEdit_Value=0\r\n[ExtFontProp]\r\nPitch=DEFAULT_PITCH\r\n"
         "[SampleMemo_Lines]\r\nCount=2\r\nItem0=b\r\nItem1=c\r\n"},
        {"ThisOnesSampleWins",
         Written(kRead, {Erase("SampleMemo_Lines"), Key("SampleMemo_Lines", "Count", "1"),
                         Key("SampleMemo_Lines", "Item0", "b")}),
         Save("10", "0", "neu"), Written(kRead, Save("10", "0", "neu"))},
        {"AKeyTheOtherRemovedStaysRemoved", Written(kRead, {Remove("TMainForm", "AngleEdit_Value")}),
         Save("10", "0", "a"),
         "[TMainForm]\r\nSizeEdit_Value=10\r\n[ExtFontProp]\r\nPitch=DEFAULT_PITCH\r\n"
         "[SampleMemo_Lines]\r\nCount=1\r\nItem0=a\r\n"},
        {"SectionsOfTheOtherOnlyStay", Written(kRead, {Key("Eigenes", "k", "v")}), Save("10", "0", "a"),
         Written(Written(kRead, {Key("Eigenes", "k", "v")}), Save("10", "0", "a"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProfileDocument read(kRead);
        const std::optional<ProfileMergeBase> base(std::in_place, read, Save("10", "0", "a"));
        ProfileDocument file(c.other);
        ProfileMergeBase::merge(file, c.save, base);
        EXPECT_EQ(file.bytes(), c.expected);
    }
}

// A hand-edited value is rewritten in the program's form when nobody else
// touched the file, as every save did; without a base every write is made.
TEST(ProfileMerge, WithoutAnotherWriterTheSaveIsTheOldOne)
{
    const QByteArray handEdited = "[TMainForm]\r\nSizeEdit_Value=$10\r\nCursivBtn_Down=TRUE\r\n";
    const std::vector<IniWrite> save = {Key("TMainForm", "SizeEdit_Value", "16"),
                                        Key("TMainForm", "CursivBtn_Down", "True")};
    const std::optional<ProfileMergeBase> base(std::in_place, ProfileDocument(handEdited), save);
    ProfileDocument file(handEdited);
    ProfileMergeBase::merge(file, save, base);
    EXPECT_EQ(file.bytes(), Written(handEdited, save));
    ProfileDocument unbased(Written(kRead, {Key("TMainForm", "SizeEdit_Value", "20")}));
    ProfileMergeBase::merge(unbased, Save("10", "0", "a"), std::nullopt);
    EXPECT_EQ(unbased.bytes(), Written(kRead, Save("10", "0", "a")));
}

// A value left to another writer stays the other's at the following saves
// while this program does not change it, and becomes this one's once it does.
TEST(ProfileMerge, AValueLeftToAnotherWriterStaysItsUntilThisOneChangesIt)
{
    std::optional<ProfileMergeBase> base(std::in_place, ProfileDocument(kRead), Save("10", "0", "a"));
    ProfileDocument file(Written(kRead, {Key("TMainForm", "SizeEdit_Value", "20")}));
    base = ProfileMergeBase::merge(file, Save("10", "0", "a"), base);
    EXPECT_EQ(file.read(S("TMainForm"), S("SizeEdit_Value"), S("d")), S("20"));
    ProfileDocument again(file.bytes());
    base = ProfileMergeBase::merge(again, Save("10", "0", "a"), base);
    EXPECT_EQ(again.read(S("TMainForm"), S("SizeEdit_Value"), S("d")), S("20"));
    ProfileDocument changed(again.bytes());
    base = ProfileMergeBase::merge(changed, Save("40", "0", "a"), base);
    EXPECT_EQ(changed.read(S("TMainForm"), S("SizeEdit_Value"), S("d")), S("40"));
    // The same for the sample's lines.
    ProfileDocument theirs(
        Written(changed.bytes(), {Erase("SampleMemo_Lines"), Key("SampleMemo_Lines", "Count", "1"),
                                  Key("SampleMemo_Lines", "Item0", "b")}));
    base = ProfileMergeBase::merge(theirs, Save("40", "0", "a"), base);
    EXPECT_EQ(theirs.read(S("SampleMemo_Lines"), S("Item0"), S("d")), S("b"));
    ProfileDocument later(theirs.bytes());
    base = ProfileMergeBase::merge(later, Save("40", "0", "a"), base);
    EXPECT_EQ(later.read(S("SampleMemo_Lines"), S("Item0"), S("d")), S("b"));
    ProfileDocument mine(later.bytes());
    ProfileMergeBase::merge(mine, Save("40", "0", "eigen"), base);
    EXPECT_EQ(mine.read(S("SampleMemo_Lines"), S("Item0"), S("d")), S("eigen"));
}
