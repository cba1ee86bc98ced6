// SPDX-License-Identifier: MIT
#pragma once

#include "app/familypagedata.h"
#include "platform/gdi/logfont.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace kv {

class TCharacterGrid;
class TElidedLabel;
class TFontHandle;
class TWaterfall;

// What the details need of the main window: the sample text and the
// grid's sample settings (weight, italic, underline, strike-out, quality,
// precision).
struct TFamilyPageSample
{
    QString text;
    TLogFont font;
};

// A family's own page, "Schriftdetails": its faces (each with the sample
// drawn by the text engine), a variable font's axes, a waterfall of sizes,
// the characters by Unicode block and the languages they cover, the
// OpenType features and colour formats, the names and file of the face
// chosen above, and the copies of each face with the one the grid draws and
// the files that cannot be read whole. Modal, resizable, Escape closes; the
// pages are filled when they are first shown, the characters drawn as they
// come into view.
class TFamilyDetailsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TFamilyDetailsDialog(const QString &family, QWidget *parent = nullptr);
    TFamilyDetailsDialog(const QString &family, const TFamilyPageSample &sample, QWidget *parent = nullptr);
    ~TFamilyDetailsDialog() override;

    // The pages of Pages, in their order; and the face list's columns.
    enum Page
    {
        FacesPage,
        WaterfallPage,
        CharactersPage,
        FeaturesPage,
        NamesPage,
        CopiesPage,
        PageCount
    };
    enum FaceColumn
    {
        StyleColumn,
        SampleColumn,
        WeightColumn,
        SlantColumn,
        WidthColumn,
        FormatColumn,
        FileColumn
    };

    const TFamilyPageData &page() const { return m_page; }
    const std::vector<TFaceDetails> &faces() const { return m_page.faces; }

    TElidedLabel *TitleLabel = nullptr;
    QLabel *SummaryLabel = nullptr;
    QComboBox *FaceBox = nullptr; // the face the pages show
    QTabWidget *Pages = nullptr;

    // "Schnitte"
    QTreeWidget *FaceList = nullptr;
    QLabel *AxisTitle = nullptr;
    QTreeWidget *AxisList = nullptr;
    // "Wasserfall"
    TWaterfall *Waterfall = nullptr;
    // "Zeichen"
    QListWidget *BlockList = nullptr;
    TCharacterGrid *CharGrid = nullptr;
    QLabel *CharLabel = nullptr;
    QLabel *LanguagesLabel = nullptr;
    // "Merkmale"
    QTreeWidget *FeatureList = nullptr;
    QLabel *ScriptsLabel = nullptr;
    QLabel *ColourLabel = nullptr;
    // "Namen und Datei"
    QLabel *DesignerLabel = nullptr;
    QLabel *VendorLabel = nullptr;
    QLabel *CopyrightLabel = nullptr;
    QLabel *LicenceLabel = nullptr;
    QLabel *LicenceUrlLabel = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *PostScriptLabel = nullptr;
    QLabel *GlyphsLabel = nullptr;
    QLabel *UnitsLabel = nullptr;
    QLineEdit *FileEdit = nullptr;
    QLabel *FormatLabel = nullptr;
    QLabel *KindLabel = nullptr;
    QLabel *SizeLabel = nullptr;
    QLabel *ModifiedLabel = nullptr;
    // "Doppelte und Zustand"
    QTreeWidget *CopyList = nullptr;
    QLabel *CopiesLabel = nullptr;
    QTreeWidget *ProblemList = nullptr;
    QLabel *ProblemsLabel = nullptr;

    QPushButton *FolderBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    // The face of this row of FaceList (and FaceBox) is shown on the pages.
    void showFace(int row);
    int currentFace() const { return m_face; }
    // Opens the folder of the shown face's file in the file manager.
    void FolderBtnClick();
    // Shows the characters of one block (-1: all) of the shown face.
    void showBlock(int blockListRow);

    // The texts of the face list's columns.
    static QString weightText(int weight);
    static QString slantText(int slant);
    static QString widthText(int width);

    QSize sizeHint() const override;

private:
    void build();
    QWidget *buildFacesPage();
    QWidget *buildWaterfallPage();
    QWidget *buildCharactersPage();
    QWidget *buildFeaturesPage();
    QWidget *buildNamesPage();
    QWidget *buildCopiesPage();
    void fillCurrentPage();
    void fillWaterfall();
    void fillCharacters();
    void fillFeatures();
    void fillNames();
    void fillCopies();
    std::unique_ptr<TFontHandle> faceFont(int face, int pixelEm) const;
    QString faceTitle(int face) const;

    TFamilyPageSample m_sample;
    TFamilyPageData m_page;
    int m_face = -1;
    // Pages filled for the face shown (by page index); cleared when it changes.
    std::vector<bool> m_filled;
    std::vector<std::pair<char32_t, char32_t>> m_characters; // of the face shown
};

// Shows the page of this family and returns when it is closed.
void ShowFamilyDetails(QWidget *parent, const QString &family, const TFamilyPageSample &sample);

} // namespace kv
