// SPDX-License-Identifier: MIT
#include "app/familydetailsdialog.h"

#include "platform/system/filemanager.h"
#include "platform/vcl/application.h"
#include "platform/vcl/events.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace kv {

namespace {

// Long texts (a whole licence in the name table) wrap at this width and are
// cut after this many characters; the tool tip has all of it.
constexpr int kTextWidth = 460;
constexpr int kTextLength = 300;

QLabel *valueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMaximumWidth(kTextWidth);
    return label;
}

void setValue(QLabel *label, const QString &text)
{
    const QString shown = text.isEmpty() ? QStringLiteral("–") : text;
    label->setText(shown.size() > kTextLength ? shown.left(kTextLength) + QStringLiteral(" …") : shown);
    label->setToolTip(shown.size() > kTextLength ? shown : QString());
}

} // namespace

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

QString TFamilyDetailsDialog::slantText(int slant)
{
    if (slant == 0)
        return QCoreApplication::translate("kv::TFamilyDetailsDialog", "aufrecht");
    if (slant == 100)
        return QCoreApplication::translate("kv::TFamilyDetailsDialog", "kursiv");
    if (slant == 110)
        return QCoreApplication::translate("kv::TFamilyDetailsDialog", "schräg");
    return QString::number(slant);
}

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
    : QDialog(parent), m_faces(FamilyDetails(family))
{
    setWindowTitle(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Schriftdetails – ") + family);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    // Exactly as large as the content asks; the user cannot change it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *title = new QLabel(family, this);
    title->setTextFormat(Qt::PlainText);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);

    FaceList = new QTreeWidget(this);
    FaceList->setRootIsDecorated(false);
    FaceList->setHeaderLabels({QCoreApplication::translate("kv::TFamilyDetailsDialog", "Schnitt"),
                               QCoreApplication::translate("kv::TFamilyDetailsDialog", "Gewicht"),
                               QCoreApplication::translate("kv::TFamilyDetailsDialog", "Neigung"),
                               QCoreApplication::translate("kv::TFamilyDetailsDialog", "Breite")});
    for (const TFaceDetails &face : m_faces) {
        auto *item = new QTreeWidgetItem(FaceList, {face.style.isEmpty() ? QStringLiteral("–") : face.style,
                                                    weightText(face.weight), slantText(face.slant),
                                                    widthText(face.width)});
        Q_UNUSED(item);
    }
    for (int col = 0; col < FaceList->columnCount(); ++col)
        FaceList->resizeColumnToContents(col);
    // Every face in view up to a dozen; more scroll.
    const int rowHeight =
        FaceList->sizeHintForRow(0) > 0 ? FaceList->sizeHintForRow(0) : fontMetrics().height();
    const int rows = std::clamp(int(m_faces.size()), 1, 12);
    int width = 2 * FaceList->frameWidth();
    for (int col = 0; col < FaceList->columnCount(); ++col)
        width += FaceList->columnWidth(col);
    FaceList->setFixedSize(std::max(width + 24, 320), FaceList->header()->sizeHint().height() +
                                                          rows * rowHeight + 2 * FaceList->frameWidth() + 2);
    layout->addWidget(FaceList);

    auto *form = new QFormLayout;
    FileLabel = valueLabel(this);
    FormatLabel = valueLabel(this);
    VersionLabel = valueLabel(this);
    LicenceLabel = valueLabel(this);
    KindLabel = valueLabel(this);
    LanguagesLabel = valueLabel(this);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Datei:"), FileLabel);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Format:"), FormatLabel);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Version:"), VersionLabel);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Lizenz:"), LicenceLabel);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Art:"), KindLabel);
    form->addRow(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Sprachen:"), LanguagesLabel);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    FolderBtn = buttons->addButton(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Ordner öffnen"),
                                   QDialogButtonBox::ActionRole);
    CloseBtn = buttons->addButton(QCoreApplication::translate("kv::TFamilyDetailsDialog", "Schließen"),
                                  QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FolderBtn, &QPushButton::clicked, this, [this] { InvokeHandler([this] { FolderBtnClick(); }); });
    connect(FaceList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { showFace(item ? FaceList->indexOfTopLevelItem(item) : -1); });

    if (!m_faces.empty())
        FaceList->setCurrentItem(FaceList->topLevelItem(0));
    else
        showFace(-1);
    CloseBtn->setDefault(true);
}

void TFamilyDetailsDialog::showFace(int row)
{
    const bool valid = row >= 0 && size_t(row) < m_faces.size();
    FolderBtn->setEnabled(valid);
    if (!valid) {
        for (QLabel *label : {FileLabel, FormatLabel, VersionLabel, LicenceLabel, KindLabel, LanguagesLabel})
            setValue(label, QString());
        return;
    }
    const TFaceDetails &face = m_faces[size_t(row)];
    QString file = QString::fromLocal8Bit(face.file);
    if (face.index != 0)
        file += QCoreApplication::translate("kv::TFamilyDetailsDialog", " (Schrift %1 der Datei)")
                    .arg(face.index & 0xFFFF);
    setValue(FileLabel, file);
    setValue(FormatLabel, face.format);
    setValue(VersionLabel, face.version);
    setValue(LicenceLabel, face.licence);
    QStringList kind;
    if (face.colour)
        kind << QCoreApplication::translate("kv::TFamilyDetailsDialog", "Farbschrift");
    if (face.variable)
        kind << QCoreApplication::translate("kv::TFamilyDetailsDialog", "variable Schrift");
    setValue(KindLabel, kind.isEmpty() ? QCoreApplication::translate("kv::TFamilyDetailsDialog",
                                                                     "einfarbig, nicht variabel")
                                       : kind.join(QStringLiteral(", ")));
    setValue(LanguagesLabel, face.languages.isEmpty()
                                 ? QCoreApplication::translate("kv::TFamilyDetailsDialog", "keine")
                                 : QString::number(face.languages.size()) + QStringLiteral(": ") +
                                       face.languages.join(QStringLiteral(", ")));
}

void TFamilyDetailsDialog::FolderBtnClick()
{
    QTreeWidgetItem *item = FaceList->currentItem();
    const int row = item ? FaceList->indexOfTopLevelItem(item) : -1;
    if (row < 0 || size_t(row) >= m_faces.size())
        return;
    const QString file = QString::fromLocal8Bit(m_faces[size_t(row)].file);
    if (!ShowInFileManager(file))
        ShowExceptionMessage(QCoreApplication::translate("kv::TFamilyDetailsDialog",
                                                         "Der Ordner kann nicht geöffnet werden: ") +
                             file);
}

void ShowFamilyDetails(QWidget *parent, const QString &family)
{
    TFamilyDetailsDialog dialog(family, parent);
    dialog.exec();
}

} // namespace kv
