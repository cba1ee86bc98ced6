// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"
#include "platform/vcl/hint.h"

#include <QLabel>
#include <QStringList>

class QFontMetrics;

namespace kv {

class TAccessibleThrottle;

// The lines of a word-wrapped caption in a width of pixels, as the word-
// breaking text output of the original platform lays them out: a carriage
// return (alone, or with a line feed) or a line feed starts a new line; a
// line breaks after the last word that fits, and the blanks at the break
// vanish; a word wider than the whole width breaks after its last character
// that fits (at least one character a line), so every character is shown;
// where it breaks between two letters, it breaks at the last start of a
// syllable that fits with a hyphen (else after the last letter that does),
// and the line ends in a hyphen.
QStringList WordBreakLines(const QString &text, const QFontMetrics &metrics, int width);

class TLabel;

// The focus of a small control that the style draws no focus for (a link, a
// pair of arrows): a frame along its edge in the selection colour.
void PaintFocusFrame(QWidget *widget);

// Places an auto-sized label that captions a field (it stands left of it) so
// that its whole text ends before the field: at its design place (where it
// stood at the first call, in the font it had then) when it fits there, so
// nothing moves where the layout was drawn for the text; else moved left as
// far as needed but not past leftLimit; else also in a smaller font until it
// fits (down to 8 pixels, or 6 points). Texts of other languages and the
// rounding of other scales need the room.
void FitCaptionBeforeField(TLabel *label, int fieldLeft, int leftLimit);

// A text label. With AutoSize (on at start) a new caption resizes the label to
// its text; WordWrap breaks long captions at the label's width by
// WordBreakLines.
class TLabel final : public THintControl<QLabel>
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr);
    ~TLabel() override;

    bool AutoSize = true;
    bool WordWrap = false;
    qint32 Tag = 0;

    void SetCaption(const QString &caption);
    QString Caption() const;
    void SetFontColor(const QColor &color);
    QColor FontColor() const;

    // To assistive technology the label is a live figure ("18984.11 Mb"):
    // named for good, its caption its text and its value, whose changes are
    // told at most once a second (a caption that changes ten times a second
    // would flood a screen reader with new names).
    void SetAccessibleFigure(const QString &name);
    bool IsAccessibleFigure() const { return m_figure != nullptr; }
    // The label is a link: Tab reaches it, Enter and Space click it as the
    // mouse does, it shows a focus frame, and a screen reader calls it a link.
    void SetKeyboardLink(bool link);
    bool IsKeyboardLink() const { return m_link; }

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void click();
    void paintText(QPaintEvent *event);

    bool m_pressed = false;
    bool m_link = false;
    TAccessibleThrottle *m_figure = nullptr;
    QString m_toldCaption;
};

} // namespace kv
