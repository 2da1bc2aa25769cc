#pragma once

class QWidget;

// Data values in monospaced body type and the primary text colour.
class MonoDataStyle {
public:
    MonoDataStyle() = delete;

    static void apply(QWidget* widget);
};
