// SPDX-License-Identifier: MIT
#include "app/filterpanel.h"

#include "catalogue/findtext.h"
#include "catalogue/languagenames.h"
#include "platform/gdi/facecatalogue.h"
#include "platform/gdi/fontlanguages.h"
#include "platform/vcl/accessiblepane.h"

#include <QCheckBox>
#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace kv {

namespace {

// Builds a panel of check boxes and a searchable language list that together describe which font
// families stay. Each box is paired with a bit, so Choices() gathers the ticked boxes into the
// masks of a TNarrowing, and SetChoices() spreads such masks back over the boxes. What the user
// changes comes out as Changed(), while settings made by the code run under a flag that keeps them
// quiet. The language list is filled late: until then the chosen tags stand in m_chosen,
// afterwards the check states of its items count.
constexpr int kTagRole = Qt::UserRole;

// Hands back the layout it was given, so that a new layout can be tightened and stored in one
// expression.
QVBoxLayout *compact(QVBoxLayout *layout)
{
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TLanguageList::TLanguageList(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("LanguageFilter"));
    m_filter->setPlaceholderText(tr("Sprache suchen"));
    m_filter->setAccessibleName(tr("Sprache suchen"));
    m_filter->setClearButtonEnabled(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("LanguageItems"));
    m_list->setAccessibleName(tr("Sprachen"));
    m_list->setAccessibleDescription(tr("Eine Schrift bleibt, wenn sie jede gewählte Sprache abdeckt"));
    // Lets the view measure one row and use its size for the rest, which keeps a long list quick
    // to lay out.
    m_list->setUniformItemSizes(true);
    // As high as the other groups beside it make the panel, at least a few
    // names.
    m_list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_list->setMinimumHeight(4 * m_list->fontMetrics().height());
    layout->addWidget(m_filter);
    layout->addWidget(m_list, 1);
    connect(m_filter, &QLineEdit::textChanged, this, &TLanguageList::showMatching);
    // Down in the field goes on to the list.
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { m_list->setFocus(Qt::OtherFocusReason); });
    // itemChanged also comes for check states and data set by the code; m_filling tells those from
    // a choice of the user.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *) {
        if (!m_filling)
            Q_EMIT Changed();
    });
    // Enter, like Space and a click on the box, chooses the current language.
    connect(m_list, &QListWidget::itemActivated, this, [](QListWidgetItem *item) {
        // The new check state raises itemChanged, which reports the choice, so no signal is sent
        // from here.
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
}

// Const because List() const calls it; the two flags are mutable for that reason, and the items
// belong to m_list, which is only pointed to. Whatever reads or walks the items has to call this
// first or look at m_filled.
void TLanguageList::fill() const
{
    if (m_filled)
        return;
    // Set before the work starts, so that a call arriving while the rows are made returns at once
    // instead of adding them twice.
    m_filled = true;
    // The items are in the list from their construction on, so each setting below would otherwise
    // be reported as a change by the user.
    m_filling = true;
    // Every language fontconfig knows, by its name in the program's
    // language, in that language's order; made when first shown.
    struct Named
    {
        QString name;
        QString tag;
    };
    std::vector<Named> languages;
    for (const QString &tag : FontConfigLanguages())
        languages.push_back({LanguageName(tag), tag});
    // The locale name is itself a text to translate, so a translation can bring its own sort
    // order. A plain comparison of the strings would put a name beginning with Ä after those
    // beginning with Z.
    QCollator collator{QLocale(tr("de_DE", "the locale the language names are sorted in"))};
    std::sort(languages.begin(), languages.end(),
              [&](const Named &a, const Named &b) { return collator.compare(a.name, b.name) < 0; });
    for (const Named &language : languages) {
        auto *item = new QListWidgetItem(language.name, m_list);
        item->setData(kTagRole, language.tag);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // This is where tags given to SetChosen() before the list was filled reach the boxes.
        item->setCheckState(m_chosen.contains(language.tag) ? Qt::Checked : Qt::Unchecked);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_filling = false;
}

void TLanguageList::showEvent(QShowEvent *event)
{
    fill();
    QWidget::showEvent(event);
}

TLanguageList::~TLanguageList() = default;

// Rows are hidden, not removed, and hiding leaves the check state alone: a chosen language still
// counts in Chosen() while the search text does not match it.
void TLanguageList::showMatching(const QString &text)
{
    // The text can be set before the list was ever shown, and there would be no rows to match yet.
    fill();
    const TFindWords words(text);
    QListWidgetItem *first = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // By name or by tag ("ru").
        const bool shown = words.matches(item->text()) || words.matches(item->data(kTagRole).toString());
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // The current row moves only when it is missing or hidden, so typing on keeps the user's place
    // as long as that row still matches. When nothing matches, it stays where it was.
    if (first && (!m_list->currentItem() || m_list->currentItem()->isHidden()))
        m_list->setCurrentItem(first);
}

// Once the list is filled, m_chosen no longer follows the user's clicks, so the boxes are read
// instead. The rows stand in the order of the names, and sorting brings the tags into their own
// order: Deutsch, Englisch, Griechisch give de, en, el and come out as de, el, en. The answer thus
// has the same order before and after filling.
QStringList TLanguageList::Chosen() const
{
    if (!m_filled)
        return m_chosen;
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            out << m_list->item(i)->data(kTagRole).toString();
    }
    out.sort();
    return out;
}

// Tags are compared in lower case and kept once: "RU", "ru" and a tag unknown to fontconfig leave
// just "ru", if fontconfig lists it.
void TLanguageList::SetChosen(const QStringList &tags)
{
    // Only the languages the list knows.
    m_chosen.clear();
    const QStringList known = FontConfigLanguages();
    for (const QString &tag : tags) {
        const QString lower = tag.toLower();
        if (known.contains(lower) && !m_chosen.contains(lower))
            m_chosen << lower;
    }
    m_chosen.sort();
    // Nothing more to do yet, since fill() takes the check states from m_chosen.
    if (!m_filled)
        return;
    // Without the flag, each box that changes below would send its own Changed().
    m_filling = true;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setCheckState(m_chosen.contains(item->data(kTagRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
    m_filling = false;
    m_list->viewport()->update();
}

QString TLanguageList::Languages() const
{
    return Chosen().join(QLatin1Char(','));
}

void TLanguageList::SetLanguages(const QString &tags)
{
    QStringList list;
    // Spaces around a tag are cut off, so "ru, el" gives the same choice as "ru,el"; left in, the
    // second tag would not be found among the known ones.
    for (const QString &tag : tags.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << tag.trimmed();
    SetChosen(list);
}

TFilterPanel::TFilterPanel(QWidget *parent) : QFrame(parent)
{
    AccessibleAsPane<TFilterPanel>();
    setObjectName(QStringLiteral("FilterPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setAccessibleName(tr("Filter"));

    // The choices scroll where the grid is lower than they need.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the scroll area, which lets the language column take up
    // what is left over.
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(scroll);
    m_scroll = scroll;

    // Makes one box of a group and wires it to Changed(). The name becomes the object name, by
    // which the settings table binds the control, so renaming a box cuts that tie.
    auto box = [this](QWidget *group, const QString &text, const char *name,
                      const QString &hint = QString()) {
        auto *check = new QCheckBox(text, group);
        check->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) {
            check->setToolTip(hint);
            check->setAccessibleDescription(hint);
        }
        // Toggled, not clicked: a screen reader's toggle action changes the
        // box without a click. The panel's own settings are made quietly.
        connect(check, &QCheckBox::toggled, this, [this] {
            if (!m_settingChoices)
                Q_EMIT Changed();
        });
        return check;
    };

    auto *kinds = new QGroupBox(tr("Art"), content);
    kinds->setToolTip(
        tr("Aus der Einstufung der Schrift (PANOSE, Schriftklasse, Zeichenabstand); eine Schrift "
           "bleibt, wenn sie von einer der gewählten Arten ist"));
    auto *kindLayout = compact(new QVBoxLayout(kinds));
    const QString fromFont = tr("Aus der Einstufung, die die Schrift von sich selbst angibt");
    // The order here is the order on the panel, and the first entry is the one FirstControl()
    // returns. The number of entries has to match the array's size in the header: one too few
    // compiles but leaves a null box, which the loops over the group would use.
    m_kinds = {
        {{box(kinds, tr("Serifen"), "FilterSerif", fromFont), kcSerif},
         {box(kinds, tr("Serifenlos"), "FilterSansSerif", fromFont), kcSansSerif},
         {box(kinds, tr("Festbreite"), "FilterMonospaced", tr("Jedes Zeichen gleich breit")), kcMonospaced},
         {box(kinds, tr("Schreibschrift"), "FilterScript", fromFont), kcScript},
         {box(kinds, tr("Dekorativ"), "FilterDecorative", fromFont), kcDecorative},
         {box(kinds, tr("Symbole"), "FilterSymbol", fromFont), kcSymbol},
         {box(kinds, tr("Unbekannt"), "FilterUnknown", tr("Die Schrift sagt nichts über ihre Art")),
          kcUnknown}}};
    for (const Choice &c : m_kinds)
        kindLayout->addWidget(c.box);
    m_pending = new QLabel(tr("Arten werden gelesen …"), kinds);
    m_pending->setObjectName(QStringLiteral("KindsPending"));
    m_pending->hide();
    kindLayout->addWidget(m_pending);
    kindLayout->addStretch(1);

    auto *faces = new QGroupBox(tr("Schnitte"), content);
    faces->setToolTip(tr("Eine Schrift bleibt, wenn sie alle gewählten Schnitte hat"));
    auto *faceLayout = compact(new QVBoxLayout(faces));
    // The bits are gathered just as for the kinds; that a family needs all chosen faces but only
    // one of the chosen kinds is not decided in this class.
    m_faces = {
        {{box(faces, tr("mit Kursiv"), "FilterItalic"), fcItalic},
         {box(faces, tr("mit Fett"), "FilterBold"), fcBold},
         {box(faces, tr("Variabel"), "FilterVariable", tr("Eine variable Schrift mit Achsen wie der Stärke")),
          fcVariable},
         {box(faces, tr("Farbige Zeichen"), "FilterColour"), fcColour}}};
    for (const Choice &c : m_faces)
        faceLayout->addWidget(c.box);

    auto *formats = new QGroupBox(tr("Format"), content);
    formats->setToolTip(tr("Eine Schrift bleibt, wenn sie in einem der gewählten Formate vorliegt"));
    auto *formatLayout = compact(new QVBoxLayout(formats));
    m_formats = {{{box(formats, tr("TrueType"), "FilterTrueType"), ffTrueType},
                  {box(formats, tr("OpenType CFF"), "FilterOpenTypeCff"), ffOpenTypeCff},
                  {box(formats, tr("Type 1 (PostScript)"), "FilterType1"), ffType1},
                  {box(formats, tr("Bitmap"), "FilterBitmap"), ffBitmap}}};
    for (const Choice &c : m_formats)
        formatLayout->addWidget(c.box);

    auto *languages = new QGroupBox(tr("Sprachen"), content);
    languages->setToolTip(tr("Eine Schrift bleibt, wenn sie jede gewählte Sprache abdeckt"));
    auto *languageLayout = compact(new QVBoxLayout(languages));
    m_languages = new TLanguageList(languages);
    m_languages->setObjectName(QStringLiteral("FilterLanguages"));
    languageLayout->addWidget(m_languages);
    connect(m_languages, &TLanguageList::Changed, this, &TFilterPanel::Changed);

    m_reset = new QPushButton(tr("Alle Filter aufheben"), content);
    m_reset->setObjectName(QStringLiteral("FilterReset"));
    m_close = new QPushButton(tr("Schließen"), content);
    m_close->setToolTip(tr("Schließen (Esc); die Filter bleiben"));
    connect(m_reset, &QPushButton::clicked, this, [this] {
        // SetChoices() is quiet, so the one signal after it stands for the whole reset instead of
        // one for each box that was ticked.
        SetChoices(TNarrowing{});
        Q_EMIT Changed();
    });
    connect(m_close, &QPushButton::clicked, this, &TFilterPanel::CloseRequested);

    auto *layout = new QGridLayout(content);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(2);
    auto *middle = new QVBoxLayout;
    middle->setSpacing(2);
    middle->addWidget(faces);
    middle->addWidget(formats);
    layout->addWidget(kinds, 0, 0);
    layout->addLayout(middle, 0, 1);
    layout->addWidget(languages, 0, 2);
    layout->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_reset);
    buttons->addWidget(m_close);
    layout->addLayout(buttons, 1, 0, 1, 3);
    // An explicit hide keeps the panel closed when its parent is shown; it appears only when it is
    // shown itself.
    hide();
}

TFilterPanel::~TFilterPanel() = default;

// QScrollArea limits its own size hint, so the content is asked directly. With a frame width of 1,
// frame is 2 * 1 + 2 = 4: the frame on both sides and the layout's margin of 1 on both sides. The
// scroll bar's width is added so that the bar does not cover or squeeze the choices when it
// appears.
QSize TFilterPanel::sizeHint() const
{
    // The choices whole, with the frame around them.
    const QSize content = m_scroll->widget()->sizeHint();
    const int frame = 2 * frameWidth() + 2;
    return {content.width() + frame + m_scroll->verticalScrollBar()->sizeHint().width(),
            content.height() + frame};
}

// Kinds are gathered in 16 bits, faces and formats in 8; a new choice with a higher bit would be
// lost in the cast.
TNarrowing TFilterPanel::Choices() const
{
    TNarrowing out;
    for (const Choice &c : m_kinds)
        if (c.box->isChecked())
            out.kinds |= quint16(c.bit);
    for (const Choice &c : m_faces)
        if (c.box->isChecked())
            out.faces |= quint8(c.bit);
    for (const Choice &c : m_formats)
        if (c.box->isChecked())
            out.formats |= quint8(c.bit);
    out.languages = m_languages->Chosen();
    return out;
}

void TFilterPanel::SetChoices(const TNarrowing &narrowing)
{
    // Puts the former value back on leaving, so a nested call does not end the quiet early. The
    // language list is not covered by this flag but keeps quiet through its own.
    const QScopedValueRollback<bool> quiet(m_settingChoices, true);
    for (const Choice &c : m_kinds)
        c.box->setChecked((narrowing.kinds & c.bit) != 0);
    for (const Choice &c : m_faces)
        c.box->setChecked((narrowing.faces & c.bit) != 0);
    for (const Choice &c : m_formats)
        c.box->setChecked((narrowing.formats & c.bit) != 0);
    m_languages->SetChosen(narrowing.languages);
}

void TFilterPanel::SetKindsPending(bool pending)
{
    m_pending->setVisible(pending);
}

// The bit has to be equal, not merely contained, so a combination of two kinds finds no box and
// gives null.
QCheckBox *TFilterPanel::KindBox(TKindChoice kind) const
{
    for (const Choice &c : m_kinds)
        if (c.bit == kind)
            return c.box;
    return nullptr;
}

QCheckBox *TFilterPanel::FaceBox(TFaceChoice face) const
{
    for (const Choice &c : m_faces)
        if (c.bit == face)
            return c.box;
    return nullptr;
}

QCheckBox *TFilterPanel::FormatBox(quint8 format) const
{
    for (const Choice &c : m_formats)
        if (c.bit == format)
            return c.box;
    return nullptr;
}

QWidget *TFilterPanel::FirstControl() const
{
    return m_kinds.front().box;
}

void TFilterPanel::keyPressEvent(QKeyEvent *event)
{
    // Key events a child ignores come up to its parents, so this serves the controls inside as
    // well. The panel only asks to be closed; hiding it is left to the receiver.
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        Q_EMIT CloseRequested();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace kv
