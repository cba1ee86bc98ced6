// SPDX-License-Identifier: MIT
#include "app/mainform.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/vcl/label.h"
#include "platform/vcl/speedbutton.h"
#include "support/fontfixture.h"
#include "support/scratchdir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kv;

namespace {

// fontconfig's default configuration, loaded from a file of this test as a
// user's is: a font folder and a cache folder of its own.
class Refill : public InScratchDirectory
{
protected:
    void SetUp() override
    {
        InScratchDirectory::SetUp();
        ASSERT_TRUE(m_fc.isValid());
        ASSERT_TRUE(QDir(m_fc.path()).mkpath(QStringLiteral("fonts")));
        const QString conf = m_fc.path() + QStringLiteral("/fonts.conf");
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                   "<fontconfig><dir>" +
                   fontDir().toUtf8() + "</dir><cachedir>" + m_fc.path().toUtf8() +
                   "/cache</cachedir></fontconfig>\n");
        file.close();
        m_oldConf = qgetenv("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", conf.toUtf8());
        writeBdf(QStringLiteral("Erste"));
        ASSERT_TRUE(FcInitReinitialize());
    }
    void TearDown() override
    {
        if (FontConfigurationIsSplit())
            JoinFontConfiguration();
        qputenv("FONTCONFIG_FILE", m_oldConf);
        FcInitReinitialize();
        InScratchDirectory::TearDown();
    }

    QString fontDir() const { return m_fc.path() + QStringLiteral("/fonts"); }
    QString bdfPath(const QString &family) const
    {
        return fontDir() + QLatin1Char('/') + family + QStringLiteral(".bdf");
    }
    void writeBdf(const QString &family)
    {
        QFile file(bdfPath(family));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(FontFixture::bdfText(family, QStringLiteral("Medium"), QStringLiteral("R")));
    }

    QTemporaryDir m_fc;
    QByteArray m_oldConf;
};

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
bool eventually(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QTest::qWait(10);
    return done();
}

QStringList names(const TMainForm &form)
{
    QStringList out;
    for (const auto &entry : form.fontList().entries())
        out << entry.name;
    return out;
}

} // namespace

namespace {

// A font installed while the program runs is in the list at the next
// refill, whichever refill it is; a removed one is gone.
void refillsSeeChanges(const std::function<void(const QString &)> &writeBdf,
                       const std::function<QString(const QString &)> &bdfPath)
{
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(names(form), QStringList{QStringLiteral("Erste")});

    // Installed while the program runs: in the list at the next refill,
    // whichever refill it is.
    writeBdf(QStringLiteral("Zweite"));
    QTest::mouseClick(form.TrueTypeBtn, Qt::LeftButton); // the other families stay listed
    EXPECT_EQ(names(form), (QStringList{QStringLiteral("Erste"), QStringLiteral("Zweite")}));
    EXPECT_EQ(form.CntLabel->Hint(), QStringLiteral("Alle gefundene Schriften : 2"));

    // Removed: gone at the next refill, and drawing the list goes on.
    ASSERT_TRUE(QFile::remove(bdfPath(QStringLiteral("Erste"))));
    writeBdf(QStringLiteral("Dritte"));
    QTest::mouseClick(form.DefaultBtn, Qt::LeftButton); // a button was up: the default refills
    EXPECT_EQ(names(form), (QStringList{QStringLiteral("Dritte"), QStringLiteral("Zweite")}));
    EXPECT_TRUE(form.TrueTypeBtn->Down());
    form.repaint();

    // Nothing changed: the refill lists the same.
    QTest::mouseClick(form.OtherBtn, Qt::LeftButton);
    QTest::mouseClick(form.OtherBtn, Qt::LeftButton);
    EXPECT_EQ(names(form), (QStringList{QStringLiteral("Dritte"), QStringLiteral("Zweite")}));
}

} // namespace

TEST_F(Refill, ARefillSeesFontsInstalledAndRemovedMeanwhile)
{
    refillsSeeChanges([this](const QString &f) { writeBdf(f); },
                      [this](const QString &f) { return bdfPath(f); });
}

// As the program runs: Qt on a small configuration of its own, the
// catalogue on the full one, which the refill renews.
TEST_F(Refill, ARefillSeesNewFontsWithTheInterfacesOwnConfiguration)
{
    ASSERT_TRUE(SplitFontConfigurationForInterface(TMainForm::InterfaceFamilies()));
    refillsSeeChanges([this](const QString &f) { writeBdf(f); },
                      [this](const QString &f) { return bdfPath(f); });
    EXPECT_TRUE(FontConfigurationIsSplit());
}

// A refill whose scan of the fonts waits (here on a FIFO among the font
// files, which a writer then ends): the window goes on with the list it had,
// says that it waits, and fills the list once the scan is done.
TEST_F(Refill, ARefillWhoseScanWaitsKeepsTheListAndFillsItWhenTheScanIsDone)
{
    TMainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_EQ(names(form), QStringList{QStringLiteral("Erste")});
    writeBdf(QStringLiteral("Zweite"));
    const QByteArray fifo = QFile::encodeName(fontDir() + QStringLiteral("/pipe.bdf"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    QTest::mouseClick(form.TrueTypeBtn, Qt::LeftButton);
    EXPECT_EQ(names(form), QStringList{QStringLiteral("Erste")});
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("1 …"));
    EXPECT_EQ(form.CntLabel->Hint(), QStringLiteral("Die Schriften werden neu eingelesen …"));
    EXPECT_EQ(form.cursor().shape(), Qt::BusyCursor);
    EXPECT_TRUE(FontConfigurationLoadPending());
    // Another refill meanwhile (the button back down) waits for the same scan.
    QTest::mouseClick(form.TrueTypeBtn, Qt::LeftButton);
    EXPECT_EQ(names(form), QStringList{QStringLiteral("Erste")});
    EXPECT_TRUE(FontConfigurationLoadPending());

    // A writer opens and closes the FIFO: the scan reads nothing there and ends.
    const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0) << "nobody waits on the FIFO";
    ::close(writer);
    const QStringList both{QStringLiteral("Erste"), QStringLiteral("Zweite")};
    EXPECT_TRUE(eventually([&] { return names(form) == both; }, 20000))
        << names(form).join(u',').toStdString();
    EXPECT_EQ(form.CntLabel->Caption(), QStringLiteral("2"));
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(FontConfigurationLoadPending());
}
