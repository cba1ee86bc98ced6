// SPDX-License-Identifier: MIT
// The floor of the viewer's work: FreeType and HarfBuzz alone, without Qt,
// without the viewer's font mapper, bounded memory or file checks, on the
// catalogue of fontconfig's current configuration (FONTCONFIG_FILE). felt.py
// prints these figures beside the viewer's; not a test.
//
//   bench_bare warm TEXT...    every family's face opened and the first text
//                              shaped in each (shape plans made), then each
//                              further text shaped in every face: warm_ms is
//                              the median of those passes
//   bench_bare page [ROWS]     pages of ROWS families (47 unless given) never
//                              opened: each face opened, sized to 13 pixels,
//                              the sample shaped and its glyphs rendered;
//                              page_ms is the median page
//   bench_bare names           every family name shaped in one face (the
//                              one fontconfig matches for "sans-serif"),
//                              as a name column is measured: names_ms
//
// One face a family: its first regular upright face as fontconfig lists it,
// else its first face. Output: words key=value.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <hb-ft.h>
#include <hb.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Family
{
    std::string name;
    std::string file;
    int index = 0;
    bool regular = false;
};

std::vector<Family> families()
{
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_INDEX, FC_WEIGHT, FC_SLANT, nullptr);
    // fontconfig's own configuration: this program splits none off.
    FcFontSet *set = FcFontList(FcConfigGetCurrent(), pattern, objects);
    std::map<std::string, Family> byName;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8 *family = nullptr, *file = nullptr;
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
        FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant);
        const bool regular = weight == FC_WEIGHT_REGULAR && slant == FC_SLANT_ROMAN;
        Family &entry = byName[reinterpret_cast<const char *>(family)];
        if (entry.file.empty() || (regular && !entry.regular)) {
            entry.name = reinterpret_cast<const char *>(family);
            entry.file = reinterpret_cast<const char *>(file);
            entry.index = index;
            entry.regular = regular;
        }
    }
    if (set)
        FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::vector<Family> out;
    out.reserve(byName.size());
    for (auto &[name, entry] : byName)
        out.push_back(entry);
    return out;
}

double msSince(std::chrono::steady_clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Open
{
    FT_Face face = nullptr;
    hb_font_t *font = nullptr;
};

Open openFace(FT_Library library, const Family &family, int pixels)
{
    Open open;
    if (FT_New_Face(library, family.file.c_str(), family.index, &open.face) != 0)
        return Open{};
    FT_Set_Pixel_Sizes(open.face, 0, FT_UInt(pixels));
    open.font = hb_ft_font_create_referenced(open.face);
    return open;
}

// The advance of the text shaped in the font, in its units.
long shape(hb_font_t *font, const char *text, unsigned *glyphCount = nullptr,
           std::vector<hb_codepoint_t> *glyphs = nullptr)
{
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text, -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, &count);
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    long advance = 0;
    for (unsigned i = 0; i < count; ++i) {
        advance += positions[i].x_advance;
        if (glyphs)
            glyphs->push_back(infos[i].codepoint);
    }
    if (glyphCount)
        *glyphCount = count;
    hb_buffer_destroy(buffer);
    return advance;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "bench_bare warm TEXT... | page [ROWS] | names\n");
        return 2;
    }
    const std::string mode = argv[1];
    FcInit();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    const std::vector<Family> list = families();
    std::printf("families=%zu ", list.size());
    long sink = 0;
    if (mode == "warm" && argc >= 3) {
        std::vector<Open> faces;
        faces.reserve(list.size());
        auto begin = std::chrono::steady_clock::now();
        for (const Family &family : list) {
            faces.push_back(openFace(library, family, 13));
            if (faces.back().font)
                sink += shape(faces.back().font, argv[2]);
        }
        std::printf("open_and_first_ms=%.3f ", msSince(begin));
        std::vector<double> passes;
        for (int i = 3; i < argc; ++i) {
            begin = std::chrono::steady_clock::now();
            for (const Open &open : faces)
                if (open.font)
                    sink += shape(open.font, argv[i]);
            passes.push_back(msSince(begin));
        }
        std::printf("warm_ms=%.3f warm_passes=%zu ", median(passes), passes.size());
        for (Open &open : faces) {
            if (open.font)
                hb_font_destroy(open.font);
        }
    } else if (mode == "page") {
        const size_t rows = argc > 2 ? size_t(std::max(1, std::atoi(argv[2]))) : 47;
        const char *sample = "Dies ist ein Beispiel !";
        std::vector<double> pages;
        for (size_t first = 0; first + rows <= list.size() && pages.size() < 100; first += rows) {
            const auto begin = std::chrono::steady_clock::now();
            for (size_t i = first; i < first + rows; ++i) {
                Open open = openFace(library, list[i], 13);
                if (!open.font)
                    continue;
                std::vector<hb_codepoint_t> glyphs;
                sink += shape(open.font, sample, nullptr, &glyphs);
                for (hb_codepoint_t glyph : glyphs)
                    if (FT_Load_Glyph(open.face, glyph, FT_LOAD_RENDER) == 0)
                        sink += open.face->glyph->bitmap.rows;
                hb_font_destroy(open.font);
            }
            pages.push_back(msSince(begin));
        }
        std::printf("page_ms=%.3f pages=%zu rows=%zu ", median(pages), pages.size(), rows);
    } else if (mode == "names") {
        FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif"));
        FcConfigSubstitute(FcConfigGetCurrent(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern *match = FcFontMatch(FcConfigGetCurrent(), pattern, &result);
        FcChar8 *file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            Family ui{"", reinterpret_cast<const char *>(file), index, true};
            Open open = openFace(library, ui, 13);
            std::vector<double> passes;
            for (int pass = 0; pass < 5 && open.font; ++pass) {
                const auto begin = std::chrono::steady_clock::now();
                long widest = 0;
                for (const Family &family : list)
                    widest = std::max(widest, shape(open.font, family.name.c_str()));
                sink += widest;
                passes.push_back(msSince(begin));
            }
            std::printf("names_ms=%.3f ", median(passes));
            if (open.font)
                hb_font_destroy(open.font);
        }
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    } else {
        std::fprintf(stderr, "bench_bare: unknown mode %s\n", mode.c_str());
        return 2;
    }
    std::printf("sink=%ld\n", sink % 10);
    FT_Done_FreeType(library);
    return 0;
}
