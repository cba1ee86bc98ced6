// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace kv {

// One line of text that takes the room it is given: what does not fit is
// cut in the middle with "…", so that a name of any length never makes its
// window wider than the screen. The tool tip and the accessible name hold
// the text (up to kShownLength characters).
class TElidedLabel final : public QWidget
{
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget *parent = nullptr);
    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // The text as it is drawn now.
    QString shownText() const;

    static constexpr int kShownLength = 300;
    // The widest it asks to be.
    static constexpr int kMaxHintWidth = 640;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

// The text cut after length characters, with "…" where it was cut.
QString Shortened(const QString &text, int length);

} // namespace kv
