#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The centred placeholder of a list with nothing to show: a large symbol, a
// title, a short message and, when both a title and an action are given, a
// prominent button. Texts are shown as given; an empty title takes no place.
class EmptyStateView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSpacing = 16;
    static constexpr int kSymbolSize = 48;
    static constexpr int kMessageWidth = 300;

    EmptyStateView(const QString& icon, const QString& title, const QString& message,
                   std::optional<QString> actionTitle = std::nullopt, std::function<void()> action = {},
                   QWidget* parent = nullptr);

    // Null when the view offers no action.
    QPushButton* actionButton() const { return m_button; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshSymbol();

    QString m_icon;
    QLabel* m_symbol;
    QPushButton* m_button = nullptr;
};
