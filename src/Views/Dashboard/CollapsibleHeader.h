#pragma once

#include "Theme/DynamicColor.h"

#include <QAbstractButton>
#include <QVariantAnimation>

#include <optional>

// The first row of a foldable dashboard card: its symbol, its title, an
// optional count and a chevron that points down while the card is unfolded.
// The whole row is one chromeless button; the owner flips the stored flag on
// click and hands the new state back, which turns the chevron in 0.2 s.
class CollapsibleHeader : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSpacing = 8;
    static constexpr qreal kChevronPoints = 12;
    static constexpr int kTurnMs = 200;

    CollapsibleHeader(const QString& icon, const DynamicColor& iconColor, const QString& title, bool expanded,
                      QWidget* parent = nullptr);

    QString title() const { return text(); }
    std::optional<QString> count() const { return m_count; }
    void setCount(const std::optional<QString>& count);
    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The chevron's turn in degrees: 90 unfolded, 0 folded, between while turning.
    qreal chevronAngle() const { return m_angle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int iconSize() const;
    int chevronSize() const;

    QString m_icon;
    DynamicColor m_iconColor;
    std::optional<QString> m_count;
    bool m_expanded;
    qreal m_angle;
    QVariantAnimation m_turn;
};
