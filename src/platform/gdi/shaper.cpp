// SPDX-License-Identifier: MIT
#include "platform/gdi/shaper.h"

#include "platform/gdi/bidi.h"
#include "platform/gdi/codepoint.h"
#include "platform/gdi/freetypeface.h"
#include "platform/gdi/sfnttables.h"
#include "platform/gdi/shapingfeatures.h"

#include <algorithm>
#include <fribidi.h>
#include <hb-ot.h>
#include <hb.h>

namespace kv {

namespace {

// One buffer for every shaping: the GUI thread shapes one run at a time.
hb_buffer_t *sharedBuffer()
{
    // Created on the first call and kept for the life of the process. A caller has to clear it
    // before filling it, because it still holds the glyphs of the run shaped before.
    static hb_buffer_t *buffer = hb_buffer_create();
    return buffer;
}

// HarfBuzz asks for each table once and keeps it; a table the file no
// longer holds in full is an empty one.
hb_blob_t *referenceTable(hb_face_t *, hb_tag_t tag, void *user)
{
    return static_cast<TSfntTables *>(user)->reference(tag);
}

// A script whose characters join the run of their neighbours.
bool isNeutralScript(hb_script_t script)
{
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// A list of features as HarfBuzz takes it, made once per list.
const std::vector<hb_feature_t> &hbFeatures(quint32 number)
{
    // Entry n - 1 belongs to list number n and stays empty until that list is first asked for.
    // Growing the outer vector can move the entries, so a returned reference is for use at once,
    // not for keeping across a call with another number.
    static std::vector<std::vector<hb_feature_t>> made;
    static const std::vector<hb_feature_t> none;
    if (number == 0 || number > kMaxFeatureSets)
        return none;
    if (made.size() < number)
        made.resize(number);
    std::vector<hb_feature_t> &features = made[number - 1];
    const std::vector<TFeatureSetting> &settings = FeatureSet(number);
    // A numbered list has at least one setting, so the sizes differ just until the list has been
    // converted. A number not given yet leaves both sides empty and is tried again on a later
    // call. Comparing sizes is enough because a list does not change once it has its number.
    if (features.size() != settings.size()) {
        features.clear();
        for (const TFeatureSetting &f : settings)
            features.push_back({hb_tag_t(f.tag), f.value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    }
    return features;
}

} // namespace

// The order of steps matters for cleanup: the shaper owns the face and font from the moment they
// are made, so the early return of null releases both through the destructor. The tables are
// passed as plain user data with no destroy callback, so they stay the caller's and are read on
// demand through referenceTable.
std::unique_ptr<TShaper> TShaper::open(TSfntTables &tables, int namedInstance, bool onlySymbolMap,
                                       const TVariations &variations)
{
    std::unique_ptr<TShaper> shaper(new TShaper);
    shaper->m_face = hb_face_create_for_tables(referenceTable, &tables, nullptr);
    shaper->m_font = hb_font_create(shaper->m_face);
    // HarfBuzz counts named instances from 0 while 0 here means none, so instance 3 is passed on
    // as index 2.
    if (namedInstance > 0)
        hb_font_set_var_named_instance(shaper->m_font, unsigned(namedInstance - 1));
    if (!variations.empty()) {
        std::vector<hb_variation_t> settings;
        settings.reserve(variations.size());
        for (const TVariation &v : variations)
            settings.push_back({hb_tag_t(v.tag), v.value});
        hb_font_set_variations(shaper->m_font, settings.data(), unsigned(settings.size()));
    }
    const unsigned upem = hb_face_get_upem(shaper->m_face);
    // HarfBuzz returns an empty face object rather than null for unusable data, so the glyph count
    // is what tells whether there is anything to shape with.
    if (hb_face_get_glyph_count(shaper->m_face) == 0 || upem == 0)
        return nullptr;
    shaper->m_unitsPerEm = upem;
    shaper->m_onlySymbolMap = onlySymbolMap;
    // With the scale equal to the units per em, positions come back as whole design units. At 2048
    // units per em, an advance of 1024 is half an em at whatever size is drawn later.
    hb_font_set_scale(shaper->m_font, int(upem), int(upem));
    return shaper;
}

TShaper::~TShaper()
{
    // The font holds its own reference to the face, so both references taken in open have to be
    // dropped.
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
}

std::vector<TVariationAxis> TShaper::axes() const
{
    std::vector<TVariationAxis> out;
    const unsigned count = hb_ot_var_get_axis_count(m_face);
    if (count == 0)
        return out;
    std::vector<hb_ot_var_axis_info_t> infos(count);
    // An in and out value: the room in infos on the way in, the number of axes written on the way
    // out. The loop below goes by the latter.
    unsigned got = count;
    hb_ot_var_get_axis_infos(m_face, 0, &got, infos.data());
    // Where the font stands: a named instance's coordinates, else the defaults.
    unsigned placed = 0;
    const float *coordinates = hb_font_get_var_coords_design(m_font, &placed);
    out.reserve(got);
    for (unsigned i = 0; i < got; ++i) {
        // HarfBuzz may give no coordinates, or fewer than there are axes, when no instance has
        // been set; the axis default fills the gap.
        const float value = coordinates && i < placed ? coordinates[i] : infos[i].default_value;
        out.push_back(
            {quint32(infos[i].tag), infos[i].min_value, infos[i].default_value, infos[i].max_value, value});
    }
    return out;
}

quint32 TShaper::glyphForChar(char32_t c) const
{
    hb_codepoint_t glyph = 0;
    // Going through symbolChar keeps this lookup in step with shapeRun, which maps its text the
    // same way. A failed lookup gives 0, the missing glyph.
    return hb_font_get_nominal_glyph(m_font, symbolChar(c), &glyph) ? glyph : 0;
}

// The code to look up for a character. The character itself wins where the map has it; the 0xF000
// code is used only if it leads to a glyph, so otherwise the character comes back unchanged. For
// example "A" (0x41) becomes 0xF041, and the euro sign, byte 0x80 in code page 1252, becomes
// 0xF080.
char32_t TShaper::symbolChar(char32_t c) const
{
    if (!m_onlySymbolMap)
        return c;
    hb_codepoint_t glyph = 0;
    const int byte = Cp1252Byte(c);
    if (byte < 0 || hb_font_get_nominal_glyph(m_font, c, &glyph))
        return c;
    return hb_font_get_nominal_glyph(m_font, hb_codepoint_t(0xF000 + byte), &glyph) ? char32_t(0xF000 + byte)
                                                                                    : c;
}

std::vector<char32_t> TShaper::mappedCharacters() const
{
    std::vector<char32_t> out;
    hb_set_t *set = hb_set_create();
    hb_face_collect_unicodes(m_face, set);
    // HB_SET_VALUE_INVALID as the starting point makes hb_set_next begin at the smallest member,
    // so the characters come out in ascending order.
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(set, &c);)
        out.push_back(char32_t(c));
    hb_set_destroy(set);
    return out;
}

std::vector<std::pair<char32_t, char32_t>> TShaper::mappedRanges() const
{
    std::vector<std::pair<char32_t, char32_t>> out;
    hb_set_t *set = hb_set_create();
    hb_face_collect_unicodes(m_face, set);
    hb_codepoint_t first = HB_SET_VALUE_INVALID;
    hb_codepoint_t last = HB_SET_VALUE_INVALID;
    // Each step continues after the previous last value, so the ranges are ascending and do not
    // overlap. Both ends are inclusive: a map of A, B, C and E gives (A, C) and (E, E).
    while (hb_set_next_range(set, &first, &last))
        out.emplace_back(char32_t(first), char32_t(last));
    hb_set_destroy(set);
    return out;
}

std::vector<quint32> TShaper::layoutFeatures() const
{
    std::vector<quint32> tags;
    for (const hb_tag_t table : {HB_OT_TAG_GSUB, HB_OT_TAG_GPOS}) {
        hb_tag_t chunk[64];
        unsigned start = 0;
        // Called without an array, HarfBuzz writes nothing and returns just the total, which
        // bounds the loop below.
        const unsigned total = hb_ot_layout_table_get_feature_tags(m_face, table, 0, nullptr, nullptr);
        while (start < total) {
            // Reset on each pass because HarfBuzz overwrites it with the number of tags written. A
            // table of 150 tags is read as 64, 64 and 22.
            unsigned count = 64;
            hb_ot_layout_table_get_feature_tags(m_face, table, start, &count, chunk);
            // Without this a call that yields nothing would leave start where it is and the loop
            // would not end.
            if (count == 0)
                break;
            tags.insert(tags.end(), chunk, chunk + count);
            start += count;
        }
    }
    // The same tag may stand under several scripts and in both tables. Sorting brings equal tags
    // together, which std::unique needs to drop the repeats.
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    return tags;
}

// Appends to glyphs without clearing it and moves x on, so the runs of a line can be shaped one
// after another into the same vector, provided they are passed in visual order.
void TShaper::shapeRun(const QString &line, const TBidiRun &bidi, std::vector<TShapedGlyph> &glyphs,
                       double &x, quint32 featureSet) const
{
    // Split the run into pieces of one script each (characters common to
    // all scripts join their neighbours), each shaped in the run's
    // direction; a right-to-left run lays its pieces out from the right.
    struct Piece
    {
        // UTF-16 indices into the whole line, the end exclusive; clusters are counted the same
        // way.
        int start;
        int end;
        hb_script_t script;
    };
    std::vector<Piece> pieces;
    hb_unicode_funcs_t *unicode = hb_unicode_funcs_get_default();
    const auto *utf16 = reinterpret_cast<const uint16_t *>(line.utf16());
    const int length = int(line.size());
    for (int i = bidi.start; i < bidi.end;) {
        int next = i;
        // Moves next past the character read, by two units for a surrogate pair, and is bounded by
        // the run's end rather than the line's.
        const char32_t c = CodePointAt(utf16, bidi.end, next);
        const hb_script_t script = hb_unicode_script(unicode, c);
        if (pieces.empty()) {
            pieces.push_back({i, next, script});
        } else if (isNeutralScript(script) || pieces.back().script == script) {
            // A neutral character goes to the piece before it. In "αβ, abc" the comma and space
            // extend the Greek piece to 0..4, and the Latin piece is 4..7.
            pieces.back().end = next;
        } else if (isNeutralScript(pieces.back().script)) {
            // Only neutral characters so far, so the piece takes the script of the first character
            // that has one: "(a" is one Latin piece, not two.
            pieces.back().script = script;
            pieces.back().end = next;
        } else {
            pieces.push_back({i, next, script});
        }
        i = next;
    }
    // HarfBuzz returns the glyphs of a right-to-left piece already in visual order, from the left.
    // Only the order of the pieces is left to turn round, so that the last one in the text is laid
    // out first.
    if (bidi.rightToLeft)
        std::reverse(pieces.begin(), pieces.end());

    // A symbol face shapes the codes its map has for the characters; every
    // code stays one UTF-16 unit, so clusters still index the line.
    QString symbols;
    // The pieces were found on the original text, since the 0xF000 codes lie in the private use
    // area and have no script of their own.
    if (m_onlySymbolMap) {
        symbols = line;
        for (int i = bidi.start; i < bidi.end; ++i) {
            // Half of a surrogate pair is not a character to look up, so pairs are left as they
            // are.
            if (!QChar::isSurrogate(symbols.at(i).unicode()))
                symbols[i] = QChar(char16_t(symbolChar(symbols.at(i).unicode())));
        }
        // Taken after the replacements, because writing to the string detaches it from line and
        // moves its data. The symbols string is declared outside the block so that the pointer
        // holds through the shaping below.
        utf16 = reinterpret_cast<const uint16_t *>(symbols.utf16());
    }
    const std::vector<hb_feature_t> &features = hbFeatures(featureSet);
    hb_buffer_t *buffer = sharedBuffer();
    for (const Piece &piece : pieces) {
        hb_buffer_clear_contents(buffer);
        // The whole line is handed over with the piece marked out in it, so HarfBuzz sees the text
        // on either side as context, which Arabic joining needs, and numbers clusters from the
        // start of the line.
        hb_buffer_add_utf16(buffer, utf16, length, unsigned(piece.start), piece.end - piece.start);
        // Clearing the buffer also resets direction, script and language, so they are set again
        // for each piece.
        hb_buffer_set_direction(buffer, bidi.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, piece.script);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(m_font, buffer, features.data(), unsigned(features.size()));
        unsigned count = 0;
        const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            TShapedGlyph g;
            g.glyph = infos[i].codepoint;
            g.cluster = int(infos[i].cluster);
            // The offset shifts this glyph alone. The pen moves by the advance, so a combining
            // mark placed by its offset does not disturb the glyphs after it.
            g.x = x + positions[i].x_offset;
            g.y = positions[i].y_offset;
            g.advance = positions[i].x_advance;
            x += positions[i].x_advance;
            glyphs.push_back(g);
        }
    }
}

void ShapeRunByCharacter(TFreeTypeFace &face, const QString &line, const TBidiRun &bidi,
                         std::vector<TShapedGlyph> &glyphs, double &x)
{
    const auto *utf16 = line.utf16();
    // Glyphs of earlier runs lie before this index and must be neither reversed nor placed again.
    const size_t first = glyphs.size();
    for (int i = bidi.start; i < bidi.end;) {
        int next = i;
        char32_t c = CodePointAt(utf16, bidi.end, next);
        // HarfBuzz mirrors brackets itself in right-to-left text; here it has to be done by hand,
        // before the glyph is looked up.
        FriBidiChar mirrored = 0;
        if (bidi.rightToLeft && fribidi_get_mirror_char(FriBidiChar(c), &mirrored))
            c = char32_t(mirrored);
        TShapedGlyph g;
        g.glyph = face.glyphForChar(c);
        // The index in the text, taken before any reversal, so a glyph still points at its own
        // character afterwards.
        g.cluster = i;
        g.advance = face.advance(g.glyph);
        glyphs.push_back(g);
        i = next;
    }
    if (bidi.rightToLeft)
        std::reverse(glyphs.begin() + qptrdiff(first), glyphs.end());
    // Pen positions are given out only once the glyphs are in visual order; set in the first loop,
    // they would be reversed along with the glyphs.
    for (size_t i = first; i < glyphs.size(); ++i) {
        glyphs[i].x = x;
        x += glyphs[i].advance;
    }
}

} // namespace kv
