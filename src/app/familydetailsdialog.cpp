// SPDX-License-Identifier: MIT
#include "app/familydetailsdialog.h"

#include "app/charactergrid.h"
#include "app/elidedlabel.h"
#include "app/facesample.h"
#include "app/language.h"
#include "app/waterfall.h"
#include "catalogue/featurenames.h"
#include "catalogue/languagenames.h"
#include "catalogue/unicodeblocks.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fonthandle.h"
#include "platform/system/filemanager.h"
#include "platform/vcl/application.h"
#include "platform/vcl/events.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Long texts (a whole licence in the name table) wrap and are cut after
// this many characters; the tool tip has more of them.
constexpr int kTextLength = 400;
// The em of the samples in the face list.
constexpr int kListSampleEm = 20;

QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This has to follow setTextInteractionFlags, which sets a focus policy of its own and would
    // undo this one.
    label->setFocusPolicy(Qt::TabFocus);
    label->setMinimumWidth(120);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// Shows a value, with a dash in place of an empty one. The labels are reused from face to face, so
// the tool tip is cleared when the new text is short; otherwise the long text of the previous face
// would stay in it.
void setValue(QLabel *label, const QString &text)
{
    const QString shown = text.isEmpty() ? QStringLiteral("–") : text;
    label->setText(Shortened(shown, kTextLength));
    label->setToolTip(shown.size() > kTextLength ? Shortened(shown, 4 * kTextLength) : QString());
    label->setAccessibleName(Shortened(shown, kTextLength));
}

// Gives a file size in the largest unit that reaches 1, with the exact bytes beside it: 1536
// becomes 1.5 KiB, 3145728 becomes 3.0 MiB, with the locale's decimal sign. A negative size gives
// an empty text, which setValue shows as a dash.
QString sizeText(qint64 bytes)
{
    const QLocale locale = InterfaceLocale();
    if (bytes < 0)
        return {};
    if (bytes < 1024)
        return TFamilyDetailsDialog::tr("%1 Bytes").arg(locale.toString(bytes));
    const double kib = double(bytes) / 1024.0;
    if (kib < 1024)
        return TFamilyDetailsDialog::tr("%1 KiB (%2 Bytes)")
            .arg(locale.toString(kib, 'f', 1), locale.toString(bytes));
    return TFamilyDetailsDialog::tr("%1 MiB (%2 Bytes)")
        .arg(locale.toString(kib / 1024.0, 'f', 1), locale.toString(bytes));
}

QString formatText(const QString &format)
{
    return format.isEmpty() ? TFamilyDetailsDialog::tr("unbekannt") : format;
}

// Six significant digits keep whole axis values such as 400 free of decimals, while 62.5 keeps its
// fraction.
QString number(double value)
{
    return InterfaceLocale().toString(value, 'g', 6);
}

// Puts the embedding permission into words. A negative value gives an empty text, and fillNames
// then leaves the note out. The bits are tested from 0x0002 upwards and the first one set decides;
// higher bits play no part, so 0x0104 reads the same as 0x0004.
QString embeddingText(int fsType)
{
    if (fsType < 0)
        return {};
    // OS/2 fsType: the lowest four bits, bit 1 to 3 exclusive in practice.
    if (fsType & 0x0002)
        return TFamilyDetailsDialog::tr("nicht erlaubt");
    if (fsType & 0x0004)
        return TFamilyDetailsDialog::tr("nur zum Ansehen und Drucken");
    if (fsType & 0x0008)
        return TFamilyDetailsDialog::tr("zum Bearbeiten");
    return TFamilyDetailsDialog::tr("ohne Einschränkung");
}

// Draws each row's sample in its own face.
class SampleDelegate final : public QStyledItemDelegate
{
public:
    using Maker = std::function<std::unique_ptr<TFontHandle>(int row)>;
    SampleDelegate(QObject *parent, Maker maker, QString text)
        : QStyledItemDelegate(parent), m_maker(std::move(maker)), m_text(std::move(text))
    {
    }

    // Paints in two steps: the style draws the cell's background, selection and focus with the
    // text emptied, then the sample goes on top in the face's own font. Without emptying the text,
    // both would be drawn over each other. A row whose font cannot be made keeps its plain cell.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const TFontHandle *font = fontFor(index.row());
        if (!font)
            return;
        // A selected row has the highlight behind it, so the sample needs the palette's matching
        // text colour.
        const QColor colour = opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::Text);
        DrawFaceLine(*painter, opt.rect.adjusted(4, 0, -2, 0), opt.rect.left() + 4, *font, m_text, colour);
    }

    // The height follows the face's own font, as tall faces need more than the list's text line.
    // The width is fixed at 320, the width buildFacesPage gives the column, so no sample has to be
    // measured.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TFontHandle *font = fontFor(index.row());
        const int height = font ? font->height() + 8 : option.fontMetrics.height();
        return QSize(320, std::max(height, option.fontMetrics.height() + 8));
    }

private:
    // Makes a row's font at its first use and keeps it for the delegate's lifetime. The cache goes
    // by row number, so the list must keep its order: after sorting, rows would show the samples
    // of other faces. A null result is not remembered as a failure; the maker is asked again at
    // the next call.
    const TFontHandle *fontFor(int row) const
    {
        if (row < 0)
            return nullptr;
        if (size_t(row) >= m_fonts.size())
            m_fonts.resize(size_t(row) + 1);
        if (!m_fonts[size_t(row)])
            m_fonts[size_t(row)] = m_maker(row);
        return m_fonts[size_t(row)].get();
    }

    // Called from paint and sizeHint, so whatever the maker captures has to live as long as the
    // list.
    Maker m_maker;
    QString m_text;
    mutable std::vector<std::unique_ptr<TFontHandle>> m_fonts;
};

// A page in a frameless scroll area: on a screen too small for the page's
// lists (a small screen at a scale factor of 2), the page scrolls instead
// of pushing the dialog's buttons off the screen.
QWidget *scrollable(QWidget *page)
{
    // The area takes over the page's parent before setWidget moves the page into the area. The
    // page therefore needs to be created with its final parent.
    auto *scroll = new QScrollArea(page->parentWidget());
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The lists inside take the focus, not the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(page);
    return scroll;
}

// Makes a flat list with one selectable row. The feature and copy lists, which have child rows,
// turn the root decoration on again after this call. Sorting stays off, which the face list relies
// on because its row numbers are indexes into m_page.faces.
QTreeWidget *tree(QWidget *parent, const QStringList &headers)
{
    auto *list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);
    return list;
}

} // namespace

// Gives the number and the name of the nearest hundred: 400 gives step 4, "Normal"; 350 also
// rounds to 4, while 349 gives 3, "Leicht". The clamp keeps weights outside 50 to 949 inside the
// table, so 1000 is named like 900. The names are only marked for translation here and looked up
// at each call.
QString TFamilyDetailsDialog::weightText(int weight)
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Dünn"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Extraleicht"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Leicht"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Normal"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Mittel"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Halbfett"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Fett"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Extrafett"),
                                        QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "Schwarz")};
    const int step = std::clamp((weight + 50) / 100, 1, 9);
    return QString::number(weight) + QStringLiteral(" (") +
           QCoreApplication::translate("kv::TFamilyDetailsDialog", names[step - 1]) + QLatin1Char(')');
}

// Names the three values 0, 100 and 110, which are fontconfig's roman, italic and oblique. Another
// slant is shown as its number.
QString TFamilyDetailsDialog::slantText(int slant)
{
    if (slant == 0)
        return tr("aufrecht");
    if (slant == 100)
        return tr("kursiv");
    if (slant == 110)
        return tr("schräg");
    return QString::number(slant);
}

// Looks for an exact match among fontconfig's width values. There is no rounding to a neighbour:
// 75 gives "schmal", but 80 gives "80".
QString TFamilyDetailsDialog::widthText(int width)
{
    static const struct
    {
        int value;
        const char *name;
    } widths[] = {{50, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "ultraschmal")},
                  {63, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "extraschmal")},
                  {75, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "schmal")},
                  {87, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "halbschmal")},
                  {100, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "normal")},
                  {113, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "halbbreit")},
                  {125, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "breit")},
                  {150, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "extrabreit")},
                  {200, QT_TRANSLATE_NOOP("kv::TFamilyDetailsDialog", "ultrabreit")}};
    for (const auto &w : widths) {
        if (w.value == width)
            return QCoreApplication::translate("kv::TFamilyDetailsDialog", w.name);
    }
    return QString::number(width);
}

TFamilyDetailsDialog::TFamilyDetailsDialog(const QString &family, QWidget *parent)
    : TFamilyDetailsDialog(family, TFamilyPageSample{}, parent)
{
}

// Reads the family's data once, before any widget exists; the pages then work from m_page. The
// sample is reduced to one line before build() runs, because the face list's delegate takes its
// own copy of the text there and would not see a later change. A blank sample shows the family's
// name.
TFamilyDetailsDialog::TFamilyDetailsDialog(const QString &family, const TFamilyPageSample &sample,
                                           QWidget *parent)
    : QDialog(parent), m_sample(sample), m_page(ReadFamilyPage(family, sample.font))
{
    m_sample.text = SampleLine(sample.text, family);
    build();
}

TFamilyDetailsDialog::~TFamilyDetailsDialog() = default;

// Makes a font for a face of this dialog. Two numberings meet here: face counts in m_page.faces,
// as the rows of FaceList and FaceBox do, while the faceIndex inside it counts in the catalogue.
// Face -1, which stands for no selection, gives null, and callers have to expect that.
std::unique_ptr<TFontHandle> TFamilyDetailsDialog::faceFont(int face, int pixelEm) const
{
    if (face < 0 || size_t(face) >= m_page.faces.size())
        return nullptr;
    return FaceFont(m_page.catalogue, m_page.faces[size_t(face)].faceIndex, FaceStyles(m_sample.font),
                    pixelEm);
}

// Names a face for the list and the box. The index is not checked, so it must be valid. The grid's
// face is tested first and so is not marked as a copy as well; otherwise a face is marked as a
// copy when it belongs to a group that draws another member.
QString TFamilyDetailsDialog::faceTitle(int face) const
{
    const TFaceDetails &f = m_page.faces[size_t(face)];
    QString title = f.style.isEmpty() ? tr("(ohne Namen)") : f.style;
    if (face == m_page.gridFace)
        return title + tr(" – im Raster");
    for (const TFamilyPageData::Copies &copies : m_page.copies)
        if (copies.drawn != face &&
            std::find(copies.faces.begin(), copies.faces.end(), face) != copies.faces.end())
            return title + tr(" – Kopie");
    return title;
}

// Builds the whole window, then selects the first face. The order matters: widgets first, then the
// connections, then showFace. showFace touches FolderBtn, FaceBox, FaceList and the axis widgets,
// so they must exist by then, and connecting late keeps the filling of the box and the tabs from
// starting page fills early.
void TFamilyDetailsDialog::build()
{
    const QString family = m_page.family;
    setWindowTitle(tr("Schriftdetails – ") + Shortened(family, 80));
    setModal(true);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);

    TitleLabel = new TElidedLabel(this);
    TitleLabel->setText(family);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.25);
    TitleLabel->setFont(bold);
    layout->addWidget(TitleLabel);

    SummaryLabel = new QLabel(this);
    SummaryLabel->setWordWrap(true);
    SummaryLabel->setTextFormat(Qt::PlainText);
    SummaryLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    {
        const int faces = int(m_page.faces.size());
        QStringList parts;
        parts << (faces == 1 ? tr("1 Schnitt") : tr("%1 Schnitte").arg(faces));
        QStringList formats;
        // Each format is listed once, in the order of the faces: two TrueType faces and one CFF
        // face give two entries.
        for (const TFaceDetails &f : m_page.faces)
            if (!formats.contains(formatText(f.format)))
                formats << formatText(f.format);
        if (!formats.isEmpty())
            parts << formats.join(QStringLiteral(", "));
        if (!m_page.copies.empty())
            parts << tr("%1 doppelt installiert").arg(m_page.copies.size());
        if (!m_page.problems.empty())
            parts << tr("%1 nicht lesbar").arg(m_page.problems.size());
        SummaryLabel->setText(faces == 0 ? tr("Diese Familie hat keinen Schnitt im Katalog.")
                                         : parts.join(QStringLiteral(" · ")));
    }
    layout->addWidget(SummaryLabel);

    auto *faceRow = new QHBoxLayout;
    auto *faceLabel = new QLabel(tr("&Schnitt:"), this);
    FaceBox = new QComboBox(this);
    FaceBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FaceBox->setMinimumContentsLength(16);
    faceLabel->setBuddy(FaceBox);
    // The entries go in by the order of m_page.faces, so that a row of the box can be passed to
    // showFace as a face index.
    for (size_t i = 0; i < m_page.faces.size(); ++i)
        FaceBox->addItem(Shortened(faceTitle(int(i)), 80));
    FaceBox->setEnabled(!m_page.faces.empty());
    faceRow->addWidget(faceLabel);
    faceRow->addWidget(FaceBox, 1);
    layout->addLayout(faceRow);

    Pages = new QTabWidget(this);
    Pages->setAccessibleName(tr("Seiten der Schriftdetails"));
    // The order of the tabs must match the page constants, since fillCurrentPage compares the
    // tab's index with them. The waterfall and the names page are scroll areas already and are
    // added without scrollable().
    Pages->addTab(scrollable(buildFacesPage()), tr("Sc&hnitte"));
    Pages->addTab(buildWaterfallPage(), tr("&Wasserfall"));
    Pages->addTab(scrollable(buildCharactersPage()), tr("&Zeichen"));
    Pages->addTab(scrollable(buildFeaturesPage()), tr("&Merkmale"));
    Pages->addTab(buildNamesPage(), tr("&Namen und Datei"));
    // The number in the tab's title adds unreadable files and groups of copies, so problems can be
    // noticed without opening the page: 2 and 1 give "(3)".
    Pages->addTab(scrollable(buildCopiesPage()),
                  m_page.problems.empty() && m_page.copies.empty()
                      ? tr("&Doppelte und Zustand")
                      : tr("&Doppelte und Zustand (%1)").arg(m_page.problems.size() + m_page.copies.size()));
    layout->addWidget(Pages, 1);

    auto *buttons = new QDialogButtonBox(this);
    FolderBtn = buttons->addButton(tr("Ordner öffnen"), QDialogButtonBox::ActionRole);
    CloseBtn = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FolderBtn, &QPushButton::clicked, this, [this] { InvokeHandler([this] { FolderBtnClick(); }); });
    // The list and the box both lead to showFace, which brings the other into line. A null item,
    // as when the selection is cleared, is ignored.
    connect(FaceList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            showFace(FaceList->indexOfTopLevelItem(item));
    });
    connect(FaceBox, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0)
            showFace(row);
    });
    connect(Pages, &QTabWidget::currentChanged, this, [this] { fillCurrentPage(); });

    // This must have its full size before anything calls fillCurrentPage, which indexes it without
    // looking at its length.
    m_filled.assign(PageCount, false);
    // Opens on the face the grid draws, or on the first when the grid draws none of them. An empty
    // family goes through showFace(-1), which disables the folder button and fills the open page
    // for no face.
    const int first = m_page.gridFace >= 0 ? m_page.gridFace : 0;
    if (!m_page.faces.empty())
        showFace(first);
    else
        showFace(-1);
    CloseBtn->setDefault(true);
}

// Builds the face list and, below it, the axis list. The face rows are filled here once and stay
// for the dialog's lifetime; the axes depend on the chosen face and are filled by showFace.
QWidget *TFamilyDetailsDialog::buildFacesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    FaceList = tree(page, {tr("Schnitt"), tr("Muster"), tr("Gewicht"), tr("Neigung"), tr("Breite"),
                           tr("Format"), tr("Datei")});
    FaceList->setAccessibleName(tr("Schnitte"));
    // The delegate is owned by the list, and its maker uses this dialog; the list is a child of
    // the dialog, so the pointer holds while rows are drawn.
    FaceList->setItemDelegateForColumn(
        SampleColumn, new SampleDelegate(
                          FaceList, [this](int row) { return faceFont(row, kListSampleEm); }, m_sample.text));
    for (size_t i = 0; i < m_page.faces.size(); ++i) {
        const TFaceDetails &face = m_page.faces[i];
        auto *item = new QTreeWidgetItem(FaceList);
        item->setText(StyleColumn, Shortened(faceTitle(int(i)), 80));
        // The sample column is drawn; its text is for assistive technology.
        item->setData(SampleColumn, Qt::AccessibleTextRole, m_sample.text);
        item->setText(WeightColumn, weightText(face.weight));
        item->setText(SlantColumn, slantText(face.slant));
        item->setText(WidthColumn, widthText(face.width));
        item->setText(FormatColumn, formatText(face.format));
        item->setText(FileColumn, QFileInfo(QString::fromLocal8Bit(face.file)).fileName());
        item->setToolTip(FileColumn, QString::fromLocal8Bit(face.file));
        if (int(i) == m_page.gridFace) {
            QFont font = FaceList->font();
            font.setBold(true);
            item->setFont(StyleColumn, font);
        }
    }
    // The sample column is left out, as its cells have no display text to size by. It gets a fixed
    // width below, and the two columns with names from outside are capped so that one long name
    // does not push the others away.
    for (int col : {StyleColumn, WeightColumn, SlantColumn, WidthColumn, FormatColumn, FileColumn})
        FaceList->resizeColumnToContents(col);
    FaceList->setColumnWidth(StyleColumn, std::min(FaceList->columnWidth(StyleColumn), 240));
    FaceList->setColumnWidth(FileColumn, std::min(FaceList->columnWidth(FileColumn), 260));
    FaceList->setColumnWidth(SampleColumn, 320);
    layout->addWidget(FaceList, 3);

    AxisTitle = new QLabel(tr("&Achsen der variablen Schrift:"), page);
    AxisList =
        tree(page, {tr("Achse"), tr("Name"), tr("Minimum"), tr("Standard"), tr("Maximum"), tr("Im Raster")});
    AxisList->headerItem()->setToolTip(
        5, tr("Der Wert, mit dem das Raster die Schrift für seine Einstellungen zeichnet: Gewicht, Kursiv "
              "und Größe stellen die Achsen wght, ital oder slnt und opsz."));
    AxisTitle->setBuddy(AxisList);
    AxisList->setAccessibleName(tr("Achsen"));
    layout->addWidget(AxisTitle);
    layout->addWidget(AxisList, 1);
    return page;
}

// The waterfall keeps a size of its own instead of following the area, so large samples can be
// scrolled in both directions. fillWaterfall must therefore adjust the size after each change of
// font.
QWidget *TFamilyDetailsDialog::buildWaterfallPage()
{
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(false);
    scroll->setBackgroundRole(QPalette::Base);
    Waterfall = new TWaterfall(scroll);
    Waterfall->setAccessibleName(tr("Wasserfall"));
    scroll->setWidget(Waterfall);
    scroll->setFocusPolicy(Qt::StrongFocus);
    scroll->setAccessibleName(tr("Wasserfall"));
    return scroll;
}

// Builds the block list and languages on the left and the grid on the right. Data runs one way: a
// row in BlockList goes to showBlock, which gives the grid its characters, and the grid's
// currentChanged then writes the description below it.
QWidget *TFamilyDetailsDialog::buildCharactersPage()
{
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *blockTitle = new QLabel(tr("&Blöcke:"), left);
    BlockList = new QListWidget(left);
    BlockList->setAccessibleName(tr("Blöcke"));
    blockTitle->setBuddy(BlockList);
    leftLayout->addWidget(blockTitle);
    leftLayout->addWidget(BlockList, 2);
    auto *languageTitle = new QLabel(tr("Sprachen, die fontconfig abgedeckt sieht:"), left);
    languageTitle->setWordWrap(true);
    LanguagesLabel = valueLabel(left);
    auto *languageScroll = new QScrollArea(left);
    languageScroll->setWidgetResizable(true);
    languageScroll->setWidget(LanguagesLabel);
    languageScroll->setFrameShape(QFrame::NoFrame);
    languageScroll->setAccessibleName(tr("Sprachen"));
    leftLayout->addWidget(languageTitle);
    leftLayout->addWidget(languageScroll, 1);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    CharGrid = new TCharacterGrid(right);
    CharGrid->setToolTip(tr("Ein Klick wählt ein Zeichen, Strg+C kopiert es."));
    CharLabel = new QLabel(right);
    CharLabel->setTextFormat(Qt::PlainText);
    CharLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    CharLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rightLayout->addWidget(CharGrid, 1);
    rightLayout->addWidget(CharLabel);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The left side keeps a stretch of 0, so extra width goes to the grid.
    splitter->setStretchFactor(1, 3);

    connect(BlockList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showBlock(row);
    });
    // Index -1 means that no character is chosen, and the line is emptied so that it does not
    // describe a character from the previous block.
    connect(CharGrid, &TCharacterGrid::currentChanged, this, [this](int index) {
        CharLabel->setText(index >= 0 ? TCharacterGrid::describe(CharGrid->currentCharacter()) +
                                            tr("   (Strg+C kopiert das Zeichen)")
                                      : QString());
    });
    return splitter;
}

QWidget *TFamilyDetailsDialog::buildFeaturesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(tr("&OpenType-Merkmale des Schnitts:"), page);
    FeatureList = tree(page, {tr("Merkmal")});
    FeatureList->setRootIsDecorated(true);
    FeatureList->setAccessibleName(tr("OpenType-Merkmale"));
    title->setBuddy(FeatureList);
    auto *form = new QFormLayout;
    ScriptsLabel = valueLabel(page);
    ColourLabel = valueLabel(page);
    form->addRow(tr("Schriftsysteme:"), ScriptsLabel);
    form->addRow(tr("Farbglyphen:"), ColourLabel);
    layout->addWidget(title);
    layout->addWidget(FeatureList, 1);
    layout->addLayout(form);
    return page;
}

// Builds the form of names and file facts, with the values left for fillNames. The path gets a
// read-only line edit instead of a wrapping label, so it stays on one line and can be selected and
// scrolled.
QWidget *TFamilyDetailsDialog::buildNamesPage()
{
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(tr("Namen und Datei"));
    auto *page = new QWidget(scroll);
    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Takes the member pointer by reference: it creates the label and stores it in the member in
    // one step. fillNames uses these pointers without a check, so a new value label needs its row
    // here.
    const auto row = [&](const QString &title, QLabel *&label) {
        label = valueLabel(page);
        auto *name = new QLabel(title, page);
        name->setBuddy(label);
        form->addRow(name, label);
    };
    row(tr("Gestaltung:"), DesignerLabel);
    row(tr("Hersteller:"), VendorLabel);
    row(tr("Copyright:"), CopyrightLabel);
    row(tr("Lizenz:"), LicenceLabel);
    row(tr("Lizenz im Netz:"), LicenceUrlLabel);
    row(tr("Version:"), VersionLabel);
    row(tr("PostScript-Name:"), PostScriptLabel);
    row(tr("Glyphen:"), GlyphsLabel);
    row(tr("Einheiten pro Geviert:"), UnitsLabel);
    FileEdit = new QLineEdit(page);
    FileEdit->setReadOnly(true);
    FileEdit->setFrame(false);
    FileEdit->setMinimumWidth(120);
    {
        auto *name = new QLabel(tr("Datei:"), page);
        name->setBuddy(FileEdit);
        form->addRow(name, FileEdit);
    }
    row(tr("Format:"), FormatLabel);
    row(tr("Art:"), KindLabel);
    row(tr("Dateigröße:"), SizeLabel);
    row(tr("Geändert:"), ModifiedLabel);
    // The area takes the page after the layout is in place; a layout added later would not be
    // taken into account by the scroll area.
    scroll->setWidget(page);
    return scroll;
}

// Both halves of this page have a label that stays visible and a list that fillCopies hides when
// it has no rows, so an empty family state reads as a sentence and not as a blank list.
QWidget *TFamilyDetailsDialog::buildCopiesPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *copiesTitle = new QLabel(tr("&Mehrfach installierte Schnitte:"), page);
    CopyList = tree(page, {tr("Kopie"), tr("Format"), tr("Version"), tr("Ordner")});
    CopyList->setRootIsDecorated(true);
    CopyList->setAccessibleName(tr("Mehrfach installierte Schnitte"));
    copiesTitle->setBuddy(CopyList);
    CopiesLabel = valueLabel(page);
    auto *problemsTitle = new QLabel(tr("&Dateien, die sich nicht vollständig lesen lassen:"), page);
    ProblemList = tree(page, {tr("Datei"), tr("Grund")});
    ProblemList->setWordWrap(true);
    ProblemList->setAccessibleName(tr("Dateien, die sich nicht vollständig lesen lassen"));
    problemsTitle->setBuddy(ProblemList);
    ProblemsLabel = valueLabel(page);
    layout->addWidget(copiesTitle);
    layout->addWidget(CopiesLabel);
    layout->addWidget(CopyList, 1);
    layout->addWidget(problemsTitle);
    layout->addWidget(ProblemsLabel);
    layout->addWidget(ProblemList, 1);
    return page;
}

// Makes a face the current one for the whole dialog. It brings the box and the list into line,
// refills the axes and marks the other pages as out of date; the open page is refilled at once and
// the rest when their tab is opened. A row out of range selects no face, which m_face holds as -1.
void TFamilyDetailsDialog::showFace(int row)
{
    const bool valid = row >= 0 && size_t(row) < m_page.faces.size();
    FolderBtn->setEnabled(valid);
    // Choosing the current face again would refill the page and lose the place in the block list.
    // An invalid row is not stopped here, so an empty family still gets its pages filled.
    if (valid && row == m_face)
        return;
    m_face = valid ? row : -1;
    {
        // Without the blockers, setting one widget would send its change signal and call showFace
        // again in the middle of this call.
        const QSignalBlocker blockBox(FaceBox);
        const QSignalBlocker blockList(FaceList);
        FaceBox->setCurrentIndex(m_face);
        FaceList->setCurrentItem(valid ? FaceList->topLevelItem(row) : nullptr);
    }
    // The axes belong to the face's file.
    AxisList->clear();
    // A named empty vector lets axes refer to either list without copying, and lives as long as
    // the reference does.
    const std::vector<TFontAxis> none;
    const std::vector<TFontAxis> &axes = valid ? m_page.faces[size_t(row)].facts.axes : none;
    // The value the grid draws with, for the file of the face it draws.
    const bool gridFile =
        valid && m_page.gridFace >= 0 &&
        m_page.faces[size_t(row)].file == m_page.faces[size_t(m_page.gridFace)].file &&
        (m_page.faces[size_t(row)].index & 0xFFFF) == (m_page.faces[size_t(m_page.gridFace)].index & 0xFFFF);
    // Gives a value when the selected face lies in the same file and has the same low 16 bits of
    // the index as the grid's face. Indexes 0x10000 and 0x20000 thus both count as font 0 of the
    // file and show the grid's values. Other faces, and axes the grid does not set, get a dash.
    const auto gridValue = [&](const QString &tag) {
        if (gridFile) {
            for (const TVariationAxis &axis : m_page.gridAxes)
                if (axis.tag == VariationTagOf(tag))
                    return number(axis.value);
        }
        return QStringLiteral("–");
    };
    for (const TFontAxis &axis : axes) {
        auto *item = new QTreeWidgetItem(
            AxisList, {axis.tag, axis.name.isEmpty() ? QStringLiteral("–") : axis.name, number(axis.minimum),
                       number(axis.defaultValue), number(axis.maximum), gridValue(axis.tag)});
        Q_UNUSED(item);
    }
    // Most of the page goes to the face list when there are no axes to show.
    AxisTitle->setVisible(!axes.empty());
    AxisList->setVisible(!axes.empty());
    m_filled.assign(PageCount, false);
    // The axes were filled just above and the face rows in buildFacesPage, so this page has
    // nothing left to do.
    m_filled[FacesPage] = true;
    fillCurrentPage();
}

// Fills the open tab at its first showing after a change of face. This keeps costly work, such as
// listing a large face's characters, from running for tabs nobody opens. A second visit with the
// same face returns at once and keeps the page as it was left.
void TFamilyDetailsDialog::fillCurrentPage()
{
    const int index = Pages->currentIndex();
    if (index < 0 || index >= PageCount || m_filled[size_t(index)])
        return;
    m_filled[size_t(index)] = true;
    switch (index) {
    case WaterfallPage:
        fillWaterfall();
        break;
    case CharactersPage:
        fillCharacters();
        break;
    case FeaturesPage:
        fillFeatures();
        break;
    case NamesPage:
        fillNames();
        break;
    case CopiesPage:
        fillCopies();
        break;
    default:
        break;
    }
}

void TFamilyDetailsDialog::fillWaterfall()
{
    // The face is copied into the maker, so the fonts belong to the face chosen now even if one is
    // made after m_face has changed. Without a face, an empty maker is passed.
    const int face = m_face;
    Waterfall->setSample(face >= 0
                             ? TWaterfall::FontMaker([this, face](int em) { return faceFont(face, em); })
                             : TWaterfall::FontMaker(),
                         m_sample.text);
    // The scroll area does not resize the waterfall, so it has to take its new size itself.
    Waterfall->adjustSize();
}

// Reads the face's characters as ranges, lists their blocks and shows them all. m_characters has
// to be set first, because showBlock cuts its characters from it.
void TFamilyDetailsDialog::fillCharacters()
{
    m_characters = m_face >= 0 ? FaceCharacters(*m_page.catalogue, m_page.faces[size_t(m_face)].faceIndex)
                               : std::vector<std::pair<char32_t, char32_t>>();
    qint64 total = 0;
    for (const auto &[first, last] : m_characters)
        total += qint64(last - first) + 1;
    {
        // Clearing the list and setting its row would call showBlock while the list is half built
        // and the grid still has the old font maker. The signal is held back, and showBlock(0) is
        // called once below.
        const QSignalBlocker block(BlockList);
        BlockList->clear();
        BlockList->addItem(tr("Alle Blöcke: %1 Zeichen").arg(InterfaceLocale().toString(total)));
        for (const TBlockCount &count : CountByBlock(m_characters)) {
            auto *item = new QListWidgetItem(BlockCountText(count), BlockList);
            // The row number says nothing about the block, as blocks without characters need not
            // be listed. The block's own number is kept with the item for showBlock.
            item->setData(Qt::UserRole, count.block);
        }
        BlockList->setCurrentRow(0);
    }
    const int face = m_face;
    CharGrid->setFontMaker([this, face](int em) { return faceFont(face, em); });
    showBlock(0);

    QStringList languages;
    if (m_face >= 0)
        for (const QString &tag : m_page.faces[size_t(m_face)].languages)
            languages << LanguageName(tag);
    // Sorted after the tags have become names, since the order of the tags would look random in
    // the interface's language.
    languages.sort(Qt::CaseInsensitive);
    // Every language, however many: the label scrolls.
    LanguagesLabel->setText(
        languages.isEmpty() ? tr("keine")
                            : tr("%1: %2").arg(languages.size()).arg(languages.join(QStringLiteral(", "))));
}

// Gives the grid the characters of one row of the block list. Three cases share the loop: row 0
// takes everything, a block from 0 up cuts each range to the block's limits, and block -1 collects
// the characters that belong to no block, testing them one by one.
void TFamilyDetailsDialog::showBlock(int blockListRow)
{
    std::vector<char32_t> shown;
    const bool all = blockListRow <= 0;
    const int block = all ? -2 : BlockList->item(blockListRow)->data(Qt::UserRole).toInt();
    const TUnicodeBlock *range = block >= 0 ? &kUnicodeBlocks[block] : nullptr;
    for (const auto &[first, last] : m_characters) {
        char32_t from = first, to = last;
        if (range) {
            // For the Greek block, U+0370 to U+03FF, a range from U+0020 to U+03B1 is cut to
            // U+0370 to U+03B1. A range outside the block ends with from above to, and the loop
            // does not run.
            from = std::max(from, range->first);
            to = std::min(to, range->last);
        }
        for (char32_t c = from; c <= to && from <= to; ++c) {
            if (all || block >= 0 || UnicodeBlockOf(c) == -1)
                shown.push_back(c);
            // Leaves before the increment, so a range that ends at the largest char32_t value
            // cannot wrap round to 0 and run on.
            if (c == to)
                break;
        }
    }
    CharGrid->setCharacters(std::move(shown));
}

// Lists the face's features in two groups, substitution and positioning. If one table has
// features, both groups are shown, the other with a count of 0; if neither has, one row says why,
// telling a font without these tables from a format that has no features.
void TFamilyDetailsDialog::fillFeatures()
{
    FeatureList->clear();
    if (m_face < 0)
        return;
    const TFontFacts &facts = m_page.faces[size_t(m_face)].facts;
    const auto group = [this](const QString &title, const QStringList &tags) {
        auto *top = new QTreeWidgetItem(FeatureList, {title.arg(tags.size())});
        for (const QString &tag : tags)
            new QTreeWidgetItem(top, {FeatureText(tag)});
        top->setExpanded(true);
    };
    if (facts.gsubFeatures.isEmpty() && facts.gposFeatures.isEmpty()) {
        new QTreeWidgetItem(FeatureList,
                            {facts.sfnt ? tr("keine: die Schrift hat keine OpenType-Tabellen GSUB und "
                                             "GPOS")
                                        : tr("keine: das Format kennt keine OpenType-Merkmale")});
    } else {
        group(tr("Ersetzungen (GSUB): %1"), facts.gsubFeatures);
        group(tr("Positionierung (GPOS): %1"), facts.gposFeatures);
    }
    QStringList scripts;
    // OpenType tags are padded with spaces to four characters, which would show before the commas.
    for (const QString &tag : facts.scripts)
        scripts << tag.trimmed();
    setValue(ScriptsLabel, scripts.join(QStringLiteral(", ")));
    QStringList colour;
    // Version 0 is a real colour table, so 0 cannot stand for "none" here; a negative value adds
    // no entry.
    if (facts.colour.colr == 0)
        colour << tr("COLR Version 0 (farbige Ebenen)");
    else if (facts.colour.colr >= 1)
        colour << tr("COLR Version %1 (Ebenen mit Verläufen)").arg(facts.colour.colr);
    if (facts.colour.cpal)
        colour << tr("CPAL (Farbpaletten)");
    if (facts.colour.cbdt)
        colour << tr("CBDT (farbige Bitmaps)");
    if (facts.colour.sbix)
        colour << tr("sbix (Bilder)");
    if (facts.colour.svg)
        colour << tr("SVG (SVG-Dokumente)");
    setValue(ColourLabel, colour.isEmpty() ? tr("keine") : colour.join(QStringLiteral(", ")));
}

// Writes the names, numbers and file facts of the current face. Missing facts are passed on as
// empty texts, so setValue shows them as dashes. Without a face, the labels are reset the same way
// and the path is cleared.
void TFamilyDetailsDialog::fillNames()
{
    if (m_face < 0) {
        for (QLabel *label :
             {DesignerLabel, VendorLabel, CopyrightLabel, LicenceLabel, LicenceUrlLabel, VersionLabel,
              PostScriptLabel, GlyphsLabel, UnitsLabel, FormatLabel, KindLabel, SizeLabel, ModifiedLabel})
            setValue(label, QString());
        FileEdit->clear();
        return;
    }
    const TFaceDetails &face = m_page.faces[size_t(m_face)];
    const TFontFacts &facts = face.facts;
    const TFontNames &n = facts.names;
    const QLocale locale = InterfaceLocale();
    // Joins name and address as "name (address)", or shows the one that is there.
    setValue(DesignerLabel, n.designerUrl.isEmpty()
                                ? n.designer
                                : (n.designer.isEmpty() ? n.designerUrl
                                                        : n.designer + QStringLiteral(" (") + n.designerUrl +
                                                              QLatin1Char(')')));
    // Puts together up to three parts, such as "Name [ABCD] address". Each part adds a space only
    // if something stands before it, so a lone identifier has no leading gap.
    QString vendor = n.vendor;
    if (!facts.vendorId.isEmpty())
        vendor += (vendor.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("[") +
                  facts.vendorId + QLatin1Char(']');
    if (!n.vendorUrl.isEmpty())
        vendor += (vendor.isEmpty() ? QString() : QStringLiteral(" ")) + n.vendorUrl;
    setValue(VendorLabel, vendor);
    setValue(CopyrightLabel, n.copyright);
    setValue(LicenceLabel, face.licence);
    setValue(LicenceUrlLabel, n.licenceUrl);
    QString version = face.version;
    // The revision number is a separate fact from the version text, so both are shown when
    // present. With no text, the revision stands alone without the dot.
    if (facts.sfnt && facts.fontRevision > 0)
        version += (version.isEmpty() ? QString() : QStringLiteral(" · ")) +
                   tr("Revision %1").arg(locale.toString(facts.fontRevision, 'f', 3));
    setValue(VersionLabel, version);
    setValue(PostScriptLabel, n.postScript);
    setValue(GlyphsLabel, facts.glyphCount > 0 ? locale.toString(facts.glyphCount) : QString());
    setValue(UnitsLabel, facts.unitsPerEm > 0 ? locale.toString(facts.unitsPerEm) : QString());
    QString file = QString::fromLocal8Bit(face.file);
    // A file with several fonts needs the font's number beside the path. It counts from 0, and a
    // collection's first font is marked as well, so the path alone stands for a file with one
    // font.
    if ((face.index & 0xFFFF) != 0 || facts.collection)
        file += tr(" (Schrift %1 der Datei)").arg(face.index & 0xFFFF);
    FileEdit->setText(file);
    // setText leaves the cursor at the end, which would scroll a long path to its tail; this shows
    // its start.
    FileEdit->setCursorPosition(0);
    FileEdit->setToolTip(file);
    setValue(FormatLabel, formatText(face.format));
    QStringList kind;
    // Two sources are asked, the catalogue's entry and the facts read from the file; either one is
    // enough.
    if (face.colour || facts.colour.any())
        kind << tr("Farbschrift");
    if (face.variable || !facts.axes.empty())
        kind << tr("variable Schrift");
    const QString embedding = embeddingText(facts.embedding);
    QString kindText = kind.isEmpty() ? tr("einfarbig, nicht variabel") : kind.join(QStringLiteral(", "));
    if (!embedding.isEmpty())
        kindText += tr("; Einbetten: %1").arg(embedding);
    setValue(KindLabel, kindText);
    setValue(SizeLabel, sizeText(facts.fileSize));
    setValue(ModifiedLabel,
             facts.modified.isValid() ? locale.toString(facts.modified, QLocale::LongFormat) : QString());
}

// Lists the groups of copies and the files with problems. Its content belongs to the family and
// not to the current face, but it runs again after each change of face, so both lists are cleared
// first.
void TFamilyDetailsDialog::fillCopies()
{
    CopyList->clear();
    for (const TFamilyPageData::Copies &copies : m_page.copies) {
        const TFaceDetails &drawn = m_page.faces[size_t(copies.drawn)];
        auto *top = new QTreeWidgetItem(CopyList);
        top->setText(0, tr("%1: %2 Kopien").arg(Shortened(drawn.style, 80)).arg(copies.faces.size()));
        top->setFirstColumnSpanned(true);
        for (int face : copies.faces) {
            const TFaceDetails &f = m_page.faces[size_t(face)];
            const QFileInfo info(QString::fromLocal8Bit(f.file));
            QString version = f.version;
            // The revision stands in only when there is no version text. In the names page, by
            // contrast, both are shown, as there is more room than in this column.
            if (f.facts.sfnt && f.facts.fontRevision > 0 && version.isEmpty())
                version = InterfaceLocale().toString(f.facts.fontRevision, 'f', 3);
            auto *item = new QTreeWidgetItem(
                top, {face == copies.drawn ? tr("gezeichnet: %1").arg(info.fileName()) : info.fileName(),
                      formatText(f.format), version.isEmpty() ? QStringLiteral("–") : version, info.path()});
            item->setToolTip(0, QString::fromLocal8Bit(f.file));
            item->setToolTip(3, info.path());
            // The copy that is drawn is set in bold, which the sentence above the list refers to.
            // Its tool tip gives the reason for the choice in place of the path.
            if (face == copies.drawn) {
                QFont font = CopyList->font();
                font.setBold(true);
                item->setFont(0, font);
                item->setToolTip(0, CopyReasonText(copies.reason));
            }
        }
        auto *why = new QTreeWidgetItem(top, {tr("Warum: %1").arg(CopyReasonText(copies.reason))});
        why->setFirstColumnSpanned(true);
        top->setExpanded(true);
    }
    // Column 0 is left out and gets a minimum of 260 pixels instead; the columns after it fit
    // their content.
    for (int col = 1; col < CopyList->columnCount(); ++col)
        CopyList->resizeColumnToContents(col);
    CopyList->setColumnWidth(0, std::max(CopyList->columnWidth(0), 260));
    setValue(CopiesLabel, m_page.copies.empty()
                              ? tr("Jeder Schnitt ist nur einmal installiert.")
                              : tr("Von jedem Schnitt zeichnet das Raster eine Kopie: die fett gezeigte."));
    CopyList->setVisible(!m_page.copies.empty());

    ProblemList->clear();
    for (const TFamilyPageData::Problem &problem : m_page.problems) {
        const TFaceDetails &face = m_page.faces[size_t(problem.face)];
        auto *item = new QTreeWidgetItem(
            ProblemList, {QString::fromLocal8Bit(face.file), ProblemText(problem, face.index & 0xFFFF)});
        // The reason can be longer than its column, so the tool tip repeats it in full.
        item->setToolTip(1, item->text(1));
    }
    ProblemList->resizeColumnToContents(0);
    // A long path is held to 320 pixels so that the reason beside it stays in view.
    ProblemList->setColumnWidth(0, std::min(ProblemList->columnWidth(0), 320));
    setValue(ProblemsLabel, m_page.problems.empty()
                                ? tr("Alle Dateien der Familie lassen sich vollständig lesen.")
                                : tr("Ein Klick auf einen Filterknopf liest die Schriften neu "
                                     "ein, nachdem eine Datei ersetzt wurde."));
    ProblemList->setVisible(!m_page.problems.empty());
}

// Works out the first size from the face list, so buildFacesPage must have set the column widths
// by then.
QSize TFamilyDetailsDialog::sizeHint() const
{
    // As wide as the face list's columns and as high as a dozen faces, as
    // the screen allows; the pages scroll within that.
    int width = 2 * FaceList->frameWidth() + 48;
    for (int col = 0; col < FaceList->columnCount(); ++col)
        width += FaceList->columnWidth(col);
    // 2 faces still get room for 4 rows, and 30 faces get 12 and scroll.
    const int rows = std::clamp(int(m_page.faces.size()), 4, 12);
    // An empty list returns -1 for its row height, so a text line with its margin is the lower
    // limit.
    const int rowHeight = std::max(FaceList->sizeHintForRow(0), fontMetrics().height() + 8);
    // The list's own hint is taken out of the dialog's and replaced by the rows wanted plus the
    // header, which leaves the height of everything around the list as it was.
    int height = QDialog::sizeHint().height() - FaceList->sizeHint().height() + rows * rowHeight +
                 FaceList->header()->sizeHint().height() + 16;
    QSize hint(std::clamp(width, 640, 1100), std::max(height, 480));
    // The limit of nine tenths comes last and wins over the minimum of 640 by 480: a free area of
    // 600 by 400 gives at most 540 by 360.
    if (const QScreen *s = screen())
        hint = hint.boundedTo(s->availableGeometry().size() * 9 / 10);
    return hint;
}

// Shows the current face's file in the file manager. The path comes from m_page and not from
// FileEdit, whose text may carry the note on the font's number. A failure is reported with the
// path, and the dialog stays open.
void TFamilyDetailsDialog::FolderBtnClick()
{
    if (m_face < 0)
        return;
    const QString file = QString::fromLocal8Bit(m_page.faces[size_t(m_face)].file);
    if (!ShowInFileManager(file))
        ShowExceptionMessage(tr("Der Ordner kann nicht geöffnet werden: ") + file);
}

void ShowFamilyDetails(QWidget *parent, const QString &family, const TFamilyPageSample &sample)
{
    // exec() returns when the dialog is closed, so the dialog can live on the stack, and the page
    // data and fonts it holds go with it.
    TFamilyDetailsDialog dialog(family, sample, parent);
    dialog.exec();
}

} // namespace kv
