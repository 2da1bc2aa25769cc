#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

// The system colour panel, without opacity. Screens take a ColorPicker& in
// their constructor, defaulting to shared(); tests hand in a subclass that
// answers with a colour or with cancel instead of showing the panel.
class ColorPicker {
public:
    virtual ~ColorPicker() = default;

    static ColorPicker& shared();

    // None when cancelled. Modal: the calling screen waits for the answer.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, const QString& title);
};
