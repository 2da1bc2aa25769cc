#pragma once

#include <QObject>

#include <chrono>

class QAbstractSpinBox;
class QLineEdit;

// Selects a field's whole text shortly after it gains keyboard focus, so
// typing replaces it. The delay lets a click that gave the focus place its
// cursor first. A field that holds the focus when its window is shown or
// comes back to the front is left alone until it loses and regains focus.
class SelectAllOnFocus : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDelay{100};

    static void apply(QLineEdit* field);
    static void apply(QAbstractSpinBox* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SelectAllOnFocus(QWidget* field);
};
