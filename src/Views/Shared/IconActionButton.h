#pragma once

#include <QColor>
#include <QToolButton>

#include <optional>

// The borderless icon-only button of table rows, cards and panels. Its label
// is not drawn: it is the button's accessible name and tooltip. Without an
// explicit label it takes defaultLabel(for the icon), in the interface
// language when the label comes from the table. Without a tint the icon
// takes the button text colour of the current appearance.
class IconActionButton : public QToolButton {
    Q_OBJECT

public:
    static constexpr int kIconSize = 16;

    explicit IconActionButton(const QString& icon, std::optional<QString> label = std::nullopt,
                              std::optional<QColor> tint = std::nullopt, QWidget* parent = nullptr);

    // The English label of a symbol: its entry in the label table, else the
    // name with ".fill" removed, dots as blanks and the first letter upper-case.
    static QString defaultLabel(const QString& icon);

protected:
    void changeEvent(QEvent* event) override;

private:
    static QString localizedDefaultLabel(const QString& icon);
    void refreshLabel();
    void refreshIcon();

    QString m_icon;
    std::optional<QString> m_explicitLabel;
    std::optional<QColor> m_tint;
};
