#pragma once

#include <QAbstractButton>
#include <QColor>

// A small sync button of the sidebar's status bar: a bold arrow and a
// caption in one colour over a faint wash of it, push in the accent colour,
// pull in blue, what waits for the user in the warning colour. The caption
// is shown as given.
class SyncPill : public QAbstractButton {
    Q_OBJECT

public:
    enum class Kind { Push, Pull, Attention };

    SyncPill(const QString& caption, const QString& icon, Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QColor color() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    Kind m_kind;
};
