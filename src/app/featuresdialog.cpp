// SPDX-License-Identifier: MIT
#include "app/featuresdialog.h"

#include "catalogue/featurelist.h"
#include "catalogue/featurenames.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kv {

// Edits a comma-separated list of OpenType features in one text line, and that line is the only
// place where the choice is held. The buttons, a double click and Enter in the list all end in
// setChosen(), which parses the line, changes one entry and writes the whole line back. A changed
// line raises textChanged, whether it was typed or written, so showDropped() tells afresh which
// entries were not read. EditShapingFeatures() runs the dialog modally and hands the parsed line
// back only after OK.
TFeaturesDialog::TFeaturesDialog(const QString &features, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FeaturesDialog"));
    setWindowTitle(tr("OpenType-Merkmale"));
    auto *layout = new QVBoxLayout(this);

    auto *explanation =
        new QLabel(tr("Die Beispiele aller Schriften werden mit diesen OpenType-Merkmalen gesetzt. "
                      "Ein Kürzel schaltet ein Merkmal ein, ein Minus davor schaltet es aus, "
                      "„Kürzel=Zahl“ wählt eine Variante; Einträge durch Kommas getrennt, etwa "
                      "„smcp, onum, ss01, -liga“. Fehlt einer Schrift ein eingeschaltetes Merkmal, "
                      "trägt ihre Zeilennummer eine Ecke; der Tipp der Nummer nennt das Merkmal."),
                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *editLabel = new QLabel(tr("&Merkmale:"), this);
    m_edit = new QLineEdit(features, this);
    m_edit->setObjectName(QStringLiteral("FeaturesEdit"));
    m_edit->setAccessibleName(tr("Merkmale"));
    m_edit->setAccessibleDescription(explanation->text());
    m_edit->setClearButtonEnabled(true);
    m_edit->setFocus();
    editLabel->setBuddy(m_edit);
    layout->addWidget(editLabel);
    layout->addWidget(m_edit);

    m_dropped = new QLabel(this);
    m_dropped->setObjectName(QStringLiteral("FeaturesDropped"));
    m_dropped->setWordWrap(true);
    m_dropped->setTextFormat(Qt::PlainText);
    layout->addWidget(m_dropped);

    auto *commonLabel = new QLabel(tr("&Häufige Merkmale:"), this);
    m_common = new QListWidget(this);
    m_common->setObjectName(QStringLiteral("CommonFeatures"));
    m_common->setAccessibleName(tr("Häufige Merkmale"));
    for (const QString &tag : CommonFeatureTags()) {
        auto *item = new QListWidgetItem(FeatureText(tag), m_common);
        // The row shows a readable text, so the bare tag is kept beside it for setChosen() to
        // compare with the parsed entries.
        item->setData(Qt::UserRole, tag);
    }
    m_common->setCurrentRow(0);
    commonLabel->setBuddy(m_common);
    layout->addWidget(commonLabel);
    auto *row = new QHBoxLayout;
    row->addWidget(m_common, 1);
    auto *buttons = new QVBoxLayout;
    m_on = new QPushButton(tr("&Einschalten"), this);
    m_off = new QPushButton(tr("&Ausschalten"), this);
    m_remove = new QPushButton(tr("&Weglassen"), this);
    m_on->setToolTip(tr("Das gewählte Merkmal in die Zeile nehmen, eingeschaltet"));
    m_off->setToolTip(tr("Das gewählte Merkmal in die Zeile nehmen, ausgeschaltet"));
    m_remove->setToolTip(tr("Das gewählte Merkmal aus der Zeile nehmen: die Schrift entscheidet"));
    for (QPushButton *b : {m_on, m_off, m_remove}) {
        // Push buttons in a QDialog are auto-default unless told otherwise; Enter in the text line
        // could then press one of these instead of OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    box->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    box->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(box);

    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_on, &QPushButton::clicked, this, [this] { setChosen(1); });
    connect(m_off, &QPushButton::clicked, this, [this] { setChosen(0); });
    connect(m_remove, &QPushButton::clicked, this, [this] { setChosen(-1); });
    // Enter in the list and a double click turn the chosen one on; Enter
    // stays in the list rather than closing the dialog.
    connect(m_common, &QListWidget::itemDoubleClicked, this, [this] { setChosen(1); });
    m_common->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { showDropped(); });
    // The line got its starting text before textChanged was connected, so the first report has to
    // be asked for here.
    showDropped();
    // Done last, so that the hint counts every widget above; 460 by 420 is the least size, and a
    // larger hint wins.
    resize(std::max(sizeHint().width(), 460), std::max(sizeHint().height(), 420));
}

bool TFeaturesDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_common && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            setChosen(1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TFeaturesDialog::features() const
{
    return FeatureListText(ParseFeatureList(m_edit->text()).features);
}

// With "smcp, -liga" in the line and liga chosen, value 1 finds the liga entry, changes its 0 to 1
// and leaves it in second place; value -1 leaves only smcp. Since just the parsed features are
// written back, entries that could not be read vanish from the line at the first use of a button.
void TFeaturesDialog::setChosen(int value)
{
    const QListWidgetItem *item = m_common->currentItem();
    // A list without a current row leaves nothing to act on, and the line stays as typed.
    if (!item)
        return;
    const quint32 tag = FeatureTagOf(item->data(Qt::UserRole).toString());
    std::vector<TFeatureSetting> features = ParseFeatureList(m_edit->text()).features;
    auto same = std::find_if(features.begin(), features.end(),
                             [tag](const TFeatureSetting &f) { return f.tag == tag; });
    if (value < 0) {
        if (same != features.end())
            features.erase(same);
    } else if (same != features.end()) {
        // This also overwrites a variant number: an entry with the value 3 becomes 1 when it is
        // switched on.
        same->value = quint32(value);
    } else {
        features.push_back({tag, quint32(value)});
    }
    m_edit->setText(FeatureListText(features));
}

void TFeaturesDialog::showDropped()
{
    const QStringList dropped = ParseFeatureList(m_edit->text()).dropped;
    m_dropped->setText(dropped.isEmpty()
                           ? QString()
                           : tr("Nicht gelesen, übergangen: %1").arg(dropped.join(QStringLiteral(", "))));
    // A hidden label takes no room in the layout, so the list moves up while everything typed can
    // be read.
    m_dropped->setVisible(!dropped.isEmpty());
}

bool EditShapingFeatures(QWidget *parent, QString &features)
{
    TFeaturesDialog dialog(features, parent);
    // On any other ending the caller's string is left untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    features = dialog.features();
    return true;
}

} // namespace kv
