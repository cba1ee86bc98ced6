// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class TFontHandle;

// A face's characters as a grid of cells, each block of Unicode under a
// heading of its own ("Griechisch 74 von 135"). Only the cells in view are
// drawn, so a repertoire of 60,000 characters opens as fast as one of 100.
// A click or the arrow keys choose a character; Ctrl+C copies it.
class TCharacterGrid final : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit TCharacterGrid(QWidget *parent = nullptr);
    ~TCharacterGrid() override;

    // The fonts the cells are drawn in, by em in pixels.
    using FontMaker = std::function<std::unique_ptr<TFontHandle>(int pixelEm)>;
    void setFontMaker(FontMaker maker);
    // The characters shown, in order; blocks get headings when they are
    // more than one.
    void setCharacters(std::vector<char32_t> characters);
    const std::vector<char32_t> &characters() const { return m_chars; }

    // The character chosen, by its place in characters(); -1 for none.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    char32_t currentCharacter() const;
    // "U+03B1 α GREEK SMALL LETTER ALPHA"
    static QString describe(char32_t c);

    // Cells drawn since the characters were set, and the rectangle of a
    // character's cell in the viewport (empty when it has no cell).
    qint64 drawnCells() const { return m_drawn; }
    QRect cellRect(int index) const;
    int indexAt(const QPoint &viewportPos) const;
    int columns() const { return m_columns; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    QSize sizeHint() const override;

private:
    struct Row
    {
        int y = 0;      // top, in the content's pixels
        int block = -2; // a heading: the block; -2 for a row of cells
        int first = 0;  // cells: index of the first character
        int count = 0;  // cells: how many; a heading: the block's characters here
    };
    void layoutRows();
    int rowOf(int index) const;
    void ensureVisible(int index);
    void copyCurrent() const;
    int cellSize() const;
    int headingHeight() const;
    void announce();

    std::vector<char32_t> m_chars;
    std::vector<Row> m_rows;
    int m_contentHeight = 0;
    int m_columns = 1;
    int m_current = -1;
    qint64 m_drawn = 0;
    FontMaker m_maker;
    std::unique_ptr<TFontHandle> m_font; // made at the cells' size when first drawn
    int m_fontEm = 0;
};

} // namespace kv
