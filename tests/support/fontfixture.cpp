// SPDX-License-Identifier: MIT
#include "fontfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

// Builds a fontconfig catalogue in a temporary folder and swaps it in for the current one. The add
// functions write font files into the "fonts" subfolder, addConfig collects XML rules, and apply()
// turns both into a configuration, keeping a reference to the one it replaces. The destructor puts
// that one back before the temporary folder is removed. writeConfigFile is a separate way out: it
// describes the same folder in a file and leaves the current configuration alone.
FontFixture::FontFixture()
{
    EXPECT_TRUE(m_dir.isValid());
    QDir(m_dir.path()).mkpath(QStringLiteral("fonts"));
}

// Restores only after an apply() that ran to its end, since m_config is set last there. Fixtures
// whose lives overlap must end in the reverse order of their apply() calls, or an older catalogue
// comes back too early.
FontFixture::~FontFixture()
{
    if (m_config) {
        auto *previous = static_cast<FcConfig *>(m_previous);
        FcConfigSetCurrent(previous);
        FcConfigDestroy(previous); // drop the reference taken in apply()
    }
}

QString FontFixture::directory() const
{
    return m_dir.path() + QStringLiteral("/fonts");
}

QString FontFixture::testFontPath(const QString &fileName)
{
    return QStringLiteral(KV_TEST_FONT_DIR "/") + fileName;
}

QString FontFixture::fixturePath(const QString &relative)
{
    return QStringLiteral(KV_TEST_FIXTURE_DIR "/") + relative;
}

void FontFixture::addTestFont(const QString &fileName)
{
    addFile(testFontPath(fileName));
}

void FontFixture::addFile(const QString &path)
{
    // The serial number keeps files of the same name from different folders apart, as in
    // "0-DejaVuSans.ttf" and "1-DejaVuSans.ttf". QFile::copy does not overwrite, so a clash would
    // fail.
    const QString target = directory() + QLatin1Char('/') + QString::number(m_serial++) + QLatin1Char('-') +
                           QFileInfo(path).fileName();
    EXPECT_TRUE(QFile::copy(path, target)) << path.toStdString();
}

QByteArray FontFixture::bdfText(const QString &family, const QString &weight, const QString &slant)
{
    QByteArray out;
    const QByteArray fam = family.toUtf8();
    const QByteArray w = weight.toUtf8();
    const QByteArray s = slant.toUtf8();
    out += "STARTFONT 2.1\n";
    out += "FONT -Kolvex-" + fam + '-' + w + '-' + s + "-Normal--13-120-75-75-C-80-ISO10646-1\n";
    // The 10 must match the number of property lines that follow, from FOUNDRY to
    // CHARSET_ENCODING. The box of 13 rows starting at -3 agrees with ascent 10 and descent 3.
    out += "SIZE 12 75 75\nFONTBOUNDINGBOX 8 13 0 -3\nSTARTPROPERTIES 10\nFOUNDRY \"Kolvex\"\n";
    out += "FAMILY_NAME \"" + fam + "\"\nWEIGHT_NAME \"" + w + "\"\nSLANT \"" + s + "\"\n";
    out += "PIXEL_SIZE 13\nPOINT_SIZE 120\nFONT_ASCENT 10\nFONT_DESCENT 3\n";
    out += "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n";
    // One glyph for each code from 32 to 126, as the loop below writes them.
    out += "CHARS 95\n";
    for (int c = 32; c < 127; ++c) {
        out += "STARTCHAR U+" + QByteArray::number(c, 16).rightJustified(4, '0').toUpper() + '\n';
        out += "ENCODING " + QByteArray::number(c) + "\nSWIDTH 615 0\nDWIDTH 8 0\nBBX 8 13 0 -3\nBITMAP\n";
        for (int row = 0; row < 13; ++row) {
            // One byte holds a row of eight pixels. The glyph is a frame, with 0x7E for its top
            // and bottom and 0x42 for its sides, and row 5 mixes in the low six bits of the code:
            // 'A' (0x41) gives 0x01 | 0x42 = 0x43. Glyphs are not unique: '@' and 'B' both give
            // 0x42. The space stays blank.
            int bits = 0;
            if (c != 32) {
                if (row == 1 || row == 9)
                    bits = 0x7E;
                else if (row >= 2 && row <= 8)
                    bits = row == 5 ? ((c & 0x3F) | 0x42) : 0x42;
            }
            out += QByteArray::number(bits, 16).rightJustified(2, '0').toUpper() + '\n';
        }
        out += "ENDCHAR\n";
    }
    out += "ENDFONT\n";
    return out;
}

void FontFixture::addBdf(const QString &family, const QString &weight, const QString &slant)
{
    QFile file(directory() + QLatin1Char('/') + QString::number(m_serial++) + QStringLiteral(".bdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bdfText(family, weight, slant));
}

QStringList FontFixture::addSynthFamilies(int count)
{
    QStringList names;
    QFile templateFile(QStringLiteral(KV_TEST_FIXTURE_DIR "/fonts/kolvex-synth.ttf"));
    if (!templateFile.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no kolvex-synth.ttf";
        return names;
    }
    const QByteArray font = templateFile.readAll();
    // The name table's records spell the placeholder number in UTF-16BE;
    // the digits are replaced in place, so no offset moves. fontconfig and
    // FreeType do not check table checksums.
    const auto be = [&](qsizetype at, int bytes) {
        // Font files store numbers with the high byte first, whatever the machine's own order.
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(font.at(at + i));
        return v;
    };
    const int tableCount = int(be(4, 2));
    qsizetype nameOffset = -1;
    qsizetype nameLength = 0;
    for (int i = 0; i < tableCount; ++i) {
        // The table directory starts after a 12-byte header and takes 16 bytes per table.
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (font.mid(entry, 4) == "name") {
            nameOffset = be(entry + 8, 4);
            nameLength = be(entry + 12, 4);
        }
    }
    // An octal escape ends after three digits, so "\0009" is a zero byte and then '9'. The length
    // is given because the zero bytes would otherwise end the string at once.
    const QByteArray placeholder = QByteArray("\0009\0009\0009\0009\0009", 10);
    std::vector<qsizetype> spots;
    // Matches past the end of the name table are left alone, as they could be glyph data.
    for (qsizetype at = font.indexOf(placeholder, nameOffset); at >= 0 && at < nameOffset + nameLength;
         at = font.indexOf(placeholder, at + 1))
        spots.push_back(at);
    if (nameOffset < 0 || spots.empty()) {
        ADD_FAILURE() << "kolvex-synth.ttf has no placeholder name";
        return names;
    }
    for (int i = 0; i < count; ++i) {
        // The numbers run 1, 7920, 15839 and so on, and repeat only after 100000 fonts. The 64-bit
        // product keeps a large count from overflowing before the remainder is taken.
        const int number = int((qint64(i) * 7919 + 1) % 100000); // 7919 is prime to 10^5
        const QByteArray digits = QByteArray::number(number).rightJustified(5, '0');
        QByteArray copy = font;
        // Overwrites the low byte of each two-byte character, at offsets 1, 3, 5, 7 and 9 from the
        // match.
        for (qsizetype spot : spots)
            for (int d = 0; d < 5; ++d)
                copy[spot + 2 * d + 1] = digits[d];
        QFile out(directory() + QStringLiteral("/synth-") + QString::fromLatin1(digits) +
                  QStringLiteral(".ttf"));
        if (!out.open(QIODevice::WriteOnly) || out.write(copy) != copy.size()) {
            ADD_FAILURE() << "cannot write " << out.fileName().toStdString();
            return names;
        }
        names << QStringLiteral("Kolvex Synth ") + QString::fromLatin1(digits);
    }
    return names;
}

// Rules given to addConfig are not written here. The file lies in the temporary folder, so the
// path is good only as long as the fixture lives.
QString FontFixture::writeConfigFile(bool includeTestCatalogue)
{
    const QString path = m_dir.path() + QStringLiteral("/fonts.conf");
    QByteArray conf = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig><dir>" +
                      directory().toUtf8() + "</dir><cachedir>" + m_dir.path().toUtf8() + "/cache</cachedir>";
    if (includeTestCatalogue)
        conf += "<include>" + QByteArray(KV_TEST_FONT_DIR) + "/../fonts.conf</include>";
    conf += "</fontconfig>\n";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(conf);
    return path;
}

void FontFixture::addConfig(const QByteArray &xml)
{
    m_rules += xml;
}

void FontFixture::apply()
{
    // A second run would overwrite m_previous and lose the reference to the original
    // configuration.
    ASSERT_EQ(m_config, nullptr) << "apply() once per fixture";
    // fontconfig stamps a new configuration with time(), which can still
    // show the previous second when the folder was written a moment ago;
    // its whole-second check would then find the folder newer than the
    // configuration, and the first refill would load the default catalogue
    // in place of this one. Folders changed after apply() are still seen.
    const timespec past[2] = {{std::time(nullptr) - 2, 0}, {std::time(nullptr) - 2, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(directory()).constData(), past, 0), 0);
    const QByteArray conf =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig><dir>" +
        directory().toUtf8() + "</dir><cachedir>" + m_dir.path().toUtf8() + "/cache</cachedir>" + m_rules +
        "</fontconfig>\n";
    FcConfig *config = FcConfigCreate();
    ASSERT_TRUE(
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(conf.constData()), FcTrue));
    ASSERT_TRUE(FcConfigBuildFonts(config));
    // Passing null takes a reference to the current configuration, so this has to come before the
    // new one is set.
    FcConfig *previous = FcConfigReference(nullptr);
    ASSERT_TRUE(FcConfigSetCurrent(config));
    FcConfigDestroy(config); // the current configuration holds its own reference
    // Set after the last check, so a failed apply() leaves the destructor nothing to undo.
    m_previous = previous;
    m_config = config;
}
