// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

namespace kv {

// The find field over the font grid (Ctrl+F): a field whose text keeps only
// the families whose name contains every typed word. Enter or Down hands on
// to the grid, Escape closes it.
class TFindBar final : public QFrame
{
    Q_OBJECT
public:
    explicit TFindBar(QWidget *parent = nullptr);
    ~TFindBar() override;

    QLineEdit *Edit() const { return m_edit; }
    QString Text() const;

    // Shows the bar and puts the focus in its field, the text selected.
    void Open();
    // Hides the bar and empties its field (the text's change is reported).
    void Close();
    bool IsOpen() const { return isVisible(); }

Q_SIGNALS:
    void TextChanged(const QString &text);
    // Enter or Down in the field: on to the first family listed.
    void Accepted();
    // Escape in the field or the close button.
    void Closed();
    // Ctrl+C or Ctrl+Ins with no text selected in the field: the name of the
    // family found is wanted.
    void CopyRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QLineEdit *m_edit = nullptr;
    QToolButton *m_close = nullptr;
};

} // namespace kv
