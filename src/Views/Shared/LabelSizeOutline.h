#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QWidget>

class Decimal;
class QFontMetricsF;

// The outline of a label size: a thin rounded rectangle of the given size in
// points with a text (its dimensions) in its middle. The widget is exactly
// as large as the outline; a width or height of zero or less draws nothing
// along that side. The text stays inside the outline: on one line at its
// size when it fits, else broken at its spaces, else smaller down to
// kSmallestTextSize, and cut short with "…" past that.
class LabelSizeOutline : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kDefaultTextSize = 11;
    static constexpr qreal kSmallestTextSize = 6;

    // The text as drawn: its font, the size it was asked in (as
    // setTextSize() takes it) and its lines.
    struct FittedText {
        QFont font;
        qreal size = kDefaultTextSize;
        QStringList lines;
    };

    explicit LabelSizeOutline(QWidget* parent = nullptr);

    // Inches at `pointsPerInch`, each side capped on its own, so a capped
    // outline loses the label's proportions. Sizes of zero or less pass
    // through as they are.
    static QSizeF scaledSize(const Decimal& widthInches, const Decimal& heightInches, double pointsPerInch,
                             const QSizeF& cap);

    void setOutline(const QSizeF& size, const QString& text);
    void setTextSize(qreal points);
    QSizeF outlineSize() const { return m_size; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;
    FittedText fittedText() const;
    // Where the text may be drawn: the outline less a small inset.
    QRectF textRoom() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF drawnSize() const;
    QStringList linesBrokenAtSpaces(const QFontMetricsF& metrics, qreal width) const;

    QSizeF m_size;
    QString m_text;
    qreal m_textSize = kDefaultTextSize;
};
