// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TFontHandle;

// A sample line at each of the usual sizes, one under the other, each
// labelled with its size: how a face reads from 8 to 72 pixels.
class TWaterfall final : public QWidget
{
    Q_OBJECT

public:
    explicit TWaterfall(QWidget *parent = nullptr);
    ~TWaterfall() override;

    static const std::vector<int> &sizes(); // 8, 9, ... 72 (pixels per em)

    using FontMaker = std::function<std::unique_ptr<TFontHandle>(int pixelEm)>;
    void setSample(FontMaker maker, const QString &text);
    const QString &text() const { return m_text; }
    // The band each size's line takes, in the widget.
    QRect lineRect(int sizeIndex) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void measure();
    int labelWidth() const;

    QString m_text;
    std::vector<std::unique_ptr<TFontHandle>> m_fonts;
    std::vector<int> m_tops;
    std::vector<int> m_heights;
    int m_width = 0;
};

} // namespace kv
