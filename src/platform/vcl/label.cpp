// SPDX-License-Identifier: MIT
#include "platform/vcl/label.h"

#include "platform/gdi/contrast.h"
#include "platform/vcl/accessibletext.h"
#include "platform/vcl/accessiblethrottle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace kv {

namespace {

// Shows a caption and turns a left press and release inside the label into OnClick. Without
// WordWrap, painting is left to QLabel; with it, paintEvent asks WordBreakLines for the lines at
// the current width and draws them one below the other. WordBreakLines cuts the text at its line
// breaks and hands each piece to breakParagraph, which appends to one shared list. The lines are
// not kept, so each paint works them out anew from QLabel's text.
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

// The number a figure starts with, in the interface's way of writing
// numbers or in the C way; 0 without one.
double leadingNumber(const QString &caption)
{
    const QString number = caption.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    bool ok = false;
    const double value = QLocale::system().toDouble(number, &ok);
    if (ok)
        return value;
    return QLocale::c().toDouble(number, &ok);
}

// A live figure: a label with a name that stays, its caption as its text
// and, read as a number, its value.
class FigureAccessible final : public QAccessibleWidget,
                               public TReadOnlyAccessibleText,
                               public QAccessibleValueInterface
{
public:
    explicit FigureAccessible(TLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    TLabel *label() const { return static_cast<TLabel *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return label()->Caption();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return leadingNumber(label()->Caption()); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<double>::lowest(); }
    QVariant minimumStepSize() const override { return 0; }

    using TReadOnlyAccessibleText::text;
    QString shownText() const override { return label()->Caption(); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(label()->font());
        const QString caption = label()->Caption();
        const int x = metrics.horizontalAdvance(caption.left(offset));
        const int w = offset < caption.size() ? metrics.horizontalAdvance(caption.at(offset)) : 1;
        return QRect(label()->mapToGlobal(QPoint(x, 0)), QSize(w, label()->height()));
    }
};

// A label that is a link: named by its caption, clicked by its action.
class LinkAccessible final : public QAccessibleWidget
{
public:
    explicit LinkAccessible(TLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    TLabel *label() const { return static_cast<TLabel *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return CaptionToAccessibleName(label()->Caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = label()->hasFocus();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && label()->OnClick)
            InvokeHandler([this] { label()->OnClick(label()); });
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The interface made before the label's kind changed is made anew (Qt
// makes one at its first event, with or without assistive technology).
void forgetAccessible(QObject *object)
{
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QAccessibleInterface *labelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<TLabel *>(object);
    if (!label)
        return nullptr;
    if (label->IsAccessibleFigure())
        return new FigureAccessible(label);
    if (label->IsKeyboardLink())
        return new LinkAccessible(label);
    return nullptr;
}

} // namespace

void FitCaptionBeforeField(TLabel *label, int fieldLeft, int leftLimit)
{
    // Each fit starts from the place and font the label was designed with.
    const char *const kDesignFont = "kvDesignFont";
    const char *const kDesignPlace = "kvDesignPlace";
    if (!label->property(kDesignPlace).isValid()) {
        label->setProperty(kDesignPlace, label->pos());
        label->setProperty(kDesignFont, label->font());
    }
    const QPoint place = label->property(kDesignPlace).toPoint();
    QFont font = label->property(kDesignFont).value<QFont>();
    label->setFont(font);
    label->resize(label->sizeHint());
    if (place.x() + label->width() <= fieldLeft) {
        label->move(place);
        return;
    }
    const int left = std::min(place.x(), leftLimit);
    auto smaller = [&font] {
        if (font.pixelSize() > 0) {
            if (font.pixelSize() <= 8)
                return false;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() <= 6.0)
                return false;
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        return true;
    };
    while (label->width() > fieldLeft - left && smaller()) {
        label->setFont(font);
        label->resize(label->sizeHint());
    }
    label->move(std::max(left, fieldLeft - label->width()), place.y());
}

QStringList WordBreakLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    qsizetype start = 0;
    // i runs to size() inclusive, so the end of the text closes the last paragraph: "a\r\n" gives
    // "a" and an empty line.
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
    static const bool accessible = [] {
        QAccessible::installFactory(labelFactory);
        return true;
    }();
    Q_UNUSED(accessible);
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
    if (m_figure)
        m_figure->Changed();
}

void TLabel::SetAccessibleFigure(const QString &name)
{
    // A name of its own: Qt tells a label's new text as a new name otherwise.
    setAccessibleName(name);
    if (m_figure)
        return;
    m_toldCaption = Caption();
    forgetAccessible(this);
    m_figure = new TAccessibleThrottle(this, [this] {
        const QString caption = Caption();
        if (caption == m_toldCaption || !QAccessible::isActive()) {
            m_toldCaption = caption;
            return;
        }
        QAccessibleTextUpdateEvent text(this, 0, m_toldCaption, caption);
        QAccessible::updateAccessibility(&text);
        QAccessibleValueChangeEvent value(this, leadingNumber(caption));
        QAccessible::updateAccessibility(&value);
        m_toldCaption = caption;
    });
}

void TLabel::SetKeyboardLink(bool link)
{
    if (link != m_link)
        forgetAccessible(this);
    m_link = link;
    setFocusPolicy(link ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void TLabel::click()
{
    InvokeHandler([this] {
        if (OnClick)
            OnClick(this);
    });
}

void TLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_link && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        event->accept();
        click();
        return;
    }
    QLabel::keyPressEvent(event);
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
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (clicked)
        click();
}

void TLabel::paintEvent(QPaintEvent *event)
{
    paintText(event);
    // A link with the focus shows it plainly: a frame in the selection colour
    // (the style's dotted one hardly shows on a dark face).
    if (m_link && hasFocus())
        PaintFocusFrame(this);
}

void PaintFocusFrame(QWidget *widget)
{
    QPainter painter(widget);
    const QColor frame = ReadableOn(widget->palette().color(QPalette::Highlight),
                                    widget->palette().color(widget->backgroundRole()), GraphicContrast);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget->rect().adjusted(0, 0, -1, -1));
}

void TLabel::paintText(QPaintEvent *event)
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
