// SPDX-License-Identifier: MIT
#include "app/mainform.h"

#include "app/familydetailsdialog.h"
#include "app/featuresdialog.h"
#include "app/filterpanel.h"
#include "app/findbar.h"
#include "app/mainkeys.h"
#include "app/mainsettings.h"
#include "app/programinfo.h"
#include "app/samplesettings.h"
#include "catalogue/featurelist.h"
#include "catalogue/featurenames.h"
#include "catalogue/fontgrid.h"
#include "catalogue/samplefontsettings.h"
#include "catalogue/sampletext.h"
#include "info/aboutbox.h"
#include "platform/gdi/coverage.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/familykinds.h"
#include "platform/gdi/fontconfiguration.h"
#include "platform/gdi/fontenum.h"
#include "platform/gdi/fonthandle.h"
#include "platform/gdi/logfont.h"
#include "platform/profile/formstorage.h"
#include "platform/profile/inifile.h"
#include "platform/profile/settingsfilename.h"
#include "platform/system/modulepath.h"
#include "platform/vcl/application.h"
#include "platform/vcl/clipboard.h"
#include "platform/vcl/combobox.h"
#include "platform/vcl/helpengine.h"
#include "platform/vcl/hintwindow.h"
#include "platform/vcl/label.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/panel.h"
#include "platform/vcl/printdialog.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screen.h"
#include "platform/vcl/speedbutton.h"
#include "platform/vcl/spinedit.h"
#include "platform/vcl/widgetplacementsource.h"
#include "printing/printcommand.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFont>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaProperty>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>

// Resources cannot be initialised from inside a namespace.
static void initButtonResource()
{
    // The resource lives in a static library; this keeps it linked in.
    Q_INIT_RESOURCE(buttons);
}

namespace kv {

namespace {

// Hands the context menu events of a widget to a function.
class ContextMenuFilter final : public QObject
{
public:
    // The parent owns the filter and deletes it with itself, so whatever the handler captures has
    // to live as long as the parent.
    ContextMenuFilter(QObject *parent, std::function<void(QContextMenuEvent *)> handler)
        : QObject(parent), m_handler(std::move(handler))
    {
    }

protected:
    // Returning true for a context menu event keeps it from the watched widget; other events pass
    // on untouched.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        InvokeHandler([&] { m_handler(menuEvent); });
        menuEvent->accept();
        return true;
    }

private:
    std::function<void(QContextMenuEvent *)> m_handler;
};

// A tool tip of its own where tipAt gives one for the place (a cell of the
// grid); elsewhere the widget's own.
class CellTipFilter final : public QObject
{
public:
    CellTipFilter(QWidget *viewport, std::function<QString(const QPoint &)> tipAt)
        : QObject(viewport), m_viewport(viewport), m_tipAt(std::move(tipAt))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        QString tip;
        InvokeHandler([&] { tip = m_tipAt(help->pos()); });
        if (tip.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), tip, m_viewport);
        return true;
    }

private:
    QWidget *m_viewport;
    std::function<QString(const QPoint &)> m_tipAt;
};

// A menu item with its key beside it (Qt names the keys as the hints do, see
// InstallKeyNames). The shortcut works while the menu is open; elsewhere
// the window's key handler runs the command.
QAction *addMenuCommand(QMenu *menu, const QString &text, TMainCommand command)
{
    QAction *action = menu->addAction(text);
    if (const TMainKey *key = CommandKey(command)) {
        action->setShortcut(QKeySequence(QtKeyOf(*key)));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return action;
}

QFont designFont()
{
    QFont font(kv::InterfaceFamilies().first());
    font.setPixelSize(13);
    return font;
}

} // namespace

QString TMainForm::DefaultSampleText()
{
    return QString::fromUtf8(FindMainSetting("SampleMemo")->defaultText);
}

QStringList TMainForm::InterfaceFamilies()
{
    return kv::InterfaceFamilies();
}

// tr gives back a text unchanged when it has no translation for it, so the loop can send the
// weight names through it along with the lines marked for translation.
QString TMainForm::BoldEditHint()
{
    // Fourteen lines joined by a single carriage return, 255 characters.
    static const char *const lines[] = {
        QT_TR_NOOP("Fettschrift, mit Eingabe übernehmen:"),
        QT_TR_NOOP("von 0 bis 1000;"),
        QT_TR_NOOP("Standardwerte:"),
        "FW_DONTCARE     0",
        "FW_THIN       100",
        "FW_EXTRALIGHT 200",
        "FW_ULTRALIGHT 200",
        "FW_LIGHT      300",
        "FW_NORMAL     400",
        "FW_REGULAR    400",
        "FW_MEDIUM     500",
        "FW_SEMIBOLD   600",
        "FW_DEMIBOLD   600",
        "FW_BOLD",
    };
    QStringList out;
    // The weight names are the same in every language.
    for (const char *line : lines)
        out << tr(line);
    return out.join(QChar(13));
}

TMainForm::TMainForm(QWidget *parent) : TForm(parent)
{
    initButtonResource();
    SetCaption(ProgramTitle());
    setFont(designFont());
    KeyPreview = true;
    createControls();
    connectHandlers();
    // The window manager adds its frame; the system chooses the position.
    SetClientSize(585, 336);
    createFormStorage();
    // The storage runs before the window's own show and destroy handlers and
    // after its (absent) close-request handler.
    OnShow = [this](QObject *sender) {
        FormStorage->FormShowing();
        FormShow(sender);
    };
    OnCloseQuery = [this](QObject *, bool &canClose) { FormStorage->FormCloseRequested(canClose); };
    OnResize = [this](QObject *sender) { FormResize(sender); };
    OnDestroy = [this](QObject *sender) {
        FormStorage->FormDestroying();
        FormDestroy(sender);
    };
    FormCreate(this);
}

TMainForm::~TMainForm()
{
    // The OnDestroy handler uses FormStorage and FontList, and these members are already gone by
    // the time the base class destructor runs.
    DoDestroy();
}

void TMainForm::createControls()
{
    auto speedButton = [](QWidget *parent, int x, int y, int w, int h, const QString &hint) {
        auto *button = new TSpeedButton(parent);
        button->setGeometry(x, y, w, h);
        button->SetHint(hint);
        return button;
    };
    auto toggle = [&](QWidget *parent, int x, int y, int w, int h, const QString &hint, int group) {
        auto *button = speedButton(parent, x, y, w, h, hint);
        button->GroupIndex = group;
        button->AllowAllUp = true;
        return button;
    };
    auto label = [](QWidget *parent, int x, int y, const QString &caption) {
        auto *l = new TLabel(parent);
        l->SetCaption(caption);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto spinEdit = [](QWidget *parent, int x, int y, int w, int h) {
        auto *edit = new TSpinEdit(parent);
        edit->setGeometry(x, y, w, h);
        return edit;
    };

    TopPanel = new TPanel(this);

    SampleMemo = new TMemo(TopPanel);
    SampleMemo->setGeometry(8, 8, 145, 57);
    SampleMemo->SetText(DefaultSampleText());
    SampleMemo->SetHint(tr("Beispieltext; mit Strg - Eingabe übernehmen"));

    // Each button's hint names its key; a screen reader names the button by
    // the hint without the key, which it reads from the button's action.
    TrueTypeBtn = toggle(TopPanel, 165, 10, 31, 32, tr("True-Type-Schriften (Strg+T)"), 10);
    TrueTypeBtn->SetGlyph(QStringLiteral(":/buttons/truetype.svg"));
    TrueTypeBtn->SetAccessibleCommand(tr("True-Type-Schriften"),
                                      CommandKeyText(TMainCommand::TrueTypeFilter));
    OtherBtn = toggle(TopPanel, 195, 10, 32, 32, tr("Nicht-True-Type-Schriften (Strg+N)"), 11);
    OtherBtn->SetGlyph(QStringLiteral(":/buttons/other.svg"));
    OtherBtn->SetAccessibleCommand(tr("Nicht-True-Type-Schriften"),
                                   CommandKeyText(TMainCommand::OtherFilter));
    CursivBtn = toggle(TopPanel, 234, 10, 32, 32, tr("Kursiv (Strg+Umschalt+K)"), 2);
    CursivBtn->SetGlyph(QStringLiteral(":/buttons/italic.svg"));
    CursivBtn->SetAccessibleCommand(tr("Kursiv"), CommandKeyText(TMainCommand::Italic));
    UnderlineBtn = toggle(TopPanel, 265, 10, 31, 32, tr("Unterstrichen (Strg+Umschalt+U)"), 3);
    UnderlineBtn->SetGlyph(QStringLiteral(":/buttons/underline.svg"));
    UnderlineBtn->SetAccessibleCommand(tr("Unterstrichen"), CommandKeyText(TMainCommand::Underline));
    StrikeOutBtn = toggle(TopPanel, 295, 10, 31, 32, tr("Durchgestrichen (Strg+Umschalt+D)"), 4);
    StrikeOutBtn->SetGlyph(QStringLiteral(":/buttons/strikeout.svg"));
    StrikeOutBtn->SetAccessibleCommand(tr("Durchgestrichen"), CommandKeyText(TMainCommand::StrikeOut));

    Label3 = label(TopPanel, 336, 16, tr("Fett :"));
    BoldEdit = spinEdit(TopPanel, 369, 13, 64, 24);

    PrintBtn = speedButton(TopPanel, 458, 8, 28, 28, tr("Drucken (Strg+P)"));
    PrintBtn->SetGlyph(QStringLiteral(":/buttons/print.svg"));
    PrintBtn->SetAccessibleCommand(tr("Drucken"), CommandKeyText(TMainCommand::Print));
    HelpBtn = speedButton(TopPanel, 491, 8, 28, 28, tr("Hilfe... (F1)"));
    HelpBtn->SetGlyph(QStringLiteral(":/buttons/help.svg"));
    HelpBtn->SetAccessibleCommand(tr("Hilfe..."), CommandKeyText(TMainCommand::Help));
    InfoBtn = speedButton(TopPanel, 521, 8, 28, 28, tr("Info... (Strg+I)"));
    InfoBtn->SetGlyph(QStringLiteral(":/buttons/info.svg"));
    InfoBtn->SetAccessibleCommand(tr("Info..."), CommandKeyText(TMainCommand::Info));
    ExitBtn = speedButton(TopPanel, 551, 8, 28, 28, tr("Programm beenden (Strg+Q)"));
    ExitBtn->SetGlyph(QStringLiteral(":/buttons/exit.svg"));
    ExitBtn->SetAccessibleCommand(tr("Programm beenden"), CommandKeyText(TMainCommand::Exit));

    Label1 = label(TopPanel, 168, 56, tr("Höhe :"));
    SizeEdit = spinEdit(TopPanel, 209, 50, 56, 24);
    SizeEdit->SetHint(tr("Schrifthöhe (Strg+Plus, Strg+Minus, Strg+0)"));
    Label2 = label(TopPanel, 280, 56, tr("Winkel :"));
    AngleEdit = spinEdit(TopPanel, 329, 50, 64, 24);
    AngleEdit->SetHint(tr("Schriftwinkel in Zehntelgrad"));
    Label4 = label(TopPanel, 408, 56, tr("Orient.:"));
    Label4->SetHint(tr("Basislinien-Orientierung"));
    OrientEdit = spinEdit(TopPanel, 449, 49, 64, 24);
    OrientEdit->SetHint(tr("Baseline-Orientierung"));

    MoreBtn =
        toggle(TopPanel, 520, 49, 25, 25, tr("Zusätzliche Einstellungen zum Font (Strg+Umschalt+E)"), 100);
    MoreBtn->SetCaption(QStringLiteral("..."));
    MoreBtn->SetAccessibleCommand(tr("Zusätzliche Einstellungen zum Font"),
                                  CommandKeyText(TMainCommand::MorePanel));
    DefaultBtn =
        speedButton(TopPanel, 552, 49, 25, 25, tr("Default-Einstellungen wiederherstellen (Strg+D)"));
    DefaultBtn->SetGlyph(QStringLiteral(":/buttons/default.svg"));
    DefaultBtn->SetAccessibleCommand(tr("Default-Einstellungen wiederherstellen"),
                                     CommandKeyText(TMainCommand::Defaults));

    CntLabel = label(TopPanel, 1, 64, QStringLiteral("CntLabel"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    CntLabel->setFont(arial);
    // Its text takes the palette's colour: black on a light desktop, as
    // designed, and still readable on a dark one.

    MainGrid = new TDrawGrid(this);
    MainGrid->SetColCount(3);
    MainGrid->SetRowCount(2);
    MainGrid->SetFixedCols(1);
    MainGrid->SetFixedRows(1);
    MainGrid->SetDefaultRowHeight(20);
    MainGrid->SetColWidths(0, 19);
    MainGrid->SetColWidths(1, 141);
    MainGrid->SetColWidths(2, 256);
    MainGrid->SetGridLineWidth(1);
    MainGrid->SetScrollBars(TScrollStyle::ssBoth);
    MainGrid->SetOptions(TGridOptions{TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine,
                                      TGridOption::goVertLine, TGridOption::goHorzLine,
                                      TGridOption::goRangeSelect, TGridOption::goRowSizing,
                                      TGridOption::goColSizing, TGridOption::goThumbTracking});
    // Below the layout's two lines, the keys that Orca users and keyboard
    // users have besides.
    MainGrid->SetHint(tr("Rote Zeilennummer : Kein TrueType !") + QChar(13) + QChar(10) +
                      tr("Strg-Einfg : Kopie des Fontnamen in die Zwischenablage (auch Strg+C)") + QChar(13) +
                      QChar(10) + tr("Umschalt+F10, Menütaste : Menü der aktuellen Zeile"));
    MainGrid->SetFont(designFont());
    MainGrid->OnDrawCell = [this](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                  TGridDrawState state) { MainGridDrawCell(sender, col, row, rect, state); };

    GridMenu = new QMenu(MainGrid);
    CopyNameAction = addMenuCommand(GridMenu, tr("Namen kopieren"), TMainCommand::CopyName);
    GridMenu->addSeparator();
    MarkAction = addMenuCommand(GridMenu, tr("Markieren"), TMainCommand::Mark);
    MarkAction->setCheckable(true);
    MarkedOnlyAction = addMenuCommand(GridMenu, tr("Nur markierte"), TMainCommand::MarkedOnly);
    MarkedOnlyAction->setCheckable(true);
    ClearMarksAction = GridMenu->addAction(tr("Alle Markierungen aufheben"));
    GridMenu->addSeparator();
    SampleFilterAction = addMenuCommand(GridMenu, tr("Nur Schriften, die den Beispieltext darstellen"),
                                        TMainCommand::SampleFilter);
    SampleFilterAction->setCheckable(true);
    OwnScriptAction = GridMenu->addAction(tr("Eigene Schrift zeigen, wo der Beispieltext fehlt"));
    OwnScriptAction->setCheckable(true);
    // The settings keep it by this name.
    OwnScriptAction->setObjectName(QStringLiteral("OwnScriptAction"));
    FindAction = addMenuCommand(GridMenu, tr("Im Namen suchen…"), TMainCommand::Find);
    FilterPanelAction = addMenuCommand(GridMenu, tr("Filter…"), TMainCommand::FilterPanel);
    FilterPanelAction->setCheckable(true);
    GridMenu->addSeparator();
    DetailsAction = addMenuCommand(GridMenu, tr("Schriftdetails…"), TMainCommand::Details);
    GridMenu->addSeparator();
    FeaturesAction = addMenuCommand(GridMenu, tr("OpenType-Merkmale…"), TMainCommand::Features);
    SearchTip = new THintWindow(MainGrid);
    // A row number with the corner of missing features names them.
    MainGrid->viewport()->installEventFilter(
        new CellTipFilter(MainGrid->viewport(), [this](const QPoint &pos) {
            qint32 col = -1;
            qint32 row = -1;
            if (!MainGrid->MouseToCell(pos, col, row) || col != 0 || row < 1)
                return QString();
            QString tip = missingFeaturesText(row);
            if (!tip.isEmpty())
                tip[0] = tip[0].toUpper();
            return tip;
        }));
    MainGrid->viewport()->installEventFilter(
        new ContextMenuFilter(MainGrid, [this](QContextMenuEvent *event) {
            MainGridContextMenu(event->pos(), event->reason() == QContextMenuEvent::Mouse);
        }));

    FindBar = new TFindBar(this);
    FilterPanel = new TFilterPanel(this);
    // The menu's item is what the settings keep.
    MarkedOnlyAction->setObjectName(QStringLiteral("MarkedOnlyAction"));

    MorePanel = new TPanel(this);
    MorePanel->setGeometry(400, 80, 166, 201);
    MorePanel->hide();
    auto box = [this](int top) {
        auto *b = new TComboBox(MorePanel);
        b->setGeometry(8, top, 153, 23);
        b->SetItemHeight(15);
        return b;
    };
    CharsetBox = box(8);
    QualityBox = box(40);
    OutPrecBox = box(72);
    ClipPrecBox = box(104);
    PitchBox = box(136);
    FamilyBox = box(168);
    // Below the panel, over the grid, shown with it: the panel's own lists
    // keep their places.
    FeaturesBtn = new QPushButton(tr("OpenType-Merkmale…"), this);
    FeaturesBtn->setObjectName(QStringLiteral("FeaturesBtn"));
    FeaturesBtn->setGeometry(400, 281, 166, 25);
    FeaturesBtn->setToolTip(tr("OpenType-Merkmale der Beispiele") + QStringLiteral(" (") +
                            CommandKeyText(TMainCommand::Features) + QLatin1Char(')'));
    FeaturesBtn->setAccessibleName(tr("OpenType-Merkmale der Beispiele"));
    FeaturesBtn->hide();

    // Tab order: the spin edits, the sample, the grid, then the six boxes.
    QWidget::setTabOrder(SizeEdit, AngleEdit);
    QWidget::setTabOrder(AngleEdit, BoldEdit);
    QWidget::setTabOrder(BoldEdit, OrientEdit);
    QWidget::setTabOrder(OrientEdit, SampleMemo);
    QWidget::setTabOrder(SampleMemo, MainGrid);
    QWidget::setTabOrder(MainGrid, CharsetBox);
    QWidget::setTabOrder(CharsetBox, QualityBox);
    QWidget::setTabOrder(QualityBox, OutPrecBox);
    QWidget::setTabOrder(OutPrecBox, ClipPrecBox);
    QWidget::setTabOrder(ClipPrecBox, PitchBox);
    QWidget::setTabOrder(PitchBox, FamilyBox);
    QWidget::setTabOrder(FamilyBox, FeaturesBtn);
    MorePanel->raise();
    FeaturesBtn->raise();

    nameControls();
    fitCaptions();

    // All or the selection; a PDF file is offered beside the printers.
    PrintDialog = new TPrintDialog(this);
    PrintDialog->Options =
        TPrintDialogOption::poSelection | TPrintDialogOption::poWarning | TPrintDialogOption::poPrintToFile;
}

void TMainForm::fitCaptions()
{
    // Each caption ends before its field, and never reaches the control on
    // its left: the sample box, the height field, the strike-out button,
    // the angle field.
    const int gap = 4;
    const struct
    {
        TLabel *caption;
        QWidget *field;
        QWidget *left;
    } captions[] = {{Label1, SizeEdit, SampleMemo},
                    {Label2, AngleEdit, SizeEdit},
                    {Label3, BoldEdit, StrikeOutBtn},
                    {Label4, OrientEdit, AngleEdit}};
    for (const auto &c : captions)
        FitCaptionBeforeField(c.caption, c.field->x(), c.left->geometry().right() + 1 + gap);
}

void TMainForm::nameControls()
{
    // Each control carries its field's name, by which the settings' table
    // (mainsettings.cpp) finds it.
    const std::pair<QWidget *, const char *> fieldNames[] = {
        {TopPanel, "TopPanel"},         {SampleMemo, "SampleMemo"},
        {TrueTypeBtn, "TrueTypeBtn"},   {OtherBtn, "OtherBtn"},
        {CursivBtn, "CursivBtn"},       {UnderlineBtn, "UnderlineBtn"},
        {StrikeOutBtn, "StrikeOutBtn"}, {Label3, "Label3"},
        {BoldEdit, "BoldEdit"},         {PrintBtn, "PrintBtn"},
        {HelpBtn, "HelpBtn"},           {InfoBtn, "InfoBtn"},
        {ExitBtn, "ExitBtn"},           {Label1, "Label1"},
        {SizeEdit, "SizeEdit"},         {Label2, "Label2"},
        {AngleEdit, "AngleEdit"},       {Label4, "Label4"},
        {OrientEdit, "OrientEdit"},     {MoreBtn, "MoreBtn"},
        {DefaultBtn, "DefaultBtn"},     {CntLabel, "CntLabel"},
        {MainGrid, "MainGrid"},         {MorePanel, "MorePanel"},
        {CharsetBox, "CharsetBox"},     {QualityBox, "QualityBox"},
        {OutPrecBox, "OutPrecBox"},     {ClipPrecBox, "ClipPrecBox"},
        {PitchBox, "PitchBox"},         {FamilyBox, "FamilyBox"}};
    for (const auto &[control, name] : fieldNames)
        control->setObjectName(QString::fromLatin1(name));

    // What a screen reader says of each control: the caption of its label as
    // the name (the shortened "Orient.:" in full), its hint as the
    // description (the components set that one).
    const std::pair<TLabel *, TSpinEdit *> fields[] = {
        {Label1, SizeEdit}, {Label2, AngleEdit}, {Label3, BoldEdit}, {Label4, OrientEdit}};
    // (No label relation: a screen reader would read the caption, colon and
    // shortening included, before the name.)
    for (const auto &[caption, edit] : fields)
        edit->setAccessibleName(CaptionToAccessibleName(caption->Caption()));
    OrientEdit->setAccessibleName(tr("Orientierung"));
    SampleMemo->setAccessibleName(tr("Beispieltext"));
    MainGrid->setAccessibleName(tr("Schriften"));
    MorePanel->setAccessibleName(MoreBtn->accessibleName());
    const std::pair<TComboBox *, const char *> boxes[] = {
        {CharsetBox, QT_TR_NOOP("Zeichensatz")},        {QualityBox, QT_TR_NOOP("Qualität")},
        {OutPrecBox, QT_TR_NOOP("Ausgabegenauigkeit")}, {ClipPrecBox, QT_TR_NOOP("Beschneidungsgenauigkeit")},
        {PitchBox, QT_TR_NOOP("Zeichenabstand")},       {FamilyBox, QT_TR_NOOP("Schriftfamilie")}};
    // Each list is named by what it chooses; its current item is its value.
    for (const auto &[box, name] : boxes)
        box->setAccessibleName(tr(name));

    // The grid's cells: the header row names the columns, the first column
    // numbers the rows; a family's name is read in its name and its sample
    // cell, the sample cell's description is the sample text.
    MainGrid->OnGetCellText = [this](qint32 col, qint32 row) -> QString {
        if (row == 0)
            return col == 1 ? tr("Schriftart") : col == 2 ? tr("Beispiel") : QString();
        const int index = int(row - 1);
        if (index >= FontList.Count())
            return {};
        if (col == 0)
            return IsMarked(FontList.Strings(index)) ? tr("%1, markiert").arg(row) : QString::number(row);
        return FontList.Strings(index);
    };
    // A screen reader reads a row once: its number, the family and, for a
    // family that is not TrueType (a red number), that it is not; one that
    // shows a sample of its own script instead of the sample text, what it
    // shows (the grey label of the cell); a marked one that it is.
    MainGrid->OnGetRowText = [this](qint32, qint32 row) -> QString {
        const int index = int(row - 1);
        if (index < 0 || index >= FontList.Count())
            return {};
        QString text = QString::number(row) + QStringLiteral(", ") + FontList.Strings(index);
        if (FontList.Objects(index) == 0)
            text += QStringLiteral(", ") + tr("kein TrueType");
        if (const auto own = m_fontGrid.OwnSampleOf(row, Sample()))
            text += QStringLiteral(", ") + tr("eigene Schrift (%1)").arg(own->label);
        if (IsMarked(FontList.Strings(index)))
            text += QStringLiteral(", ") + tr("markiert");
        if (const QString missing = missingFeaturesText(row); !missing.isEmpty())
            text += QStringLiteral(", ") + missing;
        return text;
    };
    MainGrid->OnGetCellHint = [this](qint32 col, qint32 row) -> QString {
        const int index = int(row - 1);
        if (row == 0 || index >= FontList.Count())
            return {};
        if (col == 0) {
            QStringList tips;
            if (FontList.Objects(index) == 0)
                tips << tr("Kein TrueType");
            if (const QString missing = missingFeaturesText(row); !missing.isEmpty())
                tips << missing;
            return tips.join(QStringLiteral("\r\n"));
        }
        if (col == 2) {
            if (const auto own = m_fontGrid.OwnSampleOf(row, Sample()))
                return tr("Eigene Schrift (%1), der Beispieltext fehlt: %2").arg(own->label, own->text);
            return SampleText();
        }
        return {};
    };
}

void TMainForm::createFormStorage()
{
    m_placement = std::make_unique<WidgetPlacementSource>(this);
    FormStorage = std::make_unique<TFormStorage>(*m_placement);
    FormStorage->SetStoredProps(
        StoredPropertiesOf([this](const MainSetting &setting) { return bind(setting); }));
    FormStorage->SetOnSavePlacement([this](TFormStorage *sender) { FormStorageSavePlacement(sender); });
    FormStorage->SetOnRestorePlacement([this](TFormStorage *sender) { FormStorageRestorePlacement(sender); });
    FormStorage->SetOnError([](const std::exception &error) { ShowException(error); });
}

void TMainForm::connectHandlers()
{
    TrueTypeBtn->OnClick = [this](QObject *sender) { TrueTypeBtnClick(sender); };
    OtherBtn->OnClick = [this](QObject *sender) { TrueTypeBtnClick(sender); };
    CursivBtn->OnClick = [this](QObject *sender) { CursivBtnClick(sender); };
    UnderlineBtn->OnClick = [this](QObject *sender) { UnderlineBtnClick(sender); };
    StrikeOutBtn->OnClick = [this](QObject *sender) { UnderlineBtnClick(sender); };
    MoreBtn->OnClick = [this](QObject *sender) { MoreBtnClick(sender); };
    DefaultBtn->OnClick = [this](QObject *sender) { DefaultBtnClick(sender); };
    HelpBtn->OnClick = [this](QObject *sender) { HelpBtnClick(sender); };
    ExitBtn->OnClick = [this](QObject *sender) { ExitBtnClick(sender); };
    PrintBtn->OnClick = [this](QObject *sender) { PrintBtnClick(sender); };
    InfoBtn->OnClick = [this](QObject *sender) { InfoBtnClick(sender); };
    for (TSpinEdit *edit : {SizeEdit, AngleEdit, BoldEdit, OrientEdit})
        edit->OnChange = [this](QObject *sender) { SizeEditChange(sender); };
    for (TComboBox *box : {CharsetBox, QualityBox, OutPrecBox, ClipPrecBox, PitchBox, FamilyBox})
        box->OnChange = [this](QObject *sender) { CharsetBoxChange(sender); };
    OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    MainGrid->OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState shift) {
        MainGridKeyDown(sender, key, shift);
    };
    SampleMemo->OnKeyDown = [this](QObject *sender, quint16 &key, TShiftState shift) {
        SampleMemoKeyDown(sender, key, shift);
    };
    SampleMemo->OnKeyPress = [this](QObject *sender, QChar &key) { SampleMemoKeyPress(sender, key); };
    OnKeyPress = [this](QObject *sender, QChar &key) { FormKeyPress(sender, key); };
    MainGrid->OnKeyPress = [this](QObject *sender, QChar &key) { MainGridKeyPress(sender, key); };
    // Rows a rebuild left for later: those that come into reach now, the
    // rest a slice at a time while the window is idle.
    MainGrid->OnTopLeftChanged = [this](QObject *) { m_fontGrid.MeasureRowsInReach(*MainGrid); };
    m_measureRows = new QTimer(this);
    m_measureRows->setSingleShot(true);
    m_measureRows->setInterval(0);
    QObject::connect(m_measureRows, &QTimer::timeout, this, [this] {
        // Slices short enough for the keys and the paint between them.
        if (m_fontGrid.MeasurePendingRows(*MainGrid, TFontGrid::InReachBudgetNs))
            m_measureRows->start();
    });
    QObject::connect(CopyNameAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { CopyFontName(); }); });
    QObject::connect(SampleFilterAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { SampleFilterClick(); }); });
    QObject::connect(DetailsAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { DetailsClick(); }); });
    QObject::connect(MarkAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { MarkClick(); }); });
    QObject::connect(MarkedOnlyAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { MarkedOnlyClick(); }); });
    QObject::connect(ClearMarksAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { ClearMarksClick(); }); });
    QObject::connect(FindBar, &TFindBar::TextChanged, this,
                     [this](const QString &text) { InvokeHandler([&] { FindTextChange(text); }); });
    QObject::connect(FindBar, &TFindBar::Accepted, this,
                     [this] { InvokeHandler([this] { FindBarAccept(); }); });
    QObject::connect(FindBar, &TFindBar::Closed, this, [this] { InvokeHandler([this] { FindBarClose(); }); });
    QObject::connect(FindBar, &TFindBar::CopyRequested, this,
                     [this] { InvokeHandler([this] { CopyFontName(); }); });
    QObject::connect(FindAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { FindBarOpen(); }); });
    // The field stands above the grid's horizontal scroll bar, which comes
    // and goes with the columns' widths: placed again once the grid has shown
    // or hidden it for a new range.
    QObject::connect(MainGrid->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (FindBar->isVisible())
            QTimer::singleShot(0, this, [this] { placeFindBar(); });
    });
    QObject::connect(OwnScriptAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { OwnScriptClick(); }); });
    QObject::connect(FeaturesAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { FeaturesClick(); }); });
    QObject::connect(FeaturesBtn, &QPushButton::clicked, this,
                     [this] { InvokeHandler([this] { FeaturesClick(); }); });
    QObject::connect(FilterPanelAction, &QAction::triggered, this,
                     [this] { InvokeHandler([this] { FilterPanelClick(); }); });
    QObject::connect(FilterPanel, &TFilterPanel::Changed, this,
                     [this] { InvokeHandler([this] { FilterPanelChange(); }); });
    QObject::connect(FilterPanel, &TFilterPanel::CloseRequested, this,
                     [this] { InvokeHandler([this] { FilterPanelClick(); }); });
    m_clock.start();
}

void TMainForm::layoutControls()
{
    // TopPanel is aligned to the top, MainGrid fills the rest; MorePanel keeps
    // its place over the grid.
    TopPanel->setGeometry(0, 0, width(), 81);
    // In a window lower than the 81 pixels of the panel the grid gets a height of 0 instead of a
    // negative one. The starting height of 336 leaves it 255.
    MainGrid->setGeometry(0, 81, width(), std::max(0, height() - 81));
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    layoutControls();
    placeFindBar();
    placeFilterPanel();
    TForm::resizeEvent(event);
    m_fontGrid.MeasureRowsInReach(*MainGrid);
}

void TMainForm::fillBoxes()
{
    for (const MainSetting &setting : MainSettings()) {
        if (setting.type != SettingType::Choice)
            continue;
        auto *box = findChild<TComboBox *>(QString::fromLatin1(setting.control));
        if (!box)
            throw std::logic_error(std::string("no list ") + setting.control + " for a setting");
        for (const SettingItem &item : setting.items)
            box->AddItem(QString::fromLatin1(item.text), item.value);
        box->SetItemIndex(setting.defaultValue);
    }
}

SettingAccess TMainForm::bind(const MainSetting &setting)
{
    const QString name = QString::fromLatin1(setting.control);
    if (auto *edit = findChild<TSpinEdit *>(name))
        return {[edit] { return SettingValue(edit->Value()); },
                [edit](const SettingValue &value) { edit->SetValue(std::get<qint32>(value)); }};
    if (auto *button = findChild<TSpeedButton *>(name))
        return {[button] { return SettingValue(button->Down()); },
                [button](const SettingValue &value) { button->SetDown(std::get<bool>(value)); }};
    if (auto *box = findChild<TComboBox *>(name))
        return {[box] { return SettingValue(qint32(box->ItemIndex())); },
                [box](const SettingValue &value) { box->SetItemIndex(std::get<qint32>(value)); }};
    if (auto *memo = findChild<TMemo *>(name))
        return {[memo] { return SettingValue(memo->Text()); },
                [memo](const SettingValue &value) { memo->SetText(std::get<QString>(value)); }};
    // A check item of a menu.
    if (auto *action = findChild<QAction *>(name); action && action->isCheckable())
        return {[action] { return SettingValue(action->isChecked()); },
                [action](const SettingValue &value) { action->setChecked(std::get<bool>(value)); }};
    // The samples' OpenType features, read afresh: what is not read is left out.
    if (name == QLatin1String("OpenTypeFeatures"))
        return {[this] { return SettingValue(m_featuresText); },
                [this](const SettingValue &value) { SetShapingFeatures(std::get<QString>(value)); }};
    // The marked families, one name a line.
    if (name == QLatin1String("MarkedFonts"))
        return {[this] {
                    QStringList names = m_marks.values();
                    names.sort();
                    return SettingValue(names.join(QLatin1Char('\n')));
                },
                [this](const SettingValue &value) {
                    const QStringList names =
                        std::get<QString>(value).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                    m_marks = QSet<QString>(names.begin(), names.end());
                }};
    // Any other control by its user property: a check box's state, the
    // filter panel's languages.
    if (auto *widget = findChild<QWidget *>(name)) {
        const QMetaProperty property = widget->metaObject()->userProperty();
        if (property.isValid() &&
            (property.typeId() == QMetaType::Bool || property.typeId() == QMetaType::QString)) {
            const bool flag = property.typeId() == QMetaType::Bool;
            return {[widget, property, flag] {
                        const QVariant v = property.read(widget);
                        return flag ? SettingValue(v.toBool()) : SettingValue(v.toString());
                    },
                    [widget, property, flag](const SettingValue &value) {
                        property.write(widget, flag ? QVariant(std::get<bool>(value))
                                                    : QVariant(std::get<QString>(value)));
                    }};
        }
    }
    throw std::logic_error("no control " + name.toStdString() + " for a setting");
}

void TMainForm::FormCreate(QObject *)
{
    // While this is false, UpdateRowHeights and refillForSample return at once, so setting up the
    // controls does not measure or refill anything.
    FormShown = false;
    FontList.Clear();
    SampleMemo->SetText(DefaultSampleText());
    BoldEdit->SetHint(BoldEditHint());
    fillBoxes();
    // The name depends on the current directory, so main has to enter the settings folder before
    // it creates the window.
    SettingsFileName = kv::SettingsFileName(CurrentDirectory(), ModuleFileName());
    FormStorage->SetIniFileName(SettingsFileName);
    // The storage stays inactive until FormShow has set the defaults, then is switched on just
    // before the restore.
    FormStorage->SetActive(false);
}

void TMainForm::FormShow(QObject *)
{
    TrueTypeBtn->SetDown(true);
    OtherBtn->SetDown(true);
    TotalFontCount = 0;
    FillFontList();

    // Defaults from the window font: its size in points on this screen.
    const QFont windowFont = font();
    const int pixels = windowFont.pixelSize() > 0
                           ? windowFont.pixelSize()
                           : int(std::lround(windowFont.pointSizeF() * Screen()->PixelsPerInch() / 72.0));
    SizeEdit->SetValue(int(std::lround(std::abs(pixels) * 72.0 / Screen()->PixelsPerInch())));
    BoldEdit->SetValue(windowFont.bold() ? 700 : 400);
    CursivBtn->SetDown(windowFont.italic());
    UnderlineBtn->SetDown(windowFont.underline());

    CntLabel->SetHint(tr("Alle gefundenen Schriften : ") + QString::number(TotalFontCount));
    CntLabel->SetCaption(QString::number(FontList.Count()));
    MainGrid->SetRowCount(FontList.Count() + 1);
    if (FontList.Count() > 0)
        FitNameColumns();

    FormStorage->SetActive(true);
    FormStorage->RestoreSettings();
    // The narrowing kept from the last run narrows the first fill; the
    // filter buttons' restored states wait for their next click.
    if (m_narrowing.active()) {
        FontList.Assign(keptFamilies(), m_listing.Catalogue());
        MainGrid->SetRowCount(FontList.Count() + 1);
        if (MainGrid->RowCount() > 1)
            MainGrid->SetFixedRows(1);
        showCount(true);
        if (FontList.Count() > 0)
            FitNameColumns();
    }

    FormShown = true;
    // The window is ready with every row measured, and the sample column
    // fits the name columns as they are now (and the scroll bars the rows
    // bring).
    m_fontGrid.UpdateRowHeights(*MainGrid, Sample());
    FormResize(this);
    // The search's hint window is made while the user looks, not at the
    // first key.
    QTimer::singleShot(500, SearchTip, [tip = SearchTip] { tip->Prepare(); });
    // A start that could not wait for the scan of the fonts shows the list
    // once it is done, as the first fill would have.
    if (FontConfigurationLoadPending(this, [this] {
            TFaceCatalogue::current();
            refillAfterScan();
        })) {
        m_firstFillWaits = true;
        showScanWaiting(true);
    }
}

// Takes the two left columns, three grid lines and one more pixel off the client width. With 585
// pixels, columns of 19 and 141 and lines of 1 pixel, column 2 gets 421.
void TMainForm::FormResize(QObject *)
{
    // Only column 2 follows the window; below zero it stays at zero.
    const int width = MainGrid->ClientWidth() - MainGrid->ColWidths(0) - MainGrid->ColWidths(1) -
                      3 * MainGrid->GridLineWidth() - 1;
    MainGrid->SetColWidths(2, std::max(0, width));
}

void TMainForm::FormDestroy(QObject *)
{
    FontList.Clear();
}

void TMainForm::FillFontList(bool asFirstFill)
{
    FontList.Clear();
    TotalFontCount = 0;
    // Every family goes into the listing, sorted once; the list keeps those
    // the filter buttons, the sample filter and the narrowing let through.
    m_listing.Begin(TFaceCatalogue::current());
    EnumFontFamilies(QString(), [this](const TEnumLogFont &logFont, int fontType) {
        return FontFamilyCallback(logFont.FaceName, fontType, logFont.FamilyIndex);
    });
    m_listing.End();
    // The first fill lists every family, whatever the buttons restored.
    m_filledTrueType = asFirstFill || TrueTypeBtn->Down();
    m_filledOther = asFirstFill || OtherBtn->Down();
    FontList.Assign(keptFamilies(), m_listing.Catalogue());
}

int TMainForm::FontFamilyCallback(const QString &faceName, int fontType, int familyIndex)
{
    ++TotalFontCount;
    const bool trueType = (fontType & TRUETYPE_FONTTYPE) != 0;
    m_listing.Add(faceName, trueType ? 1 : 0, familyIndex);
    return 1;
}

QVector<TFontList::Entry> TMainForm::keptFamilies()
{
    TFamilyListing::Criteria criteria;
    criteria.trueType = m_filledTrueType;
    criteria.other = m_filledOther;
    // The sample is read once for the whole fill.
    if (SampleFilter())
        criteria.sampleFilter = Sample();
    criteria.narrowing = m_narrowing;
    criteria.marked = m_marks;
    // A kind other than monospaced is read from the fonts themselves, once,
    // off this thread; the list narrows again when the kinds are there.
    if (m_narrowing.kinds & ~quint16(kcMonospaced))
        criteria.kinds = TFamilyKinds::of(m_listing.Catalogue(), this, [this] {
            if (FormShown)
                NarrowFontList();
        });
    QVector<TFontList::Entry> kept = m_listing.Keep(criteria);
    FilterPanel->SetKindsPending(m_listing.WaitedForKinds());
    return kept;
}

void TMainForm::TrueTypeBtnClick(QObject *)
{
    // Fonts installed or removed since the last fill show up now. The scan
    // that finds them runs on a thread of its own: one that takes long, or
    // never ends (a FIFO among the font files), leaves this list as it is,
    // and usable, saying so; the refill follows once the scan is done.
    if (TFaceCatalogue::bringUpToDate(kScanWaitMs, this, [this] { refillAfterScan(); }) ==
        TFaceCatalogue::TRescan::Pending) {
        showScanWaiting(true);
        return;
    }
    FillFontList();
    showFontList(QString());
}

void TMainForm::refillAfterScan()
{
    showScanWaiting(false);
    FillFontList(std::exchange(m_firstFillWaits, false));
    showFontList(QString());
}

void TMainForm::showScanWaiting(bool waiting)
{
    if (!waiting) {
        unsetCursor();
        return; // the refill's count goes into the label
    }
    // Busy, not blocked: the window answers meanwhile.
    setCursor(Qt::BusyCursor);
    CntLabel->SetCaption(QString::number(FontList.Count()) + QStringLiteral(" …"));
    CntLabel->SetHint(tr("Die Schriften werden neu eingelesen …"));
}

void TMainForm::showFontList(const QString &keepFamily)
{
    m_typeAhead.reset();
    MainGrid->SetRowCount(FontList.Count() + 1);
    if (MainGrid->RowCount() > 1)
        MainGrid->SetFixedRows(1);
    showCount();
    if (FontList.Count() == 0) {
        FormResize(this);
        MainGrid->Invalidate();
        return;
    }
    if (!keepFamily.isNull()) {
        // The family current before stays current where it is still listed;
        // else the first one is.
        qint32 row = 1;
        const auto &entries = FontList.entries();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].name == keepFamily) {
                row = qint32(i + 1);
                break;
            }
        }
        // The jump works out its top row from the rows above it.
        m_fontGrid.MeasureRowsAround(*MainGrid, row);
        MainGrid->SetRow(row);
    }
    FitNameColumns();
    UpdateRowHeights();
    // The sample column as the window's resize makes it, for the new name
    // columns: neither past the grid's edge nor short of it.
    FormResize(this);
    MainGrid->Invalidate();
}

void TMainForm::showCount(bool firstFill)
{
    const QString count = QString::number(FontList.Count());
    QString hint = (firstFill ? tr("Alle gefundenen Schriften : ") : tr("Alle gefundene Schriften : ")) +
                   QString::number(TotalFontCount);
    if (SampleFilter())
        hint += QStringLiteral("\r\n") + tr("Davon mit allen Zeichen des Beispieltexts : ") + count;
    if (!m_narrowing.active()) {
        CntLabel->SetHint(hint);
        CntLabel->SetCaption(count);
        return;
    }
    // Narrowed: how many of how many, with the separators of the
    // program's language ("12 von 20.000"). The label has the room from the
    // window's left edge to the filter buttons for it.
    const QLocale locale(tr("de_DE", "the locale of the count's separators"));
    const QString listed =
        tr("%1 von %2").arg(locale.toString(FontList.Count()), locale.toString(TotalFontCount));
    CntLabel->SetCaption(listed);
    hint += QStringLiteral("\r\n") + tr("Gelistet : %1").arg(listed);
    const TFindWords words(m_narrowing.find);
    if (!words.isEmpty())
        hint += QStringLiteral("\r\n") + tr("Name enthält : %1").arg(m_narrowing.find.simplified());
    if (m_narrowing.markedOnly)
        hint += QStringLiteral("\r\n") + tr("Nur markierte");
    CntLabel->SetHint(hint);
}

void TMainForm::FitNameColumns()
{
    // Column 0 holds the largest row number, whatever the label shows, and
    // the mark beside it while a listed family is marked.
    m_fontGrid.FitNameColumns(*MainGrid, QString::number(FontList.Count()));
    const int mark = markWidth();
    if (mark > 0)
        MainGrid->SetColWidths(0, MainGrid->ColWidths(0) + mark);
}

void TMainForm::MainGridDrawCell(QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState)
{
    // The sender is the grid on screen or the printer's copy of it. Only
    // the sample cells read the controls.
    auto *grid = qobject_cast<TDrawGrid *>(sender);
    if (!grid)
        return;
    const GridSample sample = col == 2 && row > 0 ? Sample() : GridSample{};
    m_fontGrid.DrawCell(*grid->Canvas(), col, row, rect, sample, grid);
    if (col == 0 && row > 0 && !m_marks.isEmpty() && IsMarked(FontList.Strings(int(row - 1))))
        drawMark(*grid->Canvas(), rect);
    if (col == 0 && row > 0 && m_features != 0 && grid == MainGrid &&
        !m_fontGrid.MissingFeaturesOf(row, Sample()).empty())
        drawMissingFeatures(*grid->Canvas(), rect);
}

GridSample TMainForm::Sample() const
{
    auto value = [](const TComboBox *box) { return box->ItemValue(box->ItemIndex()); };
    GridSample sample{SampleFontSettingsFrom(SizeEdit->Value(), AngleEdit->Value(), OrientEdit->Value(),
                                             BoldEdit->Value(), CursivBtn->Down(), UnderlineBtn->Down(),
                                             StrikeOutBtn->Down(), value(CharsetBox), value(OutPrecBox),
                                             value(ClipPrecBox), value(QualityBox), value(PitchBox),
                                             value(FamilyBox)),
                      SampleText()};
    sample.font.features = m_features;
    return sample;
}

std::unique_ptr<TFontHandle> TMainForm::CreateSampleFont(const QString &faceName) const
{
    return TFontGrid::CreateSampleFont(Sample(), faceName);
}

QString TMainForm::SampleText() const
{
    return SampleTextCut(SampleMemo->Text());
}

// Measures the rows in reach within the time budget and leaves the rest to the idle timer, so a
// change of size shows quickly even in a long list. Code that needs all the heights at once has to
// call FinishRowHeights first, as printing does.
void TMainForm::UpdateRowHeights()
{
    if (!FormShown)
        return;
    m_fontGrid.UpdateRowHeights(*MainGrid, Sample(), TFontGrid::Rows::InReach, m_rebuildBudgetNs);
    if (m_fontGrid.RowHeightsPending())
        m_measureRows->start();
}

void TMainForm::FinishRowHeights()
{
    m_fontGrid.FinishRowHeights(*MainGrid);
}

// Only repaints: the row heights are kept, unlike after a change of size.
void TMainForm::CursivBtnClick(QObject *)
{
    MainGrid->Invalidate();
}

void TMainForm::UnderlineBtnClick(QObject *)
{
    MainGrid->Invalidate();
}

// Serves all four spin edits, since size, angle, orientation and weight all go into the sample
// from which the heights are measured.
void TMainForm::SizeEditChange(QObject *)
{
    UpdateRowHeights();
}

void TMainForm::CharsetBoxChange(QObject *)
{
    // Another character set may map the names to other faces: with the
    // sample filter on, the refill rebuilds.
    if (SampleFilter())
        refillForSample();
    else
        UpdateRowHeights();
    MainGrid->Invalidate();
}

void TMainForm::MoreBtnClick(QObject *)
{
    MorePanel->setVisible(MoreBtn->Down());
    FeaturesBtn->setVisible(MoreBtn->Down());
}

void TMainForm::DefaultBtnClick(QObject *)
{
    // Nothing the defaults set before the filter buttons changes them.
    const bool filtered = !TrueTypeBtn->Down() || !OtherBtn->Down();
    // Each number whose text changes rebuilds on its own.
    ApplyDefaultSettings([this](const MainSetting &setting) { return bind(setting); });
    // The filters go with the filter buttons, the find field's text too;
    // the marks stay.
    const bool narrowed = m_narrowing.active();
    m_narrowing = TNarrowing{};
    FindBar->Close();
    showNarrowingControls();
    if (filtered)
        TrueTypeBtnClick(DefaultBtn);
    else if (narrowed)
        NarrowFontList();
    else
        refillForSample();
    MainGrid->Invalidate();
}

void TMainForm::HelpBtnClick(QObject *)
{
    // A dropped-down list (F1 reaches the window from there too) would stay
    // open over the help window.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // The help engine reports a missing document itself.
    WinHelp(this, Application() ? Application()->HelpFile() : ProgramHelpFile(), HELP_CONTENTS, 0);
}

void TMainForm::ExitBtnClick(QObject *)
{
    Close();
}

void TMainForm::PrintBtnClick(QObject *)
{
    const QString title = Application() ? Application()->Title() : ApplicationTitle();
    // The marked families when there are any, listed or not.
    if (!MarkedFamilies().isEmpty()) {
        printMarked(title);
        return;
    }
    // The pages are laid out from every row's height.
    FinishRowHeights();
    PrintGrid(*MainGrid, *PrintDialog, *Printer(), title, this);
}

void TMainForm::printMarked(const QString &title)
{
    // A grid of the marked families alone, set up as the main grid, drawn
    // by the same cell drawing; it is never shown.
    TFontList marked;
    QVector<TFontList::Entry> entries;
    for (const auto &entry : m_listing.All().entries()) {
        if (m_marks.contains(entry.name))
            entries.push_back(entry);
    }
    marked.Assign(entries, m_listing.Catalogue());
    TFontGrid cells(marked);
    TDrawGrid grid(this);
    grid.hide();
    grid.SetColCount(3);
    grid.SetRowCount(marked.Count() + 1);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetDefaultRowHeight(MainGrid->RowHeights(0));
    grid.SetGridLineWidth(MainGrid->GridLineWidth());
    grid.SetFont(MainGrid->Font());
    grid.resize(MainGrid->size());
    cells.SetOwnScript(m_fontGrid.OwnScript());
    cells.FitNameColumns(grid, QString::number(marked.Count()));
    grid.SetColWidths(2, MainGrid->ColWidths(2));
    const GridSample sample = Sample();
    cells.UpdateRowHeights(grid, sample);
    grid.OnDrawCell = [&cells, &sample](QObject *sender, qint32 col, qint32 row, const QRect &rect,
                                        TGridDrawState) {
        if (auto *drawn = qobject_cast<TDrawGrid *>(sender))
            cells.DrawCell(*drawn->Canvas(), col, row, rect, col == 2 && row > 0 ? sample : GridSample{});
    };
    PrintGrid(grid, *PrintDialog, *Printer(), title, this);
}

void TMainForm::InfoBtnClick(QObject *)
{
    ShowAboutBox(this);
}

void TMainForm::FormKeyDown(QObject *, quint16 &key, TShiftState shift)
{
    m_swallowChar = false;
    // F1 with any modifier; the key still reaches the focused control.
    if (key == VK_F1) {
        HelpBtnClick(nullptr);
        return;
    }
    // An open menu has the other keys to itself (the grid's menu its own).
    if (qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return;
    QWidget *focus = QApplication::focusWidget();
    // Escape in the "..." panel (or on the button below it) closes it, as the
    // button does.
    if (key == VK_ESCAPE && shift == TShiftState() && MorePanel->isVisible() && focus &&
        (MorePanel->isAncestorOf(focus) || focus == FeaturesBtn) && !QApplication::activePopupWidget()) {
        key = 0;
        RunCommand(TMainCommand::MorePanel);
        return;
    }
    // Shift+F10 opens the focused control's own menu, as the menu key does;
    // the grid's key handler opens the grid's.
    if (key == VK_F10 && (shift & (TShiftFlag::ssShift | TShiftFlag::ssCtrl | TShiftFlag::ssAlt)) ==
                             TShiftState(TShiftFlag::ssShift)) {
        if (focus && focus != MainGrid) {
            key = 0;
            openContextMenuOf(focus);
        }
        return;
    }
    const TMainKey *entry = FindMainKey(key, shift, TKeyPlace::Window);
    if (!entry)
        return;
    // The command's key is the window's alone, its character too.
    key = 0;
    m_swallowChar = true;
    RunCommand(entry->command);
}

void TMainForm::RunCommand(TMainCommand command)
{
    // The buttons' commands run as a click on the button does.
    const std::pair<TMainCommand, TSpeedButton *> buttons[] = {
        {TMainCommand::Print, PrintBtn},         {TMainCommand::Info, InfoBtn},
        {TMainCommand::Exit, ExitBtn},           {TMainCommand::Defaults, DefaultBtn},
        {TMainCommand::Italic, CursivBtn},       {TMainCommand::Underline, UnderlineBtn},
        {TMainCommand::StrikeOut, StrikeOutBtn}, {TMainCommand::TrueTypeFilter, TrueTypeBtn},
        {TMainCommand::OtherFilter, OtherBtn}};
    for (const auto &[buttonCommand, button] : buttons) {
        if (buttonCommand == command) {
            button->click();
            return;
        }
    }
    switch (command) {
    case TMainCommand::Help:
        HelpBtnClick(nullptr);
        break;
    case TMainCommand::MorePanel: {
        // From the keyboard the focus goes into the panel and comes back
        // where it was when the panel closes.
        QWidget *focus = QApplication::focusWidget();
        const bool inPanel = focus && (MorePanel->isAncestorOf(focus) || focus == FeaturesBtn);
        MoreBtn->click();
        if (MorePanel->isVisible()) {
            m_focusBeforePanel = focus;
            CharsetBox->setFocus(Qt::ShortcutFocusReason);
        } else if (inPanel) {
            QWidget *back = m_focusBeforePanel ? m_focusBeforePanel.data() : MainGrid;
            back->setFocus(Qt::ShortcutFocusReason);
        }
        break;
    }
    case TMainCommand::SampleFilter:
        SampleFilterAction->trigger();
        break;
    case TMainCommand::Details:
        if (FontList.Count() > 0)
            DetailsAction->trigger();
        break;
    case TMainCommand::GridMenu:
        MainGridContextMenu(QPoint(), false);
        break;
    case TMainCommand::CopyName:
        CopyFontName();
        break;
    case TMainCommand::ZoomIn:
        SizeEdit->SetValue(ZoomedSize(SizeEdit->Value(), 1));
        break;
    case TMainCommand::ZoomOut:
        SizeEdit->SetValue(ZoomedSize(SizeEdit->Value(), -1));
        break;
    case TMainCommand::ZoomReset:
        SizeEdit->SetValue(DefaultSize());
        break;
    case TMainCommand::Find:
        FindBarOpen();
        break;
    case TMainCommand::FilterPanel:
        FilterPanelClick();
        break;
    case TMainCommand::Mark:
        MarkClick();
        break;
    case TMainCommand::MarkedOnly:
        MarkedOnlyClick();
        break;
    case TMainCommand::Features:
        FeaturesAction->trigger();
        break;
    case TMainCommand::ApplySample:
        // With the sample filter on, the refill rebuilds.
        if (SampleFilter())
            refillForSample();
        else
            UpdateRowHeights();
        break;
    default: // the buttons' commands, above
        break;
    }
}

void TMainForm::openContextMenuOf(QWidget *widget)
{
    // Where a text field's caret is, else the middle of the control.
    QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (!widget->rect().contains(at))
        at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
}

void TMainForm::FormKeyPress(QObject *, QChar &key)
{
    if (m_swallowChar)
        key = QChar(0);
    m_swallowChar = false;
}

int TMainForm::DefaultSize()
{
    return FindMainSetting("SizeEdit")->defaultValue;
}

// Steps the magnitude and keeps the sign, so negative heights zoom the same way: -12 with a step
// of 1 becomes -13. The magnitude stops at 1, so 1 with a step of -1 stays 1 and the sign is not
// lost.
int TMainForm::ZoomedSize(int value, int step)
{
    // 0 has no sign: it steps as the arrows do.
    if (value == 0)
        return step;
    // Calculated in 64 bits, because the magnitude of the smallest int, and the largest int plus
    // 1, do not fit into an int. The line after next limits the result to 2147483647.
    const qint64 magnitude = std::max<qint64>(1, std::abs(qint64(value)) + step);
    const qint64 limit = std::numeric_limits<int>::max();
    return int(value > 0 ? std::min(magnitude, limit) : -std::min(magnitude, limit));
}

void TMainForm::MainGridKeyDown(QObject *, quint16 &key, TShiftState shift)
{
    const bool ctrl = shift.testFlag(TShiftFlag::ssCtrl);
    m_commandKey = ctrl || shift.testFlag(TShiftFlag::ssAlt);
    if (key == VK_BACK && !m_commandKey) {
        const TTypeAhead::Result result = m_typeAhead.backspace(m_clock.elapsed(), FontList);
        if (result.taken) {
            showTypeAhead(result.match);
            key = 0;
        }
        return;
    }
    if (key == VK_ESCAPE && !m_commandKey) {
        if (m_typeAhead.escape(m_clock.elapsed())) {
            SearchTip->ReleaseHint();
            key = 0;
        } else if (FindBar->IsOpen()) {
            FindBarClose();
            key = 0;
        }
        return;
    }
    const TMainKey *entry = FindMainKey(key, shift, TKeyPlace::Grid);
    // Space marks in the key-press, where a type-ahead search may take it.
    if (!entry || entry->command == TMainCommand::Mark)
        return;
    // The grid does nothing with Ctrl+Ins or Ctrl+C; the menu keys are taken.
    if (entry->command == TMainCommand::GridMenu)
        key = 0;
    RunCommand(entry->command);
}

void TMainForm::MainGridKeyPress(QObject *, QChar &key)
{
    if (m_commandKey)
        return;
    const TTypeAhead::Result result = m_typeAhead.type(key, m_clock.elapsed(), FontList);
    if (!result.taken) {
        // A blank that continues a search types; any other marks.
        if (key == QLatin1Char(' ')) {
            MarkClick();
            key = QChar(0);
        }
        return;
    }
    showTypeAhead(result.match);
    key = QChar(0);
}

void TMainForm::showTypeAhead(int match)
{
    if (match >= 0) {
        // The jump works out its top row from the rows above the match.
        m_fontGrid.MeasureRowsAround(*MainGrid, match + 1);
        MainGrid->SetRow(match + 1);
    }
    // The text stands beside the current row's name while the search lasts.
    QString tip = tr("Suche : ") + m_typeAhead.text();
    if (match < 0 && m_typeAhead.active())
        tip += tr(" (nicht gefunden)");
    QRect cell = MainGrid->CellRect(1, MainGrid->Row());
    if (cell.isEmpty())
        cell = QRect(0, 0, MainGrid->viewport()->width(), 0);
    const QPoint at = MainGrid->viewport()->mapToGlobal(cell.bottomLeft());
    if (m_typeAhead.active())
        SearchTip->ActivateHint(at, tip, int(TTypeAhead::PauseMs));
    else
        SearchTip->ReleaseHint();
}

void TMainForm::CopyFontName()
{
    // The marked families when there are any, one per line; else the
    // current row's. An empty list has no row 1: the list reports the index.
    const QStringList marked = MarkedFamilies();
    if (!marked.isEmpty()) {
        ClipboardSetText(marked.join(QLatin1Char('\n')));
        return;
    }
    ClipboardSetText(FontList.Strings(int(MainGrid->Row()) - 1));
}

void TMainForm::MainGridContextMenu(const QPoint &pos, bool byMouse)
{
    qint32 col = 0, row = 0;
    if (byMouse && MainGrid->MouseToCell(pos, col, row) && row >= MainGrid->FixedRows() && row > 0)
        MainGrid->SetRow(row);
    QPoint at = pos;
    if (!byMouse) {
        const QRect cell = MainGrid->CellRect(1, MainGrid->Row());
        at = cell.isEmpty() ? QPoint(0, 0) : cell.bottomLeft();
    }
    CopyNameAction->setEnabled(FontList.Count() > 0 || !MarkedFamilies().isEmpty());
    DetailsAction->setEnabled(FontList.Count() > 0);
    MarkAction->setEnabled(FontList.Count() > 0);
    MarkAction->setChecked(FontList.Count() > 0 && MainGrid->Row() >= 1 &&
                           IsMarked(FontList.Strings(int(MainGrid->Row()) - 1)));
    MarkedOnlyAction->setChecked(m_narrowing.markedOnly);
    ClearMarksAction->setEnabled(!m_marks.isEmpty());
    FilterPanelAction->setChecked(FilterPanel->isVisible());
    GridMenu->popup(MainGrid->viewport()->mapToGlobal(at));
}

void TMainForm::DetailsClick()
{
    ShowFamilyDetails(this, FontList.Strings(int(MainGrid->Row()) - 1),
                      TFamilyPageSample{SampleText(), Sample().font});
}

bool TMainForm::SampleFilter() const
{
    // A missing action counts as filter off.
    return SampleFilterAction && SampleFilterAction->isChecked();
}

// A checkable action changes its state before it emits triggered, so the refill already sees the
// new setting.
void TMainForm::SampleFilterClick()
{
    TrueTypeBtnClick(SampleFilterAction);
}

// With the filter on, a changed sample can change which families belong in the list, so measuring
// alone is not enough. With the filter off, or before the first show, nothing happens here.
void TMainForm::refillForSample()
{
    if (SampleFilter() && FormShown)
        TrueTypeBtnClick(SampleMemo);
}

void TMainForm::SampleMemoKeyDown(QObject *, quint16 &key, TShiftState shift)
{
    const TMainKey *entry = FindMainKey(key, shift, TKeyPlace::Sample);
    if (entry && entry->command == TMainCommand::ApplySample) {
        RunCommand(TMainCommand::ApplySample);
        key = 0;
        SampleMemo->Tag = -1;
    } else {
        SampleMemo->Tag = 0;
    }
}

void TMainForm::SampleMemoKeyPress(QObject *, QChar &key)
{
    // Ctrl+Enter brings a line feed after its key-down: keep it out.
    if (SampleMemo->Tag == -1)
        key = QChar(0);
}

void TMainForm::FormStorageSavePlacement(TFormStorage *sender)
{
    SaveOwnSettings(sender->IniFile(), [this](const MainSetting &setting) { return bind(setting); });
}

void TMainForm::FormStorageRestorePlacement(TFormStorage *sender)
{
    RestoreOwnSettings(sender->IniFile(), [this](const MainSetting &setting) { return bind(setting); });
    m_fontGrid.SetOwnScript(OwnScriptAction->isChecked());
    // The filters as the restored controls show them.
    TNarrowing narrowing = FilterPanel->Choices();
    narrowing.find = m_narrowing.find;
    narrowing.markedOnly = MarkedOnlyAction->isChecked();
    m_narrowing = narrowing;
    UpdateRowHeights();
}

void TMainForm::SetNarrowing(const TNarrowing &narrowing)
{
    if (narrowing == m_narrowing)
        return;
    m_narrowing = narrowing;
    showNarrowingControls();
    if (FormShown)
        NarrowFontList();
}

void TMainForm::showNarrowingControls()
{
    TNarrowing shown = FilterPanel->Choices();
    shown.find = m_narrowing.find;
    shown.markedOnly = m_narrowing.markedOnly;
    if (!(shown == m_narrowing))
        FilterPanel->SetChoices(m_narrowing);
    MarkedOnlyAction->setChecked(m_narrowing.markedOnly);
}

void TMainForm::FilterPanelChange()
{
    TNarrowing narrowing = FilterPanel->Choices();
    narrowing.find = m_narrowing.find;
    narrowing.markedOnly = m_narrowing.markedOnly;
    SetNarrowing(narrowing);
}

void TMainForm::FilterPanelClick()
{
    QWidget *focus = QApplication::focusWidget();
    if (!FilterPanel->isVisible()) {
        placeFilterPanel();
        FilterPanel->show();
        FilterPanel->raise();
        m_focusBeforeFilters = focus;
        FilterPanel->FirstControl()->setFocus(Qt::ShortcutFocusReason);
    } else {
        const bool inPanel = focus && FilterPanel->isAncestorOf(focus);
        FilterPanel->hide();
        if (inPanel || !QApplication::focusWidget()) {
            QWidget *back = m_focusBeforeFilters ? m_focusBeforeFilters.data() : MainGrid;
            back->setFocus(Qt::ShortcutFocusReason);
        }
    }
    FilterPanelAction->setChecked(FilterPanel->isVisible());
}

void TMainForm::placeFilterPanel()
{
    if (!FilterPanel || !MainGrid)
        return;
    // Over the grid from its top-left corner, as large as it needs and as
    // the grid allows.
    const QRect grid = MainGrid->geometry();
    const QSize hint = FilterPanel->sizeHint();
    FilterPanel->setGeometry(grid.left() + 1, grid.top() + 1, std::min(hint.width(), grid.width() - 2),
                             std::min(hint.height(), std::max(grid.height() - 2, 0)));
}

void TMainForm::NarrowFontList()
{
    const int row = int(MainGrid->Row());
    const QString current = row >= 1 && row <= FontList.Count() ? FontList.Strings(row - 1) : QString();
    FontList.Assign(keptFamilies(), m_listing.Catalogue());
    showFontList(current.isNull() ? QStringLiteral("") : current);
}

void TMainForm::FindBarOpen()
{
    placeFindBar();
    FindBar->Open();
}

void TMainForm::FindTextChange(const QString &text)
{
    TNarrowing narrowing = m_narrowing;
    narrowing.find = text;
    if (narrowing == m_narrowing)
        return;
    m_narrowing = narrowing;
    // While typing, the first family found is the current one, as a
    // type-ahead search makes it.
    FontList.Assign(keptFamilies(), m_listing.Catalogue());
    showFontList(QStringLiteral(""));
}

void TMainForm::FindBarAccept()
{
    MainGrid->setFocus(Qt::OtherFocusReason);
    if (FontList.Count() > 0)
        MainGrid->SetRow(1);
}

void TMainForm::FindBarClose()
{
    const bool hadFocus = FindBar->isAncestorOf(QApplication::focusWidget());
    {
        const QSignalBlocker quiet(FindBar);
        FindBar->Close();
    }
    // Every family back, the current one kept where it was.
    TNarrowing narrowing = m_narrowing;
    narrowing.find.clear();
    SetNarrowing(narrowing);
    if (hadFocus || !QApplication::focusWidget())
        MainGrid->setFocus(Qt::OtherFocusReason);
}

void TMainForm::placeFindBar()
{
    if (!FindBar || !MainGrid)
        return;
    // Over the grid's lowest rows, above its horizontal scroll bar.
    const QSize hint = FindBar->sizeHint();
    const int width = std::min(std::max(hint.width(), 280), MainGrid->width());
    const QScrollBar *bar = MainGrid->horizontalScrollBar();
    const int below = bar && bar->isVisible() ? bar->height() : 0;
    const QRect grid = MainGrid->geometry();
    FindBar->setGeometry(grid.left() + 1, std::max(grid.top(), grid.bottom() - below - hint.height()), width,
                         hint.height());
}

void TMainForm::SetMarks(const QSet<QString> &marks)
{
    m_marks = marks;
    if (!FormShown)
        return;
    if (m_narrowing.markedOnly) {
        NarrowFontList();
    } else {
        // The first mark of the list widens the number column, the last one
        // taken away narrows it: the sample column takes what is left, to
        // the grid's edge.
        const int numbers = MainGrid->ColWidths(0);
        FitNameColumns();
        if (MainGrid->ColWidths(0) != numbers)
            FormResize(this);
    }
    MainGrid->Invalidate();
}

void TMainForm::MarkClick()
{
    if (FontList.Count() == 0)
        return;
    // The selected rows of the family column (the current row alone when
    // one cell is selected).
    const TGridRect selection = MainGrid->Selection();
    const qint32 first = std::max<qint32>(1, std::min(selection.Top, selection.Bottom));
    const qint32 last = std::min<qint32>(FontList.Count(), std::max(selection.Top, selection.Bottom));
    if (first > last)
        markRows(MainGrid->Row(), MainGrid->Row());
    else
        markRows(first, last);
}

void TMainForm::markRows(qint32 first, qint32 last)
{
    if (first < 1 || last > FontList.Count() || first > last)
        return;
    bool all = true;
    for (qint32 row = first; row <= last && all; ++row)
        all = IsMarked(FontList.Strings(int(row - 1)));
    QSet<QString> marks = m_marks;
    for (qint32 row = first; row <= last; ++row) {
        if (all)
            marks.remove(FontList.Strings(int(row - 1)));
        else
            marks.insert(FontList.Strings(int(row - 1)));
    }
    SetMarks(marks);
}

void TMainForm::MarkedOnlyClick()
{
    TNarrowing narrowing = m_narrowing;
    narrowing.markedOnly = !narrowing.markedOnly;
    SetNarrowing(narrowing);
}

void TMainForm::ClearMarksClick()
{
    SetMarks({});
}

QStringList TMainForm::MarkedFamilies() const
{
    QStringList out;
    if (m_marks.isEmpty())
        return out;
    for (const auto &entry : m_listing.All().entries()) {
        if (m_marks.contains(entry.name))
            out << entry.name;
    }
    return out;
}

int TMainForm::markWidth() const
{
    if (m_marks.isEmpty())
        return 0;
    for (const auto &entry : FontList.entries()) {
        if (m_marks.contains(entry.name))
            return MainGrid->RowHeights(0) / 2 + 2;
    }
    return 0;
}

void TMainForm::drawMark(TCanvas &canvas, const QRect &rect) const
{
    QPainter *painter = canvas.painter();
    if (!painter)
        return;
    // A check mark at the right of the number, in the text's colour, as
    // high as half the header row.
    const int size = std::max(6, MainGrid->RowHeights(0) / 2);
    const QRectF box(rect.right() - size - 1, rect.top() + (std::min(rect.height(), 20) - size) / 2.0, size,
                     size);
    QPainterPath tick;
    tick.moveTo(box.left() + 0.1 * size, box.top() + 0.55 * size);
    tick.lineTo(box.left() + 0.4 * size, box.top() + 0.85 * size);
    tick.lineTo(box.left() + 0.95 * size, box.top() + 0.15 * size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(
        QPen(canvas.fontColor(), std::max(1.5, size / 5.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(tick);
    painter->restore();
}

void TMainForm::SetShapingFeatures(const QString &text)
{
    const TFeatureList list = ParseFeatureList(text);
    m_featuresText = FeatureListText(list.features);
    m_features = FeatureSetNumber(list.features);
}

void TMainForm::FeaturesClick()
{
    QString text = m_featuresText;
    if (!EditShapingFeatures(this, text) || text == m_featuresText)
        return;
    SetShapingFeatures(text);
    // Every row is shaped again.
    UpdateRowHeights();
    MainGrid->Invalidate();
}

QString TMainForm::missingFeaturesText(qint32 row) const
{
    if (m_features == 0)
        return {};
    QStringList names;
    for (const quint32 tag : m_fontGrid.MissingFeaturesOf(row, Sample()))
        names << FeatureText(FeatureTagText(tag));
    if (names.isEmpty())
        return {};
    return tr("fehlende OpenType-Merkmale: %1").arg(names.join(QStringLiteral(", ")));
}

void TMainForm::drawMissingFeatures(TCanvas &canvas, const QRect &rect) const
{
    QPainter *painter = canvas.painter();
    if (!painter)
        return;
    // A corner at the top left of the number, inside the cell's raised
    // edge, in the colour of the fixed cells' text (it reads on light and
    // dark palettes alike), its sides a third of the header row long.
    const double size = std::max(6, MainGrid->RowHeights(0) * 7 / 20);
    const double left = rect.left() + 1;
    const double top = rect.top() + 1;
    QPainterPath corner;
    corner.moveTo(left, top);
    corner.lineTo(left + size, top);
    corner.lineTo(left, top + size);
    corner.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(corner, MainGrid->palette().color(QPalette::ButtonText));
    painter->restore();
}

void TMainForm::OwnScriptClick()
{
    m_fontGrid.SetOwnScript(OwnScriptAction->isChecked());
    UpdateRowHeights();
    MainGrid->Invalidate();
}

} // namespace kv
