#pragma once

class QHBoxLayout;
class QStackedWidget;
class QString;
class QVBoxLayout;
class QWidget;

// The frame of a settings screen that lists records: a header (whose action
// row starts with a stretch, so buttons added to it sit at the right), a
// divider, then the empty page or a scrolling column of rows on the window
// background. The screen adds its buttons to `actions`, anything under them
// to `header`, and its rows to `rows`.
struct SettingsListFrame {
    QVBoxLayout* header = nullptr;
    QHBoxLayout* actions = nullptr;
    QStackedWidget* pages = nullptr;
    QVBoxLayout* rows = nullptr;

    static SettingsListFrame build(QWidget* screen, QWidget* emptyPage, const QString& listName);

    // The rows, or the empty page when there are none.
    void showRows(bool any) const;
};
