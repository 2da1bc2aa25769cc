#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// One figure of the cost-of-goods summary: its symbol and title in a row,
// the value large below, symbol and value in the figure's colour.
class COGSSummaryCard : public QWidget {
    Q_OBJECT

public:
    COGSSummaryCard(const QString& title, const QString& value, const QString& icon, const QColor& color,
                    QWidget* parent = nullptr);

    void setValue(const QString& value, const QColor& color);
    QString title() const { return m_title; }
    QString value() const;
    QColor color() const { return m_color; }

private:
    QString m_title;
    QString m_icon;
    QColor m_color;
    QLabel* m_symbol;
    QLabel* m_value;
};
