#pragma once

#include <QMargins>
#include <QWidget>

// A horizontal one-pixel rule in the theme's border colour, drawn inside
// optional insets that stay empty.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(QWidget* parent = nullptr, QMargins insets = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins m_insets;
};
