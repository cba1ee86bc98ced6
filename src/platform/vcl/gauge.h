// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace kv {

class TAccessibleThrottle;

// A horizontal bar from 0 to 100 that prints its percentage in the middle.
// To assistive technology it is a progress bar, named by its accessible
// name, whose value changes are told at most once a second.
class TGauge final : public QWidget
{
    Q_OBJECT
public:
    explicit TGauge(QWidget *parent = nullptr);

    int Progress() const { return m_progress; }
    // Kept within 0 and 100.
    void SetProgress(int value);
    QColor ForeColor() const { return m_foreColor; }
    void SetForeColor(const QColor &color);
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor &color);
    bool ShowText() const { return m_showText; }
    void SetShowText(bool show);

    // "42%".
    QString Text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TAccessibleThrottle *m_told;
    int m_progress = 0;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
    bool m_showText = true;
};

} // namespace kv
