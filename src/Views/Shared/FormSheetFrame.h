#pragma once

class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// The frame of a form shown in a sheet: Cancel and the prominent confirming
// button on top, and below them a scrolling column of sections on the window
// background. The form adds its sections (and the closing stretch) to
// `sections`, parenting them to `content`. Ctrl+Return and Ctrl+S press the
// confirming button while it is enabled.
struct FormSheetFrame {
    QPushButton* cancel = nullptr;
    QPushButton* confirm = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* sections = nullptr;

    static FormSheetFrame build(QWidget* form, const QString& cancelTitle, const QString& confirmTitle,
                                const QString& sectionsName);
};
