// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {

// "OpenType-Merkmale": the features every sample of the grid is shaped
// with, as a line of text ("smcp, onum, ss01, -liga"; see featurelist.h),
// with a short explanation, what the line holds that is not read (shown as
// it is typed) and the common features by name to turn on or off. Modal,
// Escape closes it without a change.
class TFeaturesDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TFeaturesDialog(const QString &features, QWidget *parent = nullptr);

    // The line as it is read: only the entries that count.
    QString features() const;

    QLineEdit *edit() const { return m_edit; }
    QListWidget *common() const { return m_common; }
    QLabel *dropped() const { return m_dropped; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The chosen common feature set to on (1), off (0), or taken out (-1).
    void setChosen(int value);
    void showDropped();

    QLineEdit *m_edit = nullptr;
    QLabel *m_dropped = nullptr;
    QListWidget *m_common = nullptr;
    QPushButton *m_on = nullptr;
    QPushButton *m_off = nullptr;
    QPushButton *m_remove = nullptr;
};

// Shows the dialog over parent; true when it was closed with OK, with the
// line as read in features.
bool EditShapingFeatures(QWidget *parent, QString &features);

} // namespace kv
