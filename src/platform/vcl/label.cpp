// SPDX-License-Identifier: MIT
#include "platform/vcl/label.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace kv {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isVowel(QChar c)
{
    // The letter without its accents: "ä" counts as "a".
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    return !base.isEmpty() && QStringLiteral("aeiouyAEIOUY").contains(base.at(0));
}

// Whether a syllable starts at `at` in a word, by the simple rule of German
// and English: a single consonant (or one of ch, ck, sch, ph, th, qu) before a
// vowel begins the next syllable ("ge-nau-ig-keit", "in-for-ma-tion"), with
// at least two letters of the word on either side.
bool startsSyllable(const QString &text, qsizetype at)
{
    const qsizetype n = text.size();
    const auto letter = [&](qsizetype i) { return i >= 0 && i < n && text[i].isLetter(); };
    if (!letter(at - 2) || !letter(at - 1) || !letter(at) || !letter(at + 1))
        return false;
    const QString here = text.mid(at, 3).toLower();
    const QString across = text.mid(at - 1, 3).toLower();
    // Inside one of the groups no break goes.
    for (const char *group : {"ch", "ck", "ph", "th", "qu"})
        if (across.startsWith(QLatin1String(group)))
            return false;
    if (across == QLatin1String("sch") || text.mid(at - 2, 3).toLower() == QLatin1String("sch"))
        return false;
    for (const char *group : {"sch", "ch", "ck", "ph", "th", "qu"}) {
        const QLatin1String g(group);
        if (here.startsWith(g))
            return at + g.size() < n && isVowel(text[at + g.size()]);
    }
    return !isVowel(text[at]) && isVowel(text[at + 1]);
}

// One paragraph (no line breaks in it) into lines.
void breakParagraph(const QString &text, const QFontMetrics &metrics, int width, QStringList &lines)
{
    const qsizetype n = text.size();
    qsizetype pos = 0;
    bool first = true;
    while (first || pos < n) {
        first = false;
        // The longest start of the rest that fits.
        qsizetype fit = pos;
        while (fit < n && metrics.horizontalAdvance(text.mid(pos, fit + 1 - pos)) <= width)
            ++fit;
        if (fit >= n) {
            lines.append(text.mid(pos));
            return;
        }
        // The last blank up to the first character that does not fit.
        qsizetype blank = -1;
        for (qsizetype i = fit; i > pos; --i)
            if (isBlank(text[i])) {
                blank = i;
                break;
            }
        qsizetype end = blank;
        bool hyphen = false;
        if (blank < 0) {
            // One word wider than the line: it breaks after its last character
            // that fits, and where it breaks between two letters, with a
            // hyphen that fits too.
            end = std::max(fit, pos + 1);
            if (end < n && text[end].isLowSurrogate() && end - 1 > pos)
                --end;
            if (end < n && text[end].isLowSurrogate())
                ++end;
            const auto inWord = [&](qsizetype at) {
                return at > pos && at < n && text[at - 1].isLetter() && text[at].isLetter();
            };
            const auto fitsWithHyphen = [&](qsizetype at) {
                return metrics.horizontalAdvance(text.mid(pos, at - pos) + u'-') <= width;
            };
            if (inWord(end)) {
                qsizetype at = end;
                while (at > pos + 1 && inWord(at) && !fitsWithHyphen(at))
                    --at;
                if (!inWord(at)) {
                    end = at; // a break beside a digit or a sign needs no hyphen
                } else if (fitsWithHyphen(at)) {
                    // Rather where a syllable starts, if one does on the line.
                    qsizetype syllable = at;
                    while (syllable > pos + 1 && inWord(syllable) && !startsSyllable(text, syllable))
                        --syllable;
                    end = inWord(syllable) && startsSyllable(text, syllable) ? syllable : at;
                    hyphen = true;
                }
            }
        }
        qsizetype lineEnd = end;
        while (lineEnd > pos && isBlank(text[lineEnd - 1]))
            --lineEnd;
        lines.append(text.mid(pos, lineEnd - pos) + (hyphen ? QStringLiteral("-") : QString()));
        pos = end;
        while (pos < n && isBlank(text[pos]))
            ++pos;
    }
}

} // namespace

QStringList WordBreakLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n')
            continue;
        breakParagraph(text.mid(start, i - start), metrics, std::max(1, width), lines);
        if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return lines;
}

TLabel::TLabel(QWidget *parent) : THintControl<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(const QString &caption)
{
    setWordWrap(WordWrap);
    setText(caption);
    if (AutoSize && !WordWrap)
        resize(sizeHint());
}

QString TLabel::Caption() const
{
    return text();
}

void TLabel::SetFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor TLabel::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        InvokeHandler([this] {
            if (OnClick)
                OnClick(this);
        });
}

void TLabel::paintEvent(QPaintEvent *event)
{
    if (!WordWrap || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    int y = area.top();
    for (const QString &line : WordBreakLines(text(), metrics, area.width())) {
        if (y >= area.bottom() + 1)
            break;
        const QRect lineRect(area.left(), y, area.width(), metrics.height());
        style()->drawItemText(&painter, lineRect, int(horizontal | Qt::AlignTop | Qt::TextSingleLine),
                              palette(), isEnabled(), line, foregroundRole());
        y += metrics.height();
    }
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A new font changes the size of an auto-sized caption.
    if (event->type() == QEvent::FontChange && AutoSize && !WordWrap && !text().isEmpty())
        resize(sizeHint());
}

} // namespace kv
