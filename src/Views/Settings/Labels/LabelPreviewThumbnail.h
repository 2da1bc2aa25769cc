#pragma once

#include "Models/LabelElement.h"
#include "Models/TargetSize.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <optional>

// One design of the built-in library drawn small enough for a row of the
// library, so the user can judge it before adopting it: a white card with
// the elements at their places, sample values in place of placeholders, and
// plain stand-ins for barcodes, QR codes and pictures. It reads nothing from
// the store. Its measures are its own, not those of the designer's canvas
// or of the label preview.
class LabelPreviewThumbnail : public QWidget {
    Q_OBJECT

public:
    // A design without a label size is drawn as a 2.25 × 1.25 inch label.
    static constexpr double kDefaultLabelWidth = 162;
    static constexpr double kDefaultLabelHeight = 90;
    // A small label is never drawn larger than one and a half times its size.
    static constexpr double kMaxScale = 1.5;
    static constexpr double kMinimumBoxSide = 2;
    static constexpr double kCornerRadius = 2;
    // Texts: F × scale × 0.55 points, at least 3, shrinking to 0.3 of that
    // to fit their box on at most two lines.
    static constexpr double kFontFactor = 0.55;
    static constexpr double kDefaultFontSize = 12;
    static constexpr double kMinimumFontSize = 3;
    static constexpr double kShrinkLimit = 0.3;
    static constexpr int kMaxLines = 2;

    LabelPreviewThumbnail(QList<LabelElement> elements, std::optional<TargetSize> size, double maxWidth,
                          double maxHeight, QWidget* parent = nullptr);

    // The label in points.
    QSizeF labelSize() const;
    // Drawn points per label point; always finite.
    double scale() const;
    // The card as drawn.
    QSizeF cardSize() const;
    // The box an element's drawing is centred in, on the card.
    QRectF elementBox(const LabelElement& element) const;
    // The size a text element starts from before shrinking to fit, in points.
    double textSize(const LabelElement& element) const;

    // Every placeholder token replaced by the thumbnail's fixed sample value.
    static QString resolveSample(const QString& text);

    // The twelve bars standing in for any barcode, 19.5 points wide in all,
    // centred in the box and as tall as it allows up to max(0.7 × the
    // element's drawn height, 4).
    static QList<QRectF> barcodeBars(const QRectF& box, double elementHeight);
    // A line: as wide as the box and max(the element's drawn height, 0.5)
    // thick, centred in it.
    static QRectF lineBar(const QRectF& box, double elementHeight);

    struct FittedText {
        QFont font;
        QStringList lines;
    };
    // The text at the font's size or smaller, down to 0.3 of it, so that it
    // fits the box on at most two lines; what still does not fit at the
    // smallest size is cut at the end of the second line.
    static FittedText fitText(const QString& text, const QFont& font, const QSizeF& box);

    const QList<LabelElement>& elements() const { return m_elements; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintElement(QPainter& painter, const LabelElement& element) const;

    QList<LabelElement> m_elements;
    std::optional<TargetSize> m_size;
    double m_maxWidth;
    double m_maxHeight;
};
