#pragma once

#include "Views/Shared/SurfaceBox.h"

class QLabel;
class QLineEdit;
class QToolButton;

// A sheet's search line on the surface colour: a magnifying glass, a plain
// field and, while the field holds text, a button that empties it.
class SheetSearchBar : public SurfaceBox {
    Q_OBJECT

public:
    explicit SheetSearchBar(QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QToolButton* clearButton() const { return m_clear; }
    // The field's placeholder, which is its accessible name too.
    void setPrompt(const QString& prompt);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refreshSymbols();

    QLabel* m_symbol;
    QLineEdit* m_field;
    QToolButton* m_clear;
};
