// SPDX-License-Identifier: MIT
// The order of every line of Unicode's own conformance data for the
// bidirectional algorithm (Debian's unicode-data: BidiCharacterTest.txt and
// BidiTest.txt), in each paragraph direction a line is given for: the
// characters as the runs put them from left to right, and the direction of
// each run against the level the data gives each character. Characters the
// algorithm takes out (embeddings, overrides, boundary neutrals: level "x")
// are not compared.
#include "platform/gdi/bidi.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kv;

namespace {

// Both tests turn each data line into characters, their levels and an expected order, and hand
// them to check(), which asks BidiRuns for the runs and compares. Results gather in an Outcome
// that lives for one test, and report() turns it into test failures at the end, so one mismatch
// does not stop the cases after it. A line of BidiCharacterTest.txt stands on its own, while one
// of BidiTest.txt relies on the level and order lines read before it.
const char kDataFolder[] = "/usr/share/unicode/";

QByteArrayList dataLines(const char *name)
{
    QFile file(QString::fromLatin1(kDataFolder) + QString::fromLatin1(name));
    // The list is empty only when the file cannot be opened. Splitting an empty file still gives
    // one empty item, which the tests skip like a blank line.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().split('\n');
}

struct Outcome
{
    int cases = 0;
    int passed = 0;
    // Capped at 20 by check(), so the verdict comes from passed against cases, not from the length
    // of this list.
    std::vector<std::string> failures; // the first ones, readable
};

std::string codePoints(const std::vector<char32_t> &chars)
{
    std::string out;
    for (char32_t c : chars) {
        char buffer[16];
        // The longest result is a space, "U+" and eight hex digits, 12 bytes with the terminator,
        // so nothing is cut off.
        std::snprintf(buffer, sizeof buffer, "%sU+%04X", out.empty() ? "" : " ", unsigned(c));
        out += buffer;
    }
    return out;
}

std::string numbers(const std::vector<int> &values)
{
    std::string out;
    for (int v : values)
        out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
}

const char *directionName(TBidiDirection direction)
{
    switch (direction) {
    case TBidiDirection::LeftToRight:
        return "left to right";
    case TBidiDirection::RightToLeft:
        return "right to left";
    case TBidiDirection::FirstStrong:
        break;
    }
    return "first strong";
}

// One case: the characters, the direction, the level of each (-1 where the
// algorithm takes it out) and the visual order of those kept.
void check(const std::vector<char32_t> &chars, TBidiDirection direction, const std::vector<int> &levels,
           const std::vector<int> &order, Outcome &outcome)
{
    ++outcome.cases;
    QString line;
    // Runs count UTF-16 units, the data counts characters. Three characters with a surrogate pair
    // in the middle give 0, 1, 1, 2.
    std::vector<int> charAt; // UTF-16 index to character index
    for (size_t i = 0; i < chars.size(); ++i) {
        const QString c = QString::fromUcs4(&chars[i], 1);
        for (qsizetype k = 0; k < c.size(); ++k)
            charAt.push_back(int(i));
        line += c;
    }
    std::vector<int> visual;
    bool directionsAgree = true;
    for (const TBidiRun &run : BidiRuns(line, direction)) {
        std::vector<int> inRun;
        for (int u = run.start; u < run.end; ++u) {
            if (u > run.start && charAt[size_t(u)] == charAt[size_t(u - 1)])
                continue; // the second half of a surrogate pair
            inRun.push_back(charAt[size_t(u)]);
        }
        // The units were gathered in logical order, so a right-to-left run is turned round to read
        // from left to right. Doing this after pairs are merged keeps a pair from being reversed
        // in itself.
        if (run.rightToLeft)
            std::reverse(inRun.begin(), inRun.end());
        for (int i : inRun) {
            const int level = levels[size_t(i)];
            if (level < 0)
                continue;
            visual.push_back(i);
            // Odd levels run right to left. The order alone would not show a wrong direction in a
            // run of one character, which reads the same both ways.
            directionsAgree = directionsAgree && (level % 2 == 1) == run.rightToLeft;
        }
    }
    if (visual == order && directionsAgree) {
        ++outcome.passed;
        return;
    }
    if (outcome.failures.size() < 20)
        outcome.failures.push_back(codePoints(chars) + " (" + directionName(direction) + "): order " +
                                   numbers(visual) + (directionsAgree ? "" : ", a run against its levels") +
                                   ", expected " + numbers(order));
}

std::vector<int> levelList(const QByteArray &text)
{
    std::vector<int> out;
    // An empty list still splits into one empty item, which is skipped: a case with every
    // character taken out has an empty order. "x 0 1" becomes -1, 0, 1.
    for (const QByteArray &item : text.simplified().split(' ')) {
        if (!item.isEmpty())
            out.push_back(item == "x" ? -1 : item.toInt());
    }
    return out;
}

void report(const char *name, const Outcome &outcome)
{
    std::printf("%s: %d of %d cases in the order of the data\n", name, outcome.passed, outcome.cases);
    for (const std::string &failure : outcome.failures)
        ADD_FAILURE() << failure;
    // Also fails for mismatches beyond the ones kept as text.
    EXPECT_EQ(outcome.passed, outcome.cases) << name;
}

// A character of each bidi class, for BidiTest.txt's lines of classes.
char32_t characterOfClass(const QByteArray &bidiClass)
{
    // Each character is a single UTF-16 unit, so in these cases unit and character indexes are
    // equal.
    static const std::pair<const char *, char32_t> classes[] = {
        {"L", U'a'},     {"R", 0x05D0},   {"AL", 0x0627},  {"EN", U'1'},    {"ES", U'+'},    {"ET", U'$'},
        {"AN", 0x0660},  {"CS", U','},    {"NSM", 0x0300}, {"BN", 0x00AD},  {"B", 0x2029},   {"S", U'\t'},
        {"WS", U' '},    {"ON", U'!'},    {"LRE", 0x202A}, {"LRO", 0x202D}, {"RLE", 0x202B}, {"RLO", 0x202E},
        {"PDF", 0x202C}, {"LRI", 0x2066}, {"RLI", 0x2067}, {"FSI", 0x2068}, {"PDI", 0x2069},
    };
    for (const auto &[name, c] : classes) {
        if (bidiClass == name)
            return c;
    }
    // Not a value in the table, so the caller can tell an unknown class name from a character.
    return 0;
}

} // namespace

TEST(BidiData, EveryLineOfBidiCharacterTestIsInTheDatasOrder)
{
    const QByteArrayList lines = dataLines("BidiCharacterTest.txt");
    ASSERT_FALSE(lines.isEmpty()) << "Debian's unicode-data is missing (scripts/setup.sh installs it)";
    Outcome outcome;
    for (const QByteArray &raw : lines) {
        const QByteArray text = raw.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        const QByteArrayList fields = text.split(';');
        ASSERT_EQ(fields.size(), 5) << text.constData();
        std::vector<char32_t> chars;
        for (const QByteArray &hex : fields[0].simplified().split(' '))
            chars.push_back(char32_t(hex.toUInt(nullptr, 16)));
        const int paragraph = fields[1].trimmed().toInt();
        // 0 and 1 fix the paragraph direction; any other value leaves it to the first strong
        // character.
        const TBidiDirection direction = paragraph == 0   ? TBidiDirection::LeftToRight
                                         : paragraph == 1 ? TBidiDirection::RightToLeft
                                                          : TBidiDirection::FirstStrong;
        const std::vector<int> levels = levelList(fields[3]);
        // check() looks up levels by character index, so a shorter list would be read past its
        // end.
        ASSERT_EQ(levels.size(), chars.size()) << text.constData();
        check(chars, direction, levels, levelList(fields[4]), outcome);
    }
    report("BidiCharacterTest.txt", outcome);
    // Without a lower bound, a file with no cases would pass as 0 of 0.
    EXPECT_GT(outcome.cases, 90000);
}

TEST(BidiData, EveryLineOfBidiTestIsInTheDatasOrderInEachDirectionItIsGivenFor)
{
    const QByteArrayList lines = dataLines("BidiTest.txt");
    ASSERT_FALSE(lines.isEmpty()) << "Debian's unicode-data is missing (scripts/setup.sh installs it)";
    Outcome outcome;
    // Kept outside the loop because they hold for every following line of classes until the next
    // "@Levels:" or "@Reorder:" replaces them.
    std::vector<int> levels;
    std::vector<int> order;
    for (const QByteArray &raw : lines) {
        const QByteArray text = raw.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (text.startsWith("@Levels:")) {
            levels = levelList(text.mid(8));
            continue;
        }
        if (text.startsWith("@Reorder:")) {
            order = levelList(text.mid(9));
            continue;
        }
        // Must come after the two checks above, which it would otherwise swallow.
        if (text.startsWith('@'))
            continue;
        const QByteArrayList fields = text.split(';');
        ASSERT_EQ(fields.size(), 2) << text.constData();
        std::vector<char32_t> chars;
        for (const QByteArray &name : fields[0].simplified().split(' ')) {
            chars.push_back(characterOfClass(name));
            ASSERT_NE(chars.back(), 0u) << name.constData();
        }
        ASSERT_EQ(levels.size(), chars.size()) << text.constData();
        // A set of bits in hexadecimal: 3 is 1 + 2, so the line is checked as first strong and as
        // left to right. Each direction counts as a case of its own.
        const int directions = fields[1].trimmed().toInt(nullptr, 16);
        for (const auto &[bit, direction] :
             {std::pair{1, TBidiDirection::FirstStrong}, std::pair{2, TBidiDirection::LeftToRight},
              std::pair{4, TBidiDirection::RightToLeft}}) {
            if (directions & bit)
                check(chars, direction, levels, order, outcome);
        }
    }
    report("BidiTest.txt", outcome);
    EXPECT_GT(outcome.cases, 700000);
}
