// SPDX-License-Identifier: MIT
#pragma once

#include "app/mainkeys.h"
#include "catalogue/fontgrid.h"
#include "catalogue/fontlist.h"
#include "catalogue/typeahead.h"
#include "platform/gdi/coverage.h"
#include "platform/vcl/drawgrid.h"
#include "platform/vcl/form.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTimer;

namespace kv {

struct MainSetting;
struct SettingAccess;
class TComboBox;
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
    void FillFontList();
    int FontFamilyCallback(const QString &faceName, int fontType);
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
    std::optional<TCoverageCheck> m_filterSample;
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
