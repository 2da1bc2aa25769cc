#pragma once

#include "Theme/DynamicColor.h"

#include <QFont>
#include <QWidget>

// One line of text that never wraps: too wide for its space, it is drawn in
// a smaller font, down to `minimumScale` of its own, and past that it ends
// in an ellipsis. Its colour follows the appearance.
class FittingLabel : public QWidget {
    Q_OBJECT

public:
    FittingLabel(const QFont& font, DynamicColor color, qreal minimumScale, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    DynamicColor color() const { return m_color; }
    void setColor(const DynamicColor& color);
    // The font the text is drawn in at the label's present width.
    QFont shownFont() const;
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    DynamicColor m_color;
    qreal m_minimumScale;
    QString m_text;
};
