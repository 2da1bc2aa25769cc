#pragma once

#include <QLabel>

// A one-line plain-text label that ends in an ellipsis when the text is
// wider than the space the layout gives it, rather than widening its
// column. text() stays the whole text; the tooltip shows it too.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
