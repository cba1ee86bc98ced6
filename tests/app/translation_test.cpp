// SPDX-License-Identifier: MIT
#include "app/familydetailsdialog.h"
#include "app/language.h"
#include "app/mainform.h"
#include "app/samplesettings.h"
#include "catalogue/languagenames.h"
#include "info/infoadds.h"
#include "platform/system/helpdocument.h"
#include "platform/vcl/application.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/events.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "support/scratchdir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace kv;

namespace {

// The finished translations of the tree's English .ts file, by source text;
// of one context only where one is given (a word such as "Griechisch" is a
// language in one context and a block of characters in another).
QMap<QString, QString> englishTexts(const QString &context = QString())
{
    QMap<QString, QString> texts;
    QFile file(QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) +
               QStringLiteral("/translations/kvfont16_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    QString currentContext;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            currentContext = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == QLatin1String("source")) {
            // A carriage return is a <byte> element of its own; no text of
            // the main window has one.
            source = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (!unfinished && !translation.isEmpty() && (context.isEmpty() || context == currentContext))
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
    // findChildren returns descendants only, so the window itself is put in front.
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Empty strings are appended as well. Two windows with the same widgets thus give lists of
        // equal length in which index i is the same property of the same widget; skipping empties
        // would shift the pairs.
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
    // \p{Ll} is a lower-case letter of any script, umlauts included: "A 12" has none and is
    // neutral, "für" is not.
    static const QRegularExpression lower(QStringLiteral("\\p{Ll}"));
    return !line.contains(lower) || line == QLatin1String("Kolvex Font-Viewer");
}

// A string literal of the sources, as the compiler joins and reads it.
struct SourceLiteral
{
    QString file;
    int line = 0;
    QString text;
    // The call the literal is an argument of ("tr", "translate", ...) and
    // which argument it is, from 0; empty outside any call.
    QString call;
    int argument = 0;
};

// The string literals of a C++ source, comments left out; adjacent literals
// (one argument written over several lines) come as one.
std::vector<SourceLiteral> sourceLiterals(const QString &file, const QString &code)
{
    struct Frame
    {
        QChar open;
        QString call;
        int argument = 0;
    };
    std::vector<Frame> frames;
    std::vector<SourceLiteral> literals;
    QString identifier; // the identifier just before, "" once something else came
    bool joinNext = false;
    int line = 1;
    const qsizetype n = code.size();
    auto unescape = [&](qsizetype &i) -> QString {
        // i at the opening quote; ends after the closing one.
        QString out;
        for (++i; i < n && code[i] != u'"'; ++i) {
            QChar c = code[i];
            if (c == u'\n')
                ++line;
            if (c != u'\\' || i + 1 >= n) {
                out += c;
                continue;
            }
            const QChar e = code[++i];
            switch (e.unicode()) {
            case 'n':
                out += QChar(10);
                break;
            case 'r':
                out += QChar(13);
                break;
            case 't':
                out += QChar(9);
                break;
            case '0':
                out += QChar(0);
                break;
            case 'x': {
                qsizetype j = i + 1;
                while (j < n && j < i + 3 &&
                       QString(QStringLiteral("0123456789abcdefABCDEF")).contains(code[j]))
                    ++j;
                out += QChar(code.mid(i + 1, j - i - 1).toUShort(nullptr, 16));
                i = j - 1;
                break;
            }
            case 'u':
                out += QChar(code.mid(i + 1, 4).toUShort(nullptr, 16));
                i += 4;
                break;
            default:
                out += e;
            }
        }
        ++i;
        return out;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = code[i];
        if (c == u'\n') {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (code.mid(i, 2) == QLatin1String("//")) {
            while (i < n && code[i] != u'\n')
                ++i;
            continue;
        }
        if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(code.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
            continue;
        }
        if (c == u'\'') {
            // A character literal: '"' must not open a string.
            for (++i; i < n && code[i] != u'\''; ++i)
                if (code[i] == u'\\')
                    ++i;
            ++i;
            identifier.clear();
            joinNext = false;
            continue;
        }
        if (c == u'"') {
            // An encoding prefix (u8, u, U, L, with R a raw string) is an
            // identifier before the quote.
            static const QStringList rawPrefixes{QStringLiteral("R"), QStringLiteral("u8R"),
                                                 QStringLiteral("uR"), QStringLiteral("UR"),
                                                 QStringLiteral("LR")};
            const bool raw = rawPrefixes.contains(identifier);
            const int at = line;
            QString text;
            if (raw) {
                const qsizetype paren = code.indexOf(u'(', i);
                const QString close = u')' + code.mid(i + 1, paren - i - 1) + u'"';
                const qsizetype end = code.indexOf(close, paren);
                text = code.mid(paren + 1, end - paren - 1);
                line += int(text.count(QLatin1Char('\n')));
                i = end + close.size();
            } else {
                text = unescape(i);
            }
            if (joinNext && !literals.empty()) {
                literals.back().text += text;
            } else {
                SourceLiteral literal{file, at, text, {}, 0};
                for (auto f = frames.rbegin(); f != frames.rend(); ++f) {
                    if (f->open == u'(') {
                        literal.call = f->call;
                        literal.argument = f->argument;
                    }
                    break;
                }
                literals.push_back(literal);
            }
            joinNext = true;
            identifier.clear();
            continue;
        }
        joinNext = false;
        if (c.isLetterOrNumber() || c == u'_') {
            qsizetype j = i;
            while (j < n && (code[j].isLetterOrNumber() || code[j] == u'_'))
                ++j;
            identifier = code.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[') {
            frames.push_back(Frame{c, c == u'(' ? identifier : QString(), 0});
        } else if ((c == u')' || c == u'}' || c == u']') && !frames.empty()) {
            frames.pop_back();
        } else if (c == u',' && !frames.empty()) {
            ++frames.back().argument;
        }
        if (c != u':')
            identifier.clear();
        ++i;
    }
    return literals;
}

// Whether a literal is the text a translation call translates.
bool isTranslatedText(const SourceLiteral &literal)
{
    static const QStringList first{QStringLiteral("tr"), QStringLiteral("QT_TR_NOOP"),
                                   QStringLiteral("QT_TR_N_NOOP")};
    static const QStringList second{QStringLiteral("translate"), QStringLiteral("QT_TRANSLATE_NOOP"),
                                    QStringLiteral("QT_TRANSLATE_NOOP3"),
                                    QStringLiteral("QT_TRANSLATE_N_NOOP")};
    return (first.contains(literal.call) && literal.argument == 0) ||
           (second.contains(literal.call) && literal.argument == 1);
}

// The context or the comment of a translation call: no text of its own.
bool isTranslationAside(const SourceLiteral &literal)
{
    return (literal.call == QLatin1String("tr") && literal.argument > 0) ||
           (literal.call.startsWith(QLatin1String("QT_TR")) && literal.argument > 0) ||
           ((literal.call == QLatin1String("translate") ||
             literal.call.startsWith(QLatin1String("QT_TRANSLATE"))) &&
            literal.argument != 1);
}

// A text in German: a letter only German has, or one of its common short
// words, which no English text, name or key of ours uses.
bool looksGerman(const QString &text)
{
    static const QRegularExpression umlaut(QStringLiteral("[äöüÄÖÜß]"));
    static const QRegularExpression word(
        QStringLiteral("\\b(der|die|das|dem|den|des|ein|eine|einer|eines|einem|einen|ist|sind|wird|werden|"
                       "wurde|kann|nicht|kein|keine|keinen|und|oder|mit|von|für|auf|aus|bei|zum|zur|"
                       "über|bitte|Bitte|Datei|Dateien|Ordner|Seite|Kopie|Schrift|Schriften|Fehler|"
                       "Drucker|existiert|bereits|Hilfe|Abbrechen|Schließen)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // A key, a tag or a name ("und-zmth", "SampleMemo_Lines") is no text.
    static const QRegularExpression key(QStringLiteral("^[A-Za-z0-9]+([-_.][A-Za-z0-9]+)+$"));
    return text.contains(umlaut) || (text.contains(word) && !text.contains(key));
}

// The source texts of the tree's English .ts file that have a finished
// translation; a carriage return (a <byte> element there) kept as such.
QSet<QString> translatedSources()
{
    QSet<QString> done;
    QFile file(QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) +
               QStringLiteral("/translations/kvfont16_en.ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    auto elementText = [&xml] {
        QString text;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
            else if (token == QXmlStreamReader::EndElement && xml.name() != QLatin1String("byte"))
                break;
        }
        return text;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = elementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool open = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            if (!open && !elementText().isEmpty())
                done.insert(source);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return done;
}

// Translators are installed on the one application object all tests share, so each test has to
// hand it back without any, or the next would start in English.
class Translation : public InScratchDirectory
{
protected:
    void TearDown() override
    {
        // findChildren hands back a list of its own, so deleting children while walking it is
        // fine. It finds only translators that have the application as parent.
        for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // The help language is a setting of its own, apart from the translators, and is cleared as
        // well.
        SetHelpLanguage(QString());
        InScratchDirectory::TearDown();
    }
};

} // namespace

TEST_F(Translation, OnlyAnEnglishInterfaceLanguageChoosesEnglish)
{
    // The first entry alone decides: "de-DE" before "en-US" gives no English. The part before "-"
    // or "_" must be exactly "en", so "eng" doesn't count. An empty result means the built-in
    // German texts.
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
            // A count that follows a text ("... : 3") is no part of it, nor
            // is a key in brackets added to a text ("... (Strg+Umschalt+O)"),
            // which the key tests check.
            static const QRegularExpression count(QStringLiteral("\\d+$"));
            static const QRegularExpression key(QStringLiteral(" \\((Strg|Ctrl)\\+[^)]+\\)$"));
            QString d = deLines[k];
            QString e = enLines[k];
            d.remove(count);
            e.remove(count);
            if (!english.contains(d) && d.contains(key)) {
                d.remove(key);
                e.remove(key);
            }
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

// Every German text of the sources passes through the translation, and
// every text that does has its English translation: a German literal
// outside tr() and its kin is named with its file and line, and so is a
// translated text the .ts file lacks or leaves open.
TEST_F(Translation, EveryGermanTextOfTheSourcesIsTranslated)
{
    // Texts that stay German in every language, each with its reason.
    const QStringList german{
        // The sample texts are content, not interface: the default one
        // ("Dies ist ein Beispiel !") and the one a settings file without a
        // sample section stands for ("Dies ist ein Beispiel-Text!").
        TMainForm::DefaultSampleText(),
        SampleDefaultItem0(),
    };
    const QString root = QString::fromLocal8Bit(qgetenv("KV_SOURCE_DIR")) + QStringLiteral("/src");
    const QSet<QString> translated = translatedSources();
    ASSERT_FALSE(translated.isEmpty());
    int texts = 0;
    QStringList untranslated;
    QStringList open;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString name = QDir(root).relativeFilePath(file.fileName());
        for (const SourceLiteral &literal : sourceLiterals(name, QString::fromUtf8(file.readAll()))) {
            const QString where =
                QStringLiteral("%1:%2: \"%3\"").arg(literal.file).arg(literal.line).arg(literal.text);
            if (isTranslatedText(literal)) {
                ++texts;
                if (!translated.contains(literal.text))
                    open << where;
            } else if (!isTranslationAside(literal) && looksGerman(literal.text) &&
                       !german.contains(literal.text)) {
                untranslated << where;
            }
        }
    }
    EXPECT_GT(texts, 300); // the sources hold about 400
    EXPECT_TRUE(untranslated.isEmpty()) << "German texts outside tr():\n"
                                        << untranslated.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(open.isEmpty()) << "texts without an English translation in translations/kvfont16_en.ts "
                                   "(run lupdate, then translate them):\n"
                                << open.join(QLatin1Char('\n')).toStdString();
}

// The two messages that once reached the user untranslated: Ctrl+Ins on an
// empty list and a print file in a folder that does not exist.
TEST_F(Translation, TheListIndexAndTheMissingFolderMessagesSpeakEnglish)
{
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    QStringList errors;
    const ExceptionSink previous = SetExceptionSink([&](const QString &message) { errors << message; });
    {
        TMainForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (TSpeedButton *button : {form.TrueTypeBtn, form.OtherBtn})
            QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(form.fontList().Count(), 0);
        form.MainGrid->setFocus();
        QTest::keyClick(form.MainGrid, Qt::Key_Insert, Qt::ControlModifier);
        form.close();
    }
    SetExceptionSink(previous);
    EXPECT_EQ(errors, QStringList{QStringLiteral("List index out of bounds")});

    QTemporaryDir dir;
    TPrinter printer;
    printer.SetOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    TPrintDialog dialog;
    dialog.Options = TPrintDialogOption::poPrintToFile;
    QString warning;
    QTimer::singleShot(0, [&] {
        auto *shown = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        shown->findChild<QLineEdit *>(QStringLiteral("filename"))
            ->setText(dir.filePath(QStringLiteral("missing/print.pdf")));
        QTimer::singleShot(0, [&, shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->accept();
            }
            shown->reject();
        });
        shown->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_FALSE(dialog.Execute(printer));
    EXPECT_TRUE(warning.startsWith(QStringLiteral("The folder "))) << warning.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("does not exist"))) << warning.toStdString();
}

TEST_F(Translation, TheSettingsFileIsTheSameInBothLanguages)
{
    // One whole session: make the form, change a value, close, and return the bytes of the
    // settings file. Translators stay installed until TearDown, so the German run has to come
    // first.
    auto saved = [](bool english) {
        if (english)
            InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
        auto form = std::make_unique<TMainForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->SizeEdit->SetValue(17);
        form->close();
        // Asked for while the form still exists; the file is read only after the form is gone and
        // has written all it will.
        const QString name = form->settingsFileName();
        form.reset();
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        file.close();
        // The second session must not start from the first one's file.
        QFile::remove(name);
        return bytes;
    };
    const QByteArray german = saved(false);
    const QByteArray english = saved(true);
    // Two empty files would be equal too; the changed value shows that settings were really
    // written.
    ASSERT_TRUE(german.contains("SizeEdit_Value=17"));
    EXPECT_EQ(english, german);
}

TEST_F(Translation, QtsOwnDialogsSpeakTheProgramsLanguage)
{
    // Qt's own texts are English; its German translation comes with Debian's
    // Qt translations package.
    InstallTranslations(*QCoreApplication::instance(), QString());
    // translate returns the source text when no translator knows it, so anything but "Print"
    // proves that a German Qt translation was loaded.
    const QString german = QCoreApplication::translate("QPrintDialog", "Print");
    EXPECT_NE(german, QStringLiteral("Print"));
    // A German translator still installed would go on answering for Qt's texts that the English
    // set doesn't have.
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Print"));
    // The program's own texts go the other way, from German source to English.
    EXPECT_EQ(QCoreApplication::translate("kv::TMainForm", "Drucken"), QStringLiteral("Print"));
}

TEST_F(Translation, TheAuthorsNotesAreMadeInTheProgramsLanguage)
{
    // The notes are fixed when the object is made, so this one has to exist before the translators
    // are installed.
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
    const QMap<QString, QString> english = englishTexts(QStringLiteral("kv::LanguageNames"));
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

// The family's page in English: its pages, counts, Unicode's block names,
// OpenType's feature names, and numbers written the English way.
TEST_F(Translation, TheFamilyPageSpeaksEnglish)
{
    InstallTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    TFamilyDetailsDialog dialog(QStringLiteral("DejaVu Sans"));
    QStringList tabs;
    for (int i = 0; i < dialog.Pages->count(); ++i)
        tabs << dialog.Pages->tabText(i);
    EXPECT_EQ(tabs,
              (QStringList{QStringLiteral("Fac&es"), QStringLiteral("&Waterfall"),
                           QStringLiteral("&Characters"), QStringLiteral("Feat&ures"),
                           QStringLiteral("&Names and file"), QStringLiteral("&Duplicates and health")}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Font details – DejaVu Sans"));
    EXPECT_EQ(dialog.SummaryLabel->text(), QStringLiteral("4 faces · TrueType"));
    EXPECT_EQ(dialog.FaceList->topLevelItem(0)->text(0), QStringLiteral("Book – in the grid"));
    dialog.Pages->setCurrentIndex(2);
    QStringList blocks;
    for (int i = 0; i < dialog.BlockList->count(); ++i)
        blocks << dialog.BlockList->item(i)->text();
    EXPECT_TRUE(blocks.value(0).startsWith(QStringLiteral("All blocks: 5,918 characters")))
        << blocks.value(0).toStdString();
    EXPECT_EQ(blocks.value(1), QStringLiteral("Basic Latin 95 of 95"));
    EXPECT_TRUE(blocks.contains(QStringLiteral("Greek and Coptic 135 of 135")))
        << blocks.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialog.LanguagesLabel->text().contains(QStringLiteral("Greek")))
        << dialog.LanguagesLabel->text().toStdString();
    dialog.Pages->setCurrentIndex(3);
    EXPECT_EQ(dialog.FeatureList->topLevelItem(0)->text(0).toStdString(), "Substitutions (GSUB): 13");
    EXPECT_EQ(dialog.FeatureList->topLevelItem(1)->child(0)->text(0), QStringLiteral("kern – Kerning"));
    dialog.Pages->setCurrentIndex(4);
    EXPECT_EQ(dialog.UnitsLabel->text().toStdString(), "2,048");
    EXPECT_EQ(dialog.KindLabel->text().toStdString(),
              "single colour, not variable; embedding: without restriction");
    dialog.Pages->setCurrentIndex(5);
    EXPECT_EQ(dialog.CopiesLabel->text(), QStringLiteral("Every face is installed once only."));
}
