// SPDX-License-Identifier: MIT
#include "app/language.h"
#include "app/mainform.h"
#include "catalogue/languagenames.h"
#include "info/infoadds.h"
#include "platform/system/helpdocument.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/events.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/scratchdir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

using namespace kv;

namespace {

// The finished translations of the tree's English .ts file, by source text.
QMap<QString, QString> englishTexts()
{
    QMap<QString, QString> texts;
    QFile file(QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) +
               QStringLiteral("/translations/kvfont16_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            // A carriage return is a <byte> element of its own; no text of
            // the main window has one.
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (!unfinished && !translation.isEmpty())
                texts.insert(source, translation);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

// Every text a user sees or hears of a window, widget by widget in the
// order they were made: titles, captions, hints, accessible names.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts;
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        texts << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
    }
    return texts;
}

// A line that is the same in every language: no lower-case letter (numbers,
// "...", the weight and logical-font constants) or the product's name.
bool languageNeutral(const QString &line)
{
    static const QRegularExpression lower(QStringLiteral("\\p{Ll}"));
    return !line.contains(lower) || line == QLatin1String("Kolvex Font-Viewer");
}

class Translation : public InScratchDirectory
{
protected:
    void TearDown() override
    {
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        SetHelpLanguage(QString());
        InScratchDirectory::TearDown();
    }
};

} // namespace

TEST_F(Translation, OnlyAnEnglishInterfaceLanguageChoosesEnglish)
{
    const struct
    {
        QStringList languages;
        const char *expected;
    } cases[] = {
        {{QStringLiteral("en-US")}, "en"},
        {{QStringLiteral("en")}, "en"},
        {{QStringLiteral("en_GB"), QStringLiteral("de")}, "en"},
        {{QStringLiteral("C")}, ""},
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, ""},
        {{QStringLiteral("fr-FR"), QStringLiteral("en")}, ""},
        {{QStringLiteral("eng")}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChooseInterfaceLanguage(c.languages), QString::fromLatin1(c.expected))
            << c.languages.join(QLatin1Char(',')).toStdString();
}

TEST_F(Translation, EveryVisibleTextOfTheMainWindowHasItsEnglishTranslation)
{
    const QMap<QString, QString> english = englishTexts();
    ASSERT_FALSE(english.isEmpty());

    auto german = std::make_unique<TMainForm>();
    german->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(german.get()));
    german->MoreBtn->click(); // the "..." panel's lists too
    const QStringList de = visibleTexts(german.get());
    const QString germanSample = german->SampleMemo->Text();
    german->close();
    german.reset();
    QFile::remove(QStringLiteral("test_app_translation.ini"));

    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    auto translated = std::make_unique<TMainForm>();
    translated->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(translated.get()));
    translated->MoreBtn->click();
    const QStringList en = visibleTexts(translated.get());
    ASSERT_EQ(de.size(), en.size());

    int checked = 0;
    for (qsizetype i = 0; i < de.size(); ++i) {
        const QStringList deLines = de[i].split(QLatin1Char('\n'));
        const QStringList enLines = en[i].split(QLatin1Char('\n'));
        ASSERT_EQ(deLines.size(), enLines.size()) << de[i].toStdString();
        for (qsizetype k = 0; k < deLines.size(); ++k) {
            // A count that follows a text ("... : 3") is no part of it.
            static const QRegularExpression count(QStringLiteral("\\d+$"));
            QString d = deLines[k];
            QString e = enLines[k];
            d.remove(count);
            e.remove(count);
            if (d.isEmpty() || languageNeutral(d))
                continue;
            ++checked;
            // A field is named by its label's caption without the colon.
            QString expected = english.value(d);
            const QStringList captions{d + QStringLiteral(" :"), d + QStringLiteral(":")};
            for (const QString &caption : captions)
                if (expected.isEmpty() && english.contains(caption))
                    expected = CaptionToAccessibleName(english.value(caption));
            EXPECT_FALSE(expected.isEmpty()) << "no English translation of \"" << d.toStdString() << "\"";
            EXPECT_EQ(e, expected) << "for \"" << d.toStdString() << "\"";
        }
    }
    EXPECT_GT(checked, 40);
    EXPECT_EQ(translated->MainGrid->OnGetCellText(1, 0), QStringLiteral("Font"));
    // The default sample text is content, not interface: it stays as it is.
    EXPECT_EQ(translated->SampleMemo->Text(), germanSample);
    EXPECT_EQ(HelpDocumentCandidates(QStringLiteral("kolvfont.hlp")).value(0),
              QStringLiteral("kolvfont.en.html"));
}

TEST_F(Translation, TheSettingsFileIsTheSameInBothLanguages)
{
    auto saved = [](bool english) {
        if (english)
            InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->SizeEdit->SetValue(17);
        form->close();
        const QString name = form->settingsFileName();
        form.reset();
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        file.close();
        QFile::remove(name);
        return bytes;
    };
    const QByteArray german = saved(false);
    const QByteArray english = saved(true);
    ASSERT_TRUE(german.contains("SizeEdit_Value=17"));
    EXPECT_EQ(english, german);
}

TEST_F(Translation, QtsOwnDialogsSpeakTheProgramsLanguage)
{
    // Qt's own texts are English; its German translation comes with Debian's
    // Qt translations package.
    InstallTranslations(*QCoreApplication::instance(), QString());
    const QString german = QCoreApplication::translate("QPrintDialog", "Print");
    EXPECT_NE(german, QStringLiteral("Print"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    EXPECT_EQ(QCoreApplication::translate("kv::TMainForm", "Drucken"), QStringLiteral("Print"));
}

TEST_F(Translation, TheAuthorsNotesAreMadeInTheProgramsLanguage)
{
    const TInfoAdds german;
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    const TInfoAdds english;
    ASSERT_EQ(english.size(), german.size());
    for (qsizetype i = 0; i < german.size(); ++i) {
        EXPECT_NE(english[i], german[i]) << "note " << i + 1 << " has no English translation";
        // Line breaks inside a note stay where the German has them.
        EXPECT_EQ(english[i].count(QLatin1Char('\r')), german[i].count(QLatin1Char('\r'))) << i + 1;
    }
}

TEST_F(Translation, EveryLanguageNameHasItsEnglishTranslation)
{
    const QMap<QString, QString> english = englishTexts();
    const QStringList tags = NamedLanguageTags();
    QStringList german;
    for (const QString &tag : tags)
        german << LanguageName(tag);
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    ASSERT_EQ(LanguageName(QStringLiteral("ru")), QStringLiteral("Russian"));
    EXPECT_EQ(LanguageName(QStringLiteral("el")), QStringLiteral("Greek"));
    for (qsizetype i = 0; i < tags.size(); ++i) {
        const QString expected = english.value(german[i]);
        EXPECT_FALSE(expected.isEmpty()) << "no English name of " << tags[i].toStdString();
        EXPECT_EQ(LanguageName(tags[i]), expected) << tags[i].toStdString();
    }
}
