#pragma once

#include "Theme/AppTheme.h"

#include <QWidget>

class FittingLabel;
class QLabel;

// One metric of the dashboard as a card: the title in capitals with its
// symbol faintly beside it, and the value large below. A value too wide for
// the card shrinks to 0.7 of its size and is then cut, never wrapped.
class StatCardView : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kValuePoints = 28;
    static constexpr qreal kValueMinimumScale = 0.7;
    static constexpr qreal kIconOpacity = 0.3;

    StatCardView(const QString& title, const QString& value, const QString& icon,
                 const DynamicColor& valueColor = AppTheme::textPrimary(),
                 const DynamicColor& iconColor = DynamicColor(AppTheme::accent(), AppTheme::accent()),
                 QWidget* parent = nullptr);

    void setContent(const QString& title, const QString& value, const QString& icon, const DynamicColor& valueColor,
                    const DynamicColor& iconColor);

    QString title() const { return m_title; }
    QString shownTitle() const;
    QString value() const;
    QString icon() const { return m_icon; }
    DynamicColor valueColor() const;
    DynamicColor iconColor() const { return m_iconColor; }
    FittingLabel* valueLabel() const { return m_value; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showIcon();

    QString m_title;
    QString m_icon;
    DynamicColor m_iconColor;
    QLabel* m_titleLabel;
    QLabel* m_iconLabel;
    FittingLabel* m_value;
};
