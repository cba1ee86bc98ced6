// SPDX-License-Identifier: MIT
#pragma once

#include "app/mainkeys.h"
#include "catalogue/familylisting.h"
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "catalogue/typeahead.h"
#include "platform/gdi/coverage.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/form.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

namespace kv {

struct MainSetting;
struct SettingAccess;
class TComboBox;
class TFilterPanel;
class TFindBar;
class TFontHandle;
class TFormStorage;
class THintWindow;
class WidgetPlacementSource;
class TLabel;
class TMemo;
class TPanel;
class TPrintDialog;
class TSpeedButton;
class TSpinEdit;

// The main window: the sample controls above, the font grid below.
class TMainForm final : public TForm
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Controls, by the names the rest of the program uses.
    TPanel *TopPanel = nullptr;
    TMemo *SampleMemo = nullptr;
    TSpeedButton *TrueTypeBtn = nullptr;
    TSpeedButton *OtherBtn = nullptr;
    TSpeedButton *CursivBtn = nullptr;
    TSpeedButton *UnderlineBtn = nullptr;
    TSpeedButton *StrikeOutBtn = nullptr;
    TLabel *Label3 = nullptr;
    TSpinEdit *BoldEdit = nullptr;
    TSpeedButton *PrintBtn = nullptr;
    TSpeedButton *HelpBtn = nullptr;
    TSpeedButton *InfoBtn = nullptr;
    TSpeedButton *ExitBtn = nullptr;
    TLabel *Label1 = nullptr;
    TSpinEdit *SizeEdit = nullptr;
    TLabel *Label2 = nullptr;
    TSpinEdit *AngleEdit = nullptr;
    TLabel *Label4 = nullptr;
    TSpinEdit *OrientEdit = nullptr;
    TSpeedButton *MoreBtn = nullptr;
    TSpeedButton *DefaultBtn = nullptr;
    TLabel *CntLabel = nullptr;
    TDrawGrid *MainGrid = nullptr;
    TPanel *MorePanel = nullptr;
    TComboBox *CharsetBox = nullptr;
    TComboBox *QualityBox = nullptr;
    TComboBox *OutPrecBox = nullptr;
    TComboBox *ClipPrecBox = nullptr;
    TComboBox *PitchBox = nullptr;
    TComboBox *FamilyBox = nullptr;
    TPrintDialog *PrintDialog = nullptr;
    std::unique_ptr<TFormStorage> FormStorage;

    // Start-up and layout.
    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormResize(QObject *sender);
    void FormDestroy(QObject *sender);

    // The catalogue.
    // asFirstFill: every family, as the first fill lists them.
    void FillFontList(bool asFirstFill = false);
    int FontFamilyCallback(const QString &faceName, int fontType, int familyIndex = -1);
    void TrueTypeBtnClick(QObject *sender);
    void FitNameColumns();

    // Commands and keys.
    void CursivBtnClick(QObject *sender);
    void UnderlineBtnClick(QObject *sender);
    void SizeEditChange(QObject *sender);
    void CharsetBoxChange(QObject *sender);
    void MoreBtnClick(QObject *sender);
    void DefaultBtnClick(QObject *sender);
    void HelpBtnClick(QObject *sender);
    void ExitBtnClick(QObject *sender);
    void PrintBtnClick(QObject *sender);
    void InfoBtnClick(QObject *sender);
    void FormKeyDown(QObject *sender, quint16 &key, TShiftState shift);
    void MainGridKeyDown(QObject *sender, quint16 &key, TShiftState shift);
    void SampleMemoKeyDown(QObject *sender, quint16 &key, TShiftState shift);
    void SampleMemoKeyPress(QObject *sender, QChar &key);
    void FormKeyPress(QObject *sender, QChar &key);
    void MainGridKeyPress(QObject *sender, QChar &key);
    // A command of the key table (mainkeys.h), as its key runs it.
    void RunCommand(TMainCommand command);

    // Finding a font: the grid's menu (right click), the copy of the
    // current row's name, the filter on the sample text's characters and
    // the details of the current family.
    QMenu *GridMenu = nullptr;
    QAction *CopyNameAction = nullptr;
    QAction *SampleFilterAction = nullptr;
    QAction *DetailsAction = nullptr;
    // The search text beside the current row while letters are typed.
    THintWindow *SearchTip = nullptr;
    void MainGridContextMenu(const QPoint &pos, bool byMouse);
    void CopyFontName();
    void SampleFilterClick();
    void DetailsClick();
    // The filter keeps only families that draw every character of the
    // sample; off at every start, not saved.
    bool SampleFilter() const;
    // The height the default command sets, which Ctrl+0 sets too.
    static int DefaultSize();
    // Ctrl+Plus and Ctrl+Minus: the height one step larger or smaller, its
    // sign kept.
    static int ZoomedSize(int value, int step);

    // Narrowing the list: the find field over the grid (Ctrl+F), the
    // filter panel (Ctrl+L) and the marks (Space, "Nur markierte"). Each
    // change refills the list from the families of the last enumeration
    // (the filter buttons' states of that fill kept), keeping the current
    // family current where it is still listed.
    TFindBar *FindBar = nullptr;
    TFilterPanel *FilterPanel = nullptr;
    QAction *FindAction = nullptr;
    QAction *FilterPanelAction = nullptr;
    QAction *MarkAction = nullptr;
    QAction *MarkedOnlyAction = nullptr;
    QAction *ClearMarksAction = nullptr;
    // The own script: a family that draws none of the sample's letters
    // shows a sample in a script it covers (TFontGrid::SetOwnScript). Off
    // at first, kept in the settings file.
    QAction *OwnScriptAction = nullptr;
    void OwnScriptClick();
    // The OpenType features every sample is shaped with (featurelist.h):
    // set in a dialog from the grid's menu, Ctrl+Shift+O or the button below
    // the "..." panel, kept in the settings file. A row whose face lacks a
    // feature turned on carries a corner at its number.
    QAction *FeaturesAction = nullptr;
    QPushButton *FeaturesBtn = nullptr;
    void FeaturesClick();
    // The features as the settings keep them, read: "smcp, -liga".
    const QString &ShapingFeatures() const { return m_featuresText; }
    void SetShapingFeatures(const QString &text);
    void FindBarOpen();
    void FindTextChange(const QString &text);
    void FindBarAccept();
    void FindBarClose();
    // Shows the filter panel with the focus in it, or hides it.
    void FilterPanelClick();
    void FilterPanelChange();
    const TNarrowing &narrowing() const { return m_narrowing; }
    void SetNarrowing(const TNarrowing &narrowing);
    void NarrowFontList();
    // The marked families, by name; they stay marked across lists and starts.
    const QSet<QString> &marks() const { return m_marks; }
    bool IsMarked(const QString &family) const { return m_marks.contains(family); }
    void SetMarks(const QSet<QString> &marks);
    // Marks the selected rows, or takes their marks away when all of them
    // are marked.
    void MarkClick();
    void MarkedOnlyClick();
    void ClearMarksClick();
    // The marked families the catalogue has, in the list's order.
    QStringList MarkedFamilies() const;

    // The settings file's own keys of this window.
    void FormStorageSavePlacement(TFormStorage *sender);
    void FormStorageRestorePlacement(TFormStorage *sender);

    // The sample settings and text, read from the controls.
    GridSample Sample() const;
    // A new font of the sample settings for this family.
    std::unique_ptr<TFontHandle> CreateSampleFont(const QString &faceName) const;
    // The sample as the cells draw it: the memo's lines joined by CR LF, at
    // most 255 characters.
    QString SampleText() const;

    // The grid.
    void MainGridDrawCell(QObject *sender, qint32 col, qint32 row, const QRect &rect, TGridDrawState state);
    // A change's rebuild measures the rows in reach of the view at once and
    // the others while the window is idle; FinishRowHeights measures those
    // left now, as printing needs them.
    void UpdateRowHeights();
    void FinishRowHeights();
    bool rowHeightsPending() const { return m_fontGrid.RowHeightsPending(); }
    // How long a rebuild measures rows beyond reach before it leaves them
    // for idle time.
    void setRebuildBudget(qint64 ns) { m_rebuildBudgetNs = ns; }

    const TFontList &fontList() const { return FontList; }
    // Every family of the last fill and the sample filter's kept answers.
    TFamilyListing &familyListing() { return m_listing; }
    qint32 totalFontCount() const { return TotalFontCount; }
    bool formShown() const { return FormShown; }
    QString settingsFileName() const { return SettingsFileName; }

    static QString BoldEditHint();
    static QString DefaultSampleText();
    // The families the window and its dialogs name for their own texts, the
    // sample box's first (see SplitFontConfigurationForInterface).
    static QStringList InterfaceFamilies();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createFormStorage();
    void nameControls();
    void fitCaptions();
    void connectHandlers();
    void layoutControls();
    // The six lists' items, from the settings' table.
    void fillBoxes();
    // The control behind a setting of the table (mainsettings.h), by its name.
    SettingAccess bind(const MainSetting &setting);

    void showTypeAhead(int match);
    // The keyboard's way to a control's own menu (Shift+F10).
    static void openContextMenuOf(QWidget *widget);
    void refillForSample();
    // After a fill: the row count, the count label, the columns and the
    // rows; the current family kept where keepFamily names one still listed.
    void showFontList(const QString &keepFamily);
    // The refill once a scan of the fonts that could not be waited for is
    // done, and what the window shows meanwhile.
    void refillAfterScan();
    void showScanWaiting(bool waiting);
    void showCount(bool firstFill = false);
    QVector<TFontList::Entry> keptFamilies();
    void placeFindBar();
    void placeFilterPanel();
    // Prints the marked families, in the list's order, as the grid draws them.
    void printMarked(const QString &title);
    // The filter panel's boxes and the menu's check items as m_narrowing has them.
    void showNarrowingControls();
    QPointer<QWidget> m_focusBeforeFilters;
    void markRows(qint32 first, qint32 last);
    int markWidth() const;
    void drawMark(TCanvas &canvas, const QRect &rect) const;

    std::unique_ptr<WidgetPlacementSource> m_placement;
    TTypeAhead m_typeAhead;
    QElapsedTimer m_clock;
    // The key-down before a key-press held Ctrl or Alt: its character is
    // not typed into the search.
    bool m_commandKey = false;
    // The form took the key-down of a zoom key; its character goes too.
    bool m_swallowChar = false;
    // Where the focus was when a key opened the "..." panel.
    QPointer<QWidget> m_focusBeforePanel;
    // The sample of the fill under way while the sample filter is on.
    // Every family of the last enumeration, and the filter buttons' states
    // that enumeration filled the list with.
    TFamilyListing m_listing;
    bool m_filledTrueType = true;
    bool m_filledOther = true;
    // The first fill waits for the scan of the fonts (see FormShow).
    bool m_firstFillWaits = false;
    // How long a refill waits for the scan of the fonts before the window
    // goes on without it (and shows that it waits).
    static constexpr int kScanWaitMs = 500;
    TNarrowing m_narrowing;
    QSet<QString> m_marks;
    QString m_featuresText;
    quint32 m_features = 0;
    void drawMissingFeatures(TCanvas &canvas, const QRect &rect) const;
    QString missingFeaturesText(qint32 row) const;
    TFontList FontList;
    // Draws the cells and measures the rows of FontList.
    TFontGrid m_fontGrid{FontList};
    QTimer *m_measureRows = nullptr;
    qint64 m_rebuildBudgetNs = TFontGrid::InReachBudgetNs;
    // Wide enough for any catalogue: a 16-bit count wraps beyond 32,767 families.
    qint32 TotalFontCount = 0;
    bool FormShown = false;
    QString SettingsFileName;
};

} // namespace kv
