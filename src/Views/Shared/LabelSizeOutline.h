#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QWidget>

class Decimal;

// The outline of a label size: a thin rounded rectangle of the given size in
// points with a text (its dimensions) in its middle. The widget is exactly
// as large as the outline; a width or height of zero or less draws nothing
// along that side.
class LabelSizeOutline : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kDefaultTextSize = 11;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF drawnSize() const;

    QSizeF m_size;
    QString m_text;
    qreal m_textSize = kDefaultTextSize;
};
