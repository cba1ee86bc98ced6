// SPDX-License-Identifier: MIT
// kv_versiongen: turns the version description (resources/version.txt) into
// a version block (VS_VERSIONINFO, 32-bit form) and a C++ source that puts
// it into the ".kvversion" section.
//   kv_versiongen <description> <output.cpp> [<output.bin>]
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

[[noreturn]] void fail(const std::string &message)
{
    throw std::runtime_error(message);
}

std::string trim(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Code page 1252's characters 0x80..0x9F; 0 where the code page has none.
const char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool inCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char32_t h : kCp1252High)
        if (h != 0 && h == c)
            return true;
    return false;
}

// UTF-8 text to UTF-16 code units, each character checked against code page 1252.
std::u16string toUtf16(const std::string &text, int line)
{
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<uint8_t>(text[i]);
        char32_t c = 0;
        size_t n = 0;
        if (b < 0x80) {
            c = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            n = 3;
        } else {
            fail("line " + std::to_string(line) + ": character outside code page 1252");
        }
        if (i + n > text.size())
            fail("line " + std::to_string(line) + ": broken UTF-8");
        for (size_t k = 1; k < n; ++k) {
            const auto cont = static_cast<uint8_t>(text[i + k]);
            if ((cont & 0xC0) != 0x80)
                fail("line " + std::to_string(line) + ": broken UTF-8");
            c = (c << 6) | (cont & 0x3F);
        }
        if (!inCp1252(c) || c == 0)
            fail("line " + std::to_string(line) + ": character outside code page 1252");
        out.push_back(static_cast<char16_t>(c));
        i += n;
    }
    return out;
}

uint32_t number(const std::string &text, int line)
{
    try {
        size_t used = 0;
        const unsigned long v = std::stoul(text, &used, 0);
        if (used != text.size() || v > 0xFFFFFFFFul)
            fail("");
        return static_cast<uint32_t>(v);
    } catch (...) {
        fail("line " + std::to_string(line) + ": not a number: " + text);
    }
}

std::vector<uint32_t> numbers(const std::string &text, int line)
{
    std::istringstream in(text);
    std::vector<uint32_t> out;
    std::string word;
    while (in >> word)
        out.push_back(number(word, line));
    return out;
}

// "a.b.c.d" as the two word pairs.
std::pair<uint32_t, uint32_t> version(const std::string &text, int line)
{
    std::vector<uint32_t> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, '.'))
        parts.push_back(number(part, line));
    if (parts.size() != 4)
        fail("line " + std::to_string(line) + ": version needs four numbers");
    for (uint32_t p : parts)
        if (p > 0xFFFF)
            fail("line " + std::to_string(line) + ": version number above 65535");
    return {(parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3]};
}

void put16(Bytes &b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes &b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void pad4(Bytes &b)
{
    while (b.size() % 4)
        b.push_back(0);
}

// One node: header, key, value, children (each starting on a 4-byte boundary).
// valueLength counts bytes for binary values and UTF-16 units for text.
Bytes node(const std::u16string &key, uint16_t type, uint16_t valueLength, const Bytes &value,
           const std::vector<Bytes> &children)
{
    Bytes b(6, 0);
    for (char16_t c : key)
        put16(b, c);
    put16(b, 0);
    pad4(b);
    b.insert(b.end(), value.begin(), value.end());
    for (const Bytes &child : children) {
        pad4(b);
        b.insert(b.end(), child.begin(), child.end());
    }
    if (b.size() > 0xFFFF)
        fail("version block too large");
    b[0] = static_cast<uint8_t>(b.size());
    b[1] = static_cast<uint8_t>(b.size() >> 8);
    b[2] = static_cast<uint8_t>(valueLength);
    b[3] = static_cast<uint8_t>(valueLength >> 8);
    b[4] = static_cast<uint8_t>(type);
    b[5] = 0;
    return b;
}

struct Description
{
    std::map<std::string, std::string> fixed;
    std::string table;
    std::vector<std::pair<std::u16string, std::u16string>> strings;
    std::vector<uint32_t> translation;
};

Description parse(std::istream &in)
{
    Description d;
    std::string section;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const std::string text = trim(raw);
        if (text.empty() || text[0] == '#')
            continue;
        if (text.front() == '[') {
            if (text.back() != ']')
                fail("line " + std::to_string(line) + ": broken section");
            section = trim(text.substr(1, text.size() - 2));
            if (section.rfind("StringFileInfo ", 0) == 0) {
                d.table = trim(section.substr(15));
                section = "StringFileInfo";
            }
            continue;
        }
        const auto eq = text.find('=');
        if (eq == std::string::npos)
            fail("line " + std::to_string(line) + ": expected key = value");
        const std::string key = trim(text.substr(0, eq));
        const std::string value = trim(text.substr(eq + 1));
        if (section == "Fixed")
            d.fixed[key] = value;
        else if (section == "StringFileInfo")
            d.strings.emplace_back(toUtf16(key, line), toUtf16(value, line));
        else if (section == "VarFileInfo" && key == "Translation")
            d.translation = numbers(value, line);
        else
            fail("line " + std::to_string(line) + ": unknown entry " + key);
    }
    if (d.table.size() != 8 || d.translation.size() % 2 || d.translation.empty())
        fail("description needs a string table and a translation");
    return d;
}

Bytes build(const Description &d)
{
    auto fixed = [&](const std::string &key) -> std::string {
        const auto it = d.fixed.find(key);
        if (it == d.fixed.end())
            fail("missing fixed entry " + key);
        return it->second;
    };
    const auto fileVersion = version(fixed("FileVersion"), 0);
    const auto productVersion = version(fixed("ProductVersion"), 0);
    const auto date = numbers(fixed("FileDate"), 0);
    if (date.size() != 2)
        fail("FileDate needs two numbers");
    Bytes fixedInfo;
    put32(fixedInfo, 0xFEEF04BD);
    put32(fixedInfo, 0x00010000);
    put32(fixedInfo, fileVersion.first);
    put32(fixedInfo, fileVersion.second);
    put32(fixedInfo, productVersion.first);
    put32(fixedInfo, productVersion.second);
    put32(fixedInfo, number(fixed("FileFlagsMask"), 0));
    put32(fixedInfo, number(fixed("FileFlags"), 0));
    put32(fixedInfo, number(fixed("FileOS"), 0));
    put32(fixedInfo, number(fixed("FileType"), 0));
    put32(fixedInfo, number(fixed("FileSubtype"), 0));
    put32(fixedInfo, date[0]);
    put32(fixedInfo, date[1]);

    std::vector<Bytes> strings;
    for (const auto &[key, value] : d.strings) {
        Bytes text;
        for (char16_t c : value)
            put16(text, c);
        if (!value.empty())
            put16(text, 0);
        // Text lengths count UTF-16 units with the terminating zero; an empty value has none.
        const auto units = static_cast<uint16_t>(value.empty() ? 0 : value.size() + 1);
        strings.push_back(node(key, 1, units, text, {}));
    }
    const std::u16string table(d.table.begin(), d.table.end());
    const Bytes stringTable = node(table, 1, 0, {}, strings);
    const Bytes stringFileInfo = node(u"StringFileInfo", 1, 0, {}, {stringTable});

    Bytes translation;
    for (uint32_t v : d.translation)
        put16(translation, v);
    const Bytes var = node(u"Translation", 0, static_cast<uint16_t>(translation.size()), translation, {});
    const Bytes varFileInfo = node(u"VarFileInfo", 1, 0, {}, {var});

    return node(u"VS_VERSION_INFO", 0, static_cast<uint16_t>(fixedInfo.size()), fixedInfo,
                {stringFileInfo, varFileInfo});
}

void writeSource(const std::string &path, const Bytes &block)
{
    std::ofstream out(path, std::ios::binary);
    out << "// Generated by kv_versiongen from resources/version.txt. Do not edit.\n"
           "// The version block lives in a section of its own, where the version\n"
           "// reader finds it in the executable file.\n"
           "extern \"C\" __attribute__((section(\".kvversion\"), used, aligned(4)))\n"
           "const unsigned char kv_version_block["
        << block.size() << "] = {";
    for (size_t i = 0; i < block.size(); ++i) {
        out << (i % 12 == 0 ? "\n    " : " ");
        char hex[8];
        std::snprintf(hex, sizeof(hex), "0x%02X,", block[i]);
        out << hex;
    }
    out << "\n};\n";
    if (!out)
        fail("cannot write " + path);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: kv_versiongen <description> <output.cpp> [<output.bin>]\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in)
            fail(std::string("cannot read ") + argv[1]);
        const Bytes block = build(parse(in));
        writeSource(argv[2], block);
        if (argc == 4) {
            std::ofstream bin(argv[3], std::ios::binary);
            bin.write(reinterpret_cast<const char *>(block.data()), std::streamsize(block.size()));
            if (!bin)
                fail(std::string("cannot write ") + argv[3]);
        }
    } catch (const std::exception &e) {
        std::cerr << "kv_versiongen: " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
