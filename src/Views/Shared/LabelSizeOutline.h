#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QWidget>

// The outline of a label size: a thin rounded rectangle of the given size in
// points with a text (its dimensions) in its middle. The widget is exactly
// as large as the outline.
class LabelSizeOutline : public QWidget {
    Q_OBJECT

public:
    explicit LabelSizeOutline(QWidget* parent = nullptr);

    void setOutline(const QSizeF& size, const QString& text);
    QSizeF outlineSize() const { return m_size; }
    QString text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF m_size;
    QString m_text;
};
