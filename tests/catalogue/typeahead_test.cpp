// SPDX-License-Identifier: MIT
#include "catalogue/fontlist.h"
#include "catalogue/typeahead.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

TFontList listOf(std::initializer_list<const char *> names)
{
    TFontList list;
    for (const char *name : names)
        list.AddObject(QString::fromUtf8(name), 1);
    return list;
}

enum class Key
{
    Char,
    Backspace,
    Escape
};

struct Step
{
    Key key;
    char16_t ch;
    qint64 at;  // milliseconds
    bool taken; // for Escape: whether it ended a search
    const char *text;
    int match; // -1: none (not checked for Escape)
};

void run(const TFontList &list, std::initializer_list<Step> steps)
{
    TTypeAhead typeAhead;
    int n = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(::testing::Message() << "step " << n++ << " '" << step.text << "'");
        if (step.key == Key::Escape) {
            EXPECT_EQ(typeAhead.escape(step.at), step.taken);
        } else {
            const TTypeAhead::Result result = step.key == Key::Char
                                                  ? typeAhead.type(QChar(step.ch), step.at, list)
                                                  : typeAhead.backspace(step.at, list);
            EXPECT_EQ(result.taken, step.taken);
            if (result.taken) {
                EXPECT_EQ(result.match, step.match);
            }
        }
        EXPECT_EQ(typeAhead.text(), QString::fromUtf8(step.text));
    }
}

} // namespace

TEST(TypeAhead, GrowsShrinksAndRestartsAfterAPause)
{
    const TFontList list = listOf({"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "Kolvex Bitmap",
                                   "Liberation Mono", "Liberation Sans", "Liberation Serif"});
    run(list, {
                  {Key::Char, u'l', 0, true, "l", 4},
                  {Key::Char, u'I', 300, true, "lI", 4}, // case does not matter
                  {Key::Char, u'b', 600, true, "lIb", 4},
                  {Key::Char, u'e', 900, true, "lIbe", 4},
                  // One second after the last key still belongs to the same text.
                  {Key::Char, u'r', 1900, true, "lIber", 4},
                  {Key::Char, u'a', 2000, true, "lIbera", 4},
                  {Key::Char, u't', 2100, true, "lIberat", 4},
                  {Key::Char, u'i', 2200, true, "lIberati", 4},
                  {Key::Char, u'o', 2300, true, "lIberatio", 4},
                  {Key::Char, u'n', 2400, true, "lIberation", 4},
                  {Key::Char, u' ', 2500, true, "lIberation ", 4}, // a blank inside the text
                  {Key::Char, u's', 2600, true, "lIberation s", 5},
                  {Key::Char, u'E', 2700, true, "lIberation sE", 6},
                  {Key::Backspace, 0, 2800, true, "lIberation s", 5},
                  {Key::Char, u'x', 2900, true, "lIberation sx", -1}, // no match: the text stays
                  {Key::Backspace, 0, 3000, true, "lIberation s", 5},
                  // A pause: the next letter starts a new text.
                  {Key::Char, u'd', 4100, true, "d", 0},
                  {Key::Char, u'e', 4200, true, "de", 0},
                  {Key::Char, u'j', 4300, true, "dej", 0},
                  {Key::Backspace, 0, 4400, true, "de", 0},
                  {Key::Backspace, 0, 4500, true, "d", 0},
                  {Key::Backspace, 0, 4600, true, "", -1},
                  {Key::Backspace, 0, 4700, false, "", -1}, // nothing left to shorten
                  {Key::Char, u' ', 4800, false, "", -1},   // no name starts with a blank
                  {Key::Char, u'\b', 4900, false, "", -1},  // control characters are keys, not text
                  {Key::Char, u'\x1b', 5000, false, "", -1},
                  {Key::Char, u'k', 5100, true, "k", 3},
                  {Key::Escape, 0, 5200, true, "", -1},
                  {Key::Escape, 0, 5300, false, "", -1}, // Escape without a search is not taken
                  {Key::Char, u's', 5400, true, "s", -1},
                  // After the pause Backspace and Escape have nothing to act on.
                  {Key::Backspace, 0, 6500, false, "", -1},
                  {Key::Char, u's', 6600, true, "s", -1},
                  {Key::Escape, 0, 7700, false, "", -1},
              });
}

TEST(TypeAhead, FindsTheFirstOfEqualNamesAndOtherScripts)
{
    // Equal names in any case: the first in the list's order wins.
    TFontList list;
    list.AddObject(QStringLiteral("Mixed Case"), 1);
    list.AddObject(QStringLiteral("MIXED CASE"), 0);
    list.AddObject(QStringLiteral("Ärger Grotesk"), 1);
    list.AddObject(QStringLiteral("Ελληνικά Sans"), 1);
    const struct
    {
        const char *text;
        int match;
    } cases[] = {
        {"mixed case", 0}, {"MIXED", 0}, {"ä", 2}, {"ÄRGER g", 2},      {"ελλ", 3},
        {"ΕΛΛΗΝΙΚΆ S", 3}, {"x", -1},    {"", -1}, {"Mixed Case+", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TTypeAhead::find(list, QString::fromUtf8(c.text)), c.match);
    }
}

TEST(TypeAhead, EmptyListTakesKeysButMatchesNothing)
{
    const TFontList empty;
    run(empty, {
                   {Key::Char, u'a', 0, true, "a", -1},
                   {Key::Backspace, 0, 10, true, "", -1},
                   {Key::Char, u'b', 20, true, "b", -1},
                   {Key::Escape, 0, 30, true, "", -1},
               });
}
