// SPDX-License-Identifier: MIT
#include "info/aboutbox.h"

#include "info/infoadds.h"
#include "info/infosettings.h"
#include "info/system.h"
#include "info/timestamp.h"
#include "info/versionreader.h"
#include "platform/gdi/contrast.h"
#include "platform/vcl/application.h"
#include "platform/vcl/events.h"
#include "platform/vcl/form.h"
#include "platform/vcl/gauge.h"
#include "platform/vcl/keypreview.h"
#include "platform/vcl/label.h"
#include "platform/vcl/notebook.h"
#include "platform/vcl/onscreen.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/scroller.h"
#include "platform/vcl/shell.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

// Resources cannot be initialised from inside a namespace.
static void initIconResource()
{
    // The resource lives in a static library; this keeps it linked in.
    Q_INIT_RESOURCE(kvfont16);
}

namespace kv {

namespace {

// Windows icons are 32 x 32 pixels; the dialog blows that picture up.
constexpr int kIconSize = 32;
// Longest address handed to the desktop (the old 255-byte buffer with its zero).
constexpr int kMaxShellText = 254;

// AboutTimerTimer compares the active page's name with this string, and buildComponents names the
// page with it. Keeping one shared copy stops the two from drifting apart, which would leave the
// figures frozen.
const QString &systemPageName()
{
    static const QString name = QStringLiteral("System");
    return name;
}

// Sizes are in pixels, not points, because the dialog is laid out at fixed pixel positions. A
// point size would grow with the screen's DPI setting and overrun the label rectangles.
QFont pixelFont(const QString &family, int pixels, bool bold = false, bool italic = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The program's hand cursor: the cursor resource "HAND" when the program
// carries one, else the platform's pointing hand.
// Made once and freed with the application: the platform keeps every cursor
// made from a new picture for the rest of the run.
QCursor *g_handCursor = nullptr;

// The caller gets a copy, which shares its data with the kept cursor. The application object must
// already exist, since pixmaps and cursors need it.
QCursor handCursor()
{
    if (!g_handCursor) {
        const QString resource = QStringLiteral(":/cursors/HAND.png");
        // The pair 5, 0 is the hot spot: the click point lies 5 pixels from the left on the top
        // edge of the picture.
        g_handCursor = QFile::exists(resource) ? new QCursor(QPixmap(resource), 5, 0)
                                               : new QCursor(Qt::PointingHandCursor);
        // The cleanup runs while the application object is being destroyed. It takes a plain
        // function pointer, so the lambda cannot capture anything and the cursor has to be a
        // global. Setting the pointer back to null lets a later application object make a new
        // cursor.
        qAddPostRoutine([] {
            delete g_handCursor;
            g_handCursor = nullptr;
        });
    }
    return *g_handCursor;
}

// The fallback picture comes from the linked-in resource, so initIconResource must have run before
// this is called. The constructor does that first.
QIcon applicationIcon()
{
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull())
        return icon;
    return QIcon(QStringLiteral(":/icons/kvfont16.svg"));
}

// An empty caption is not set at all. Callers that want a special font pass an empty one and set
// the text themselves after the font.
TLabel *makeLabel(QWidget *parent, int x, int y, int w, int h, const QString &caption, bool autoSize = true)
{
    auto *label = new TLabel(parent);
    label->setGeometry(x, y, w, h);
    label->AutoSize = autoSize;
    if (!caption.isEmpty())
        label->SetCaption(caption);
    return label;
}

TGauge *makeGauge(QWidget *parent, int x, int y, int w, int h, const QFont &font)
{
    auto *gauge = new TGauge(parent);
    gauge->setGeometry(x, y, w, h);
    gauge->setFont(font);
    gauge->SetBackColor(Qt::white);
    gauge->SetProgress(0);
    return gauge;
}

// The hook lives in a function-local static, so it is constructed on first use and is empty until
// SetAboutBoxShowHook fills it. An empty hook means the dialog is shown modally.
AboutBoxShowHook &showHookSlot()
{
    static AboutBoxShowHook hook;
    return hook;
}

} // namespace

QString FreeMemText(qint64 bytes)
{
    // QString::number never uses the locale: the point is always ".".
    return QString::number(double(bytes) / 1024.0 / 1024.0, 'f', 2) + QStringLiteral(" Mb");
}

// The bounds are strict and tested from the top down, so each test only has to look at its lower
// limit: 76 is dark green, 75 bright green, 50 yellow-green, 25 yellow, and 10 or less red.
QColor GaugeBarColor(int progress)
{
    if (progress > 75)
        return QColor(0, 128, 0);
    if (progress > 50)
        return QColor(0, 255, 0);
    if (progress > 25)
        return QColor(127, 255, 0);
    if (progress > 10)
        return QColor(255, 255, 0);
    return QColor(255, 0, 0);
}

QString LinkHint(const QString &linkText)
{
    static const QString prefix = QStringLiteral("http://");
    if (linkText.left(7).toLower() == prefix)
        return linkText;
    return prefix + linkText;
}

// The cut comes before the encoding, so it counts characters of the text and not the bytes or
// percent signs made from them. Of a 260-character text the last six are lost, and the finished
// URL can still be longer than 254 when blanks turn into "%20".
QUrl ShellAddress(const QString &text)
{
    // Tolerant parsing keeps the text as it is; only what no address may hold
    // (blanks, bytes beyond ASCII) is percent-encoded.
    return QUrl::fromEncoded(text.left(kMaxShellText).toUtf8(), QUrl::TolerantMode);
}

// Built from the same host constant that AddNoteLabel searches for in a note, so the text that
// makes a note clickable and the address it opens stay in step.
QString NotesSiteAddress()
{
    return QStringLiteral("http://") + QLatin1String(KV_NOTES_HOST) + QLatin1Char('/');
}

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner)
{
    initIconResource();
    // The order matters: FormCreate writes into labels and reads the size of the icon image, so
    // the controls must exist by then. The key handlers also use the scroller and the time stamp.
    buildComponents();
    // The form sees keys before its controls.
    new TKeyPreview(
        this, [] { return true; }, [this](quint16 &key, TShiftState) { FormKeyDown(key); },
        [this](QChar &key) { FormKeyPress(key); });
    FormCreate();
}

TAboutBox::~TAboutBox()
{
    qApp->removeEventFilter(this);
}

void TAboutBox::buildComponents()
{
    setWindowTitle(tr("Infos"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(339, 274);
    setFont(pixelFont(QStringLiteral("Arial"), 13));

    Panel = new TPanel(this);
    Panel->setGeometry(8, 8, 321, 225);
    // Lowered outer and raised inner bevel: an etched frame.
    Panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel->setLineWidth(1);
    Panel->setMidLineWidth(0);
    // The texts take the palette's colour (black on a light desktop, as
    // designed). The OK button keeps the application's palette: the style
    // keeps the button's picture in the pixmap cache under the palette's key,
    // and a palette derived afresh for every opening left one more picture
    // there each time (about 8 KiB an opening).

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(136, 240, 77, 27);
    OKButton->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    OKButton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    ProductName = makeLabel(Panel, 152, 8, 161, 65, QString(), false);
    ProductName->WordWrap = true;
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->setFont(pixelFont(QStringLiteral("Times New Roman"), 27, true, true));

    Version = makeLabel(Panel, 160, 80, 44, 16, QStringLiteral("Version"));

    Copyright = makeLabel(Panel, 160, 112, 152, 33, QString(), false);
    Copyright->WordWrap = true;
    Copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Copyright->setFont(pixelFont(QStringLiteral("Arial"), 11));

    TimeStamp = new TTimeStamp(Panel);
    TimeStamp->setGeometry(192, 98, 91, 12);
    TimeStamp->setFont(pixelFont(QStringLiteral("Arial"), 9));
    TimeStamp->setAutoFillBackground(false);
    TimeStamp->setAttribute(Qt::WA_TranslucentBackground);
    TimeStamp->hide();

    Label7 = makeLabel(Panel, 8, 176, 37, 16, QStringLiteral("URL : "));
    LinkLabel = makeLabel(Panel, 48, 176, 105, 16, QString());
    QFont linkFont = font();
    linkFont.setUnderline(true);
    LinkLabel->setFont(linkFont);
    // Blue links; on a dark face a lighter blue that reads.
    const QColor linkColour = ReadableOn(Qt::blue, Panel->palette().color(QPalette::Window), TextContrast);
    LinkLabel->SetFontColor(linkColour);
    LinkLabel->SetCaption(QLatin1String(KV_WEBSITE));
    LinkLabel->OnClick = [this](QObject *sender) { LinkLabelClick(sender); };

    Label8 = makeLabel(Panel, 8, 200, 36, 16, QStringLiteral("Mail : "));
    MailLabel = makeLabel(Panel, 48, 200, 101, 16, QString());
    MailLabel->setFont(linkFont);
    MailLabel->SetFontColor(linkColour);
    MailLabel->OnClick = [this](QObject *) { MailLabelClick(); };

    Scroller = new TScroller(Panel);
    Scroller->setGeometry(64, 152, 23, 13);
    Scroller->SetMin(0);
    Scroller->SetMax(1);
    Scroller->SetPosition(0);
    Scroller->SetChange(1);
    Scroller->OnClick = [this](QObject *) { ScrollerClick(); };

    Notebook = new TNotebook(Panel);
    Notebook->setGeometry(8, 8, 137, 137);
    Notebook->SetPages({QStringLiteral("Icon"), systemPageName()});
    QWidget *iconPage = Notebook->Page(0);
    QWidget *systemPage = Notebook->Page(1);

    ProgramIcon = new QLabel(iconPage);
    ProgramIcon->setGeometry(0, 0, 137, 137);
    ProgramIcon->setScaledContents(true);

    const QFont small = pixelFont(QStringLiteral("Arial"), 11);
    auto systemLabel = [&](int x, int y, int w, int h, const QString &caption) {
        TLabel *label = makeLabel(systemPage, x, y, w, h, QString());
        label->setFont(small);
        label->SetCaption(caption);
        return label;
    };
    Label1 = systemLabel(6, 3, 122, 16, tr("Systeminformationen"));
    Label6 = systemLabel(7, 24, 34, 14, tr("Gefüllt:"));
    LoadMemGauge = makeGauge(systemPage, 48, 26, 81, 12, small);
    LoadMemGauge->SetForeColor(Qt::blue);
    FreeLabel = systemLabel(9, 40, 24, 14, tr("Frei: "));
    FreeMemLabel = systemLabel(47, 40, 18, 14, QStringLiteral("234"));
    MhzLbLabel = systemLabel(10, 56, 23, 14, QStringLiteral("Mhz:"));
    MhzLabel = systemLabel(51, 56, 6, 14, QStringLiteral("0"));
    SysGauge = makeGauge(systemPage, 8, 82, 81, 12, small);
    SystemLabel = systemLabel(93, 80, 36, 14, QStringLiteral("System"));
    UserGauge = makeGauge(systemPage, 8, 98, 81, 12, small);
    UserLabel = systemLabel(93, 96, 23, 14, QStringLiteral("User"));
    GDIGauge = makeGauge(systemPage, 8, 114, 81, 12, small);
    GDILabel = systemLabel(93, 112, 17, 14, QStringLiteral("GDI"));

    // The page selected when the form was laid out; FormShow turns to the icon.
    Notebook->SetPageIndex(1);

    // What a screen reader says: the live figures keep their names and
    // change their values, the gauges are named by their labels, the page
    // arrows and the links are reached by Tab.
    const std::pair<TGauge *, TLabel *> gauges[] = {
        {LoadMemGauge, Label6}, {SysGauge, SystemLabel}, {UserGauge, UserLabel}, {GDIGauge, GDILabel}};
    for (const auto &[gauge, caption] : gauges)
        gauge->setAccessibleName(CaptionToAccessibleName(caption->Caption()));
    FreeMemLabel->SetAccessibleFigure(CaptionToAccessibleName(FreeLabel->Caption()));
    MhzLabel->SetAccessibleFigure(CaptionToAccessibleName(MhzLbLabel->Caption()));
    ProgramIcon->setAccessibleName(tr("Programmsymbol"));
    Scroller->setAccessibleName(tr("Seite"));
    Scroller->setAccessibleDescription(tr("Vorige und nächste Seite (Bild auf, Bild ab)"));
    LinkLabel->SetKeyboardLink(true);
    MailLabel->SetKeyboardLink(true);

    SystemCheck = new TSystem(this);
    SystemCheck->SetHide(false);

    AboutTimer = new QTimer(this);
    AboutTimer->setInterval(100);
    connect(AboutTimer, &QTimer::timeout, this, [this] { InvokeHandler([this] { AboutTimerTimer(); }); });
    AboutTimer->start();

    OKButton->setFocus();

    // In the middle of its owner's screen, clear of the panels.
    const QRect area = AvailableScreenArea(this);
    if (!area.isEmpty())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

void TAboutBox::FormCreate()
{
    ProductName->SetCaption(ApplicationTitle());

    {
        // A: the icon on the form's colour, B: A stretched over the image.
        const QIcon icon = applicationIcon();
        // Drawing the icon at 32 x 32 first is what produces the enlarged look. Painting a
        // scalable icon straight into the 137 x 137 image would render it in full detail instead.
        QPixmap a(kIconSize, kIconSize);
        a.fill(palette().color(QPalette::Window));
        {
            // The inner block ends the painter before the pixmap is used again. A pixmap should
            // not be drawn from or handed on while a painter is still active on it.
            QPainter painter(&a);
            icon.paint(&painter, QRect(0, 0, kIconSize, kIconSize));
        }
        QPixmap b(ProgramIcon->size());
        b.fill(palette().color(QPalette::Window));
        {
            QPainter painter(&b);
            painter.drawPixmap(ProgramIcon->rect(), a);
        }
        ProgramIcon->setPixmap(b);
    }

    // The number is appended to the caption already there ("Version"), so FormCreate must run once
    // per dialog; a second call would append the number again.
    Version->SetCaption(Version->Caption() + QLatin1Char(' ') + OwnProductVersion() + QStringLiteral(" (1)") +
                        QStringLiteral(" 16-Bit"));

    LinkLabel->setCursor(handCursor());
    MailLabel->setCursor(handCursor());

    Copyright->SetCaption(OwnVersionString(QString(), QStringLiteral("LegalCopyright")));
}

void TAboutBox::FormShow()
{
    // The page count is read here and not in the constructor because ShowAboutBox adds the notes
    // in between. With the 2 built-in pages and 27 notes there are 29 pages, so the maximum is 28.
    // Pages added after the dialog is shown would not be counted.
    Scroller->SetMax(Notebook->PageCount() - 1);
    if (Notebook->PageCount() == 1)
        Scroller->hide();
    else
        Notebook->SetPageIndex(0);
    // The hint doubles as the address that LinkLabelClick opens, so it must be set before the user
    // can click.
    LinkLabel->SetHint(LinkHint(LinkLabel->Caption()));
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the page the user had turned to.
    if (!event->spontaneous())
        InvokeHandler([this] { FormShow(); });
    QDialog::showEvent(event);
}

void TAboutBox::FormKeyDown(quint16 &key)
{
    if (key == VK_NEXT)
        Scroller->SetPosition(Scroller->Position() + 1);
    else if (key == VK_PRIOR)
        Scroller->SetPosition(Scroller->Position() - 1);
}

void TAboutBox::FormKeyPress(QChar &key)
{
    if (key == QLatin1Char('I') || key == QLatin1Char('i'))
        TimeStamp->setVisible(!TimeStamp->isVisible());
}

void TAboutBox::AboutTimerTimer()
{
    // With another page in front the tick ends here, which spares several reads of system files
    // ten times a second for figures nobody sees.
    if (Notebook->ActivePage() != systemPageName())
        return;
    // 64-bit: the sum of two byte counts passes 4 GiB on today's machines.
    const qint64 freeBytes = SystemCheck->AvailPageFile() + SystemCheck->AvailPhysMemory();
    FreeMemLabel->SetCaption(FreeMemText(freeBytes));
    LoadMemGauge->SetProgress(SystemCheck->MemoryLoad());
    ShowResource(SysGauge, SystemCheck->FreeSystemRes(), SystemLabel);
    ShowResource(GDIGauge, SystemCheck->FreeGDIRes(), GDILabel);
    ShowResource(UserGauge, SystemCheck->FreeUserRes(), UserLabel);

    // This number follows the system's locale, unlike the memory figure with its fixed point. A
    // negative value blanks the text, and the "Mhz:" caption is shown only for values above zero.
    const double mhz = SystemCheck->Mhz();
    if (mhz < 0)
        MhzLabel->SetCaption(QString());
    else
        MhzLabel->SetCaption(QLocale::system().toString(mhz, 'f', 2));
    MhzLbLabel->setVisible(mhz > 0);
}

void TAboutBox::ShowResource(TGauge *gauge, int value, TLabel *label)
{
    gauge->SetProgress(value);
    if (value < 0) {
        // An unknown figure gives the gauge its parent's window colour, so that it blends into the
        // page. The next known value undoes both this and the grey label.
        gauge->SetBackColor(gauge->parentWidget()->palette().color(QPalette::Window));
        label->SetFontColor(QColor(128, 128, 128));
        return;
    }
    label->SetFontColor(FreeLabel->FontColor());
    gauge->SetBackColor(Qt::white);
    // The colour is chosen from the progress the gauge reports back, so it matches the bar on
    // display and not the raw argument.
    gauge->SetForeColor(GaugeBarColor(gauge->Progress()));
}

void TAboutBox::ScrollerClick()
{
    Notebook->SetPageIndex(Scroller->Position());
}

void TAboutBox::LinkLabelClick(QObject *sender)
{
    // The site link and the clickable notes share this handler, so it finds its address through
    // the sender. A sender that is no TLabel is ignored.
    auto *label = qobject_cast<TLabel *>(sender);
    if (!label)
        return;
    ShellOpen(ShellAddress(label->Hint()));
}

void TAboutBox::MailLabelClick()
{
    // The blanks in the subject may stay, as ShellAddress encodes them. Its length limit applies
    // to the whole text, so a very long title would lose the end of the subject.
    const QString address = QStringLiteral("mailto:") + MailLabel->Caption() + QStringLiteral("?subject=") +
                            ApplicationTitle() + QStringLiteral(": Version ") + OwnProductVersion();
    ShellOpen(ShellAddress(address));
}

QWidget *TAboutBox::AddNotePage()
{
    // The page count serves as a name that is still free: with "Icon" and "System" present the
    // first note page is "2", the next "3". The new page is then looked up under that name.
    const QString name = QString::number(Notebook->PageCount());
    Notebook->AddPage(name);
    return Notebook->FindPage(name);
}

TLabel *TAboutBox::AddNoteLabel(const QString &text)
{
    QWidget *page = AddNotePage();
    auto *label = new TLabel(page ? page : Notebook);
    label->AutoSize = false;
    label->WordWrap = true;
    SetControlAlign(label, TAlign::alClient);
    label->SetCaption(text);
    if (text.contains(QLatin1String(KV_NOTES_HOST))) {
        label->SetHint(NotesSiteAddress());
        label->OnClick = [this](QObject *sender) { LinkLabelClick(sender); };
        label->SetKeyboardLink(true);
        label->setCursor(handCursor());
    }
    return label;
}

void AddNotes(const QStringList &lines, TAboutBox &box)
{
    for (const QString &line : lines)
        box.AddNoteLabel(line);
}

void ShowAboutBox(QWidget *owner)
{
    // The pointer frees the dialog on each way out, including an exception. Deleting it also
    // removes it from its owner's children, so the owner does not delete it again.
    const auto box = std::make_unique<TAboutBox>(owner);
    // Without a notes list the dialog simply keeps its two built-in pages. The notes must go in
    // before the dialog is shown, as FormShow sets the scroller's range from the page count.
    if (const TInfoAdds *notes = InfoAddsList())
        AddNotes(*notes, *box);
    // MailLabelClick takes the recipient from this caption, so a dialog created without
    // ShowAboutBox has no mail address until its creator sets one.
    box->MailLabel->SetCaption(QLatin1String(KV_SUPPORT_MAIL));
    if (const AboutBoxShowHook &hook = showHookSlot())
        hook(*box);
    else
        box->exec();
}

AboutBoxShowHook SetAboutBoxShowHook(AboutBoxShowHook hook)
{
    // The old hook is handed back so that a test can restore it afterwards. Passing an empty hook
    // brings back the modal display.
    return std::exchange(showHookSlot(), std::move(hook));
}

} // namespace kv
