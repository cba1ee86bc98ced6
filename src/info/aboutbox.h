// SPDX-License-Identifier: MIT
#pragma once

#include "platform/system/scopedhook.h"

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;
class QUrl;

namespace kv {

class TGauge;
class TLabel;
class TNotebook;
class TPanel;
class TScroller;
class TSystem;
class TTimeStamp;

// "11.77 Mb" for 12,345,678 bytes: mebibytes, two decimals, always ".".
QString FreeMemText(qint64 bytes);
// The bar colour of a resource gauge at that progress.
QColor GaugeBarColor(int progress);
// The hint of the web-site link: its text when that starts with "http://" in
// any case, else "http://" + the text.
QString LinkHint(const QString &linkText);
// The address handed to the desktop: at most 254 characters, taken as they
// stand as far as an address allows (blanks become %20, nothing else changes).
QUrl ShellAddress(const QString &text);
// The notes web site: "http://" + its host + "/".
QString NotesSiteAddress();

// The information dialog: the program icon, live system figures and the notes
// on a page book, version and copyright lines, a hidden time stamp and links.
class TAboutBox final : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner = nullptr);
    ~TAboutBox() override;

    TPanel *Panel = nullptr;
    QPushButton *OKButton = nullptr;
    TLabel *ProductName = nullptr;
    TLabel *Version = nullptr;
    TLabel *Copyright = nullptr;
    TSystem *SystemCheck = nullptr;
    QTimer *AboutTimer = nullptr;
    TScroller *Scroller = nullptr;
    TNotebook *Notebook = nullptr;
    QLabel *ProgramIcon = nullptr;
    TLabel *LinkLabel = nullptr;
    TLabel *MailLabel = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TGauge *LoadMemGauge = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *FreeMemLabel = nullptr;
    TLabel *FreeLabel = nullptr;
    TLabel *MhzLbLabel = nullptr;
    TGauge *SysGauge = nullptr;
    TLabel *SystemLabel = nullptr;
    TLabel *GDILabel = nullptr;
    TGauge *UserGauge = nullptr;
    TGauge *GDIGauge = nullptr;
    TLabel *UserLabel = nullptr;
    TLabel *MhzLabel = nullptr;
    TLabel *Label1 = nullptr;
    TTimeStamp *TimeStamp = nullptr;

    void FormCreate();
    void FormShow();
    // key: Windows virtual-key code.
    void FormKeyDown(quint16 &key);
    void FormKeyPress(QChar &key);
    void AboutTimerTimer();
    void ScrollerClick();
    void LinkLabelClick(QObject *sender);
    void MailLabelClick();

    // A new note page with a label showing text; returns the label.
    TLabel *AddNoteLabel(const QString &text);
    // Appends a page named after the current page count; returns it.
    QWidget *AddNotePage();
    // Shows one free-resource figure (percent, below 0 when unknown) on its
    // gauge and greys its label when unknown.
    void ShowResource(TGauge *gauge, int value, TLabel *label);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildComponents();
};

// One note page per string, in order.
void AddNotes(const QStringList &lines, TAboutBox &box);

// Opens the dialog for the main window's information button: created, filled
// with the notes, shown modally and freed, every time.
void ShowAboutBox(QWidget *owner);

// Tests: when set, ShowAboutBox hands the filled dialog to the hook instead of
// showing it modally, and frees it when the hook returns. Returns the previous hook.
using AboutBoxShowHook = std::function<void(TAboutBox &box)>;
AboutBoxShowHook SetAboutBoxShowHook(AboutBoxShowHook hook);
using ScopedAboutBoxShowHook = TScopedHook<AboutBoxShowHook, &SetAboutBoxShowHook>;

} // namespace kv
