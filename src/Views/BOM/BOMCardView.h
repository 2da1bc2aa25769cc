#pragma once

#include "Platform/Decimal.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class IconActionButton;
class QBBOM;
class QBBOMItem;
class QPainter;

// One bill of materials as a card: its name and description, the edit and
// delete buttons, the output item with its quantity, each live component
// line with its quantity and cost, and the estimated cost. The card only
// shows; its two buttons run the actions the list gives it. Lists reuse
// cards as they scroll, so the bill can change. The card draws its texts
// itself, and heightFor() measures them the same way, so a list can place
// cards it has not built.
class BOMCardView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSectionSpacing = 12;
    static constexpr int kButtonSpacing = 12;

    // What the card shows, as text.
    struct Content {
        struct Line {
            // The item's name, or "Unknown" for a line without an item.
            QString name;
            QString quantity;
            QString cost;
        };
        QString name;
        // Shown when present and not empty; blanks alone show as blank text.
        std::optional<QString> description;
        // The output item's name, or "Not set".
        QString outputName;
        bool hasOutput = false;
        QString outputQuantity;
        QList<Line> lines;
        QString estimatedCost;

        // The bill with these live lines and this estimated cost.
        static Content of(const QBBOM& bom, const QList<QBBOMItem*>& lines, const Decimal& estimatedCost);
    };

    BOMCardView(std::function<void(QBBOM*)> onEdit, std::function<void(QBBOM*)> onDelete, QWidget* parent = nullptr);

    QBBOM* bom() const { return m_bom; }
    const Content& content() const { return m_content; }
    void setBOM(QBBOM* bom, Content content);

    // The height of the bill's card at this width with this many lines,
    // measured without working out a cost.
    static int heightFor(const QBBOM& bom, int lineCount, int width);

    IconActionButton* editButton() const { return m_edit; }
    IconActionButton* deleteButton() const { return m_delete; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the card out at `width`, drawing when a painter is given; the height it took.
    static int walk(const Content& content, int width, QPainter* painter);
    void placeButtons();

    std::function<void(QBBOM*)> m_onEdit;
    std::function<void(QBBOM*)> m_onDelete;
    QBBOM* m_bom = nullptr;
    Content m_content;
    IconActionButton* m_edit;
    IconActionButton* m_delete;
};
