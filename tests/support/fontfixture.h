// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A private fontconfig catalogue for one test: exactly the font files added
// to it. apply() makes it fontconfig's current configuration; the destructor
// puts the previous one back.
class FontFixture final
{
public:
    FontFixture();
    ~FontFixture();
    FontFixture(const FontFixture &) = delete;
    FontFixture &operator=(const FontFixture &) = delete;

    // A file from the default test catalogue, by file name ("DejaVuSans.ttf").
    void addTestFont(const QString &fileName);
    // Any font file, by full path.
    void addFile(const QString &path);
    // A 13-pixel BDF bitmap font of this family, written into the catalogue.
    void addBdf(const QString &family, const QString &weight = QStringLiteral("Medium"),
                const QString &slant = QStringLiteral("R"));
    // count TrueType families "Kolvex Synth 00001" and so on (in a scattered
    // order of numbers), each a renamed copy of tests/fixtures/fonts/
    // kolvex-synth.ttf, written into the catalogue; returns their names.
    QStringList addSynthFamilies(int count);
    // Writes a fontconfig file naming the catalogue's folder, a cache folder
    // of its own and, when includeTestCatalogue, the default test catalogue
    // with its aliases; returns its path. For code that reads its
    // configuration from FONTCONFIG_FILE as the program does.
    QString writeConfigFile(bool includeTestCatalogue);
    // Rules of the configuration besides the font folder (fontconfig XML
    // elements, such as <match target="font">), before apply().
    void addConfig(const QByteArray &xml);
    // Builds the catalogue and makes it current.
    void apply();

    QString directory() const;

    // The full path of a file of the default test catalogue.
    static QString testFontPath(const QString &fileName);
    // The full path of a file under tests/fixtures ("fonts/kolvex-runes.ttf").
    static QString fixturePath(const QString &relative);
    // Text of a small BDF font.
    static QByteArray bdfText(const QString &family, const QString &weight, const QString &slant);

private:
    QTemporaryDir m_dir;
    int m_serial = 0;
    QByteArray m_rules;
    void *m_previous = nullptr;
    void *m_config = nullptr;
};
