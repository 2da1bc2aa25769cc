#pragma once

#include <QWidget>

class QPainter;

// Where an imported item came from.
enum class ImportSource { Square, Shopify };

// The small coloured label of an imported item's origin: the provider's
// symbol and name in its colour over a faint wash of it. Drawn by the table's
// delegate through paint() and shown as a widget by panels.
class ImportSourceBadge : public QWidget {
    Q_OBJECT

public:
    explicit ImportSourceBadge(ImportSource source, QWidget* parent = nullptr);

    ImportSource source() const { return m_source; }
    QSize sizeHint() const override { return badgeSize(m_source); }

    static QString text(ImportSource source);
    static QString symbol(ImportSource source);
    static QColor color(ImportSource source);
    static QSize badgeSize(ImportSource source);
    // Draws the badge with its top-left corner at `topLeft`.
    static void paint(QPainter& painter, const QPoint& topLeft, ImportSource source, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImportSource m_source;
};
