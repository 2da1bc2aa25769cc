#pragma once

#include <QScrollArea>

// The scroll area of a sheet's or panel's column of sections: it scrolls up
// and down, and asks for the column's minimum width in the current language
// (its widest row, scroll bar included), so the sheet or panel holding it
// grows to fit instead of hiding buttons and fields behind a sideways
// scroll bar. Its width request follows the column when the language or the
// rows change.
class ColumnScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Frameless; the column is resized with the area.
    explicit ColumnScrollArea(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columnMinimumWidth() const;
};
