#pragma once

#include <QFrame>

class QLineEdit;
class QPushButton;

// The small popup over a quantity cell: "Edit Quantity", the quantity
// field (its text selected once it has the focus, so typing replaces it),
// "Cancel" (Escape) and "Save" (Return). A click outside closes it without
// saving. It only reports; the screen decides.
class InlineQuantityEditor : public QFrame {
    Q_OBJECT

public:
    static constexpr int kWidth = 180;
    static constexpr int kFieldWidth = 120;

    InlineQuantityEditor(const QString& value, QWidget* parent);

    // Shows the popup under `cell` (global coordinates) with the field focused.
    void showAt(const QRect& cell);
    QLineEdit* field() const { return m_field; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void valueEdited(const QString& value);
    void saveRequested();
    // Cancel, Escape, or a click outside: the editor is gone.
    void dismissed();

protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* m_field;
    QPushButton* m_cancel;
    QPushButton* m_save;
};
