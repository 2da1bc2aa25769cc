#pragma once

#include <QWidget>

class CollapsibleHeader;
class DynamicColor;
class QVBoxLayout;

// A foldable list card of the dashboard: the card look, a collapsible
// header and a body below it, 12 points apart while unfolded. Folded, only
// the header shows. The owner flips the stored flag when the header is
// pressed and calls setExpanded with the new value.
class DashboardCard : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 12;

    DashboardCard(const QString& icon, const DynamicColor& iconColor, const QString& title, bool expanded,
                  QWidget* parent = nullptr);

    CollapsibleHeader* header() const { return m_header; }
    QWidget* body() const { return m_body; }
    bool isExpanded() const;
    void setExpanded(bool expanded);

protected:
    // The body's own column, with no margins.
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

private:
    QVBoxLayout* m_column;
    CollapsibleHeader* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
};
