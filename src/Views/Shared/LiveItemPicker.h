#pragma once

#include <QComboBox>

class LiveItemChoices;
class QBInventoryItem;

// A picker of one item: `none` first, standing for no item, then the items
// of the form's shared LiveItemChoices, which it reads when the user first
// opens or steps through a picker; until then it shows only its own item.
// An item no longer offered (deleted since it was chosen) stays the
// picker's choice and shows, set apart, in the closed picker, but is not in
// the list to choose again.
class LiveItemPicker : public QComboBox {
    Q_OBJECT

public:
    LiveItemPicker(LiveItemChoices& choices, const QString& none, QWidget* parent = nullptr);

    QBInventoryItem* item() const { return m_item; }
    // Shows the item without saying so: only the user's choices are reported.
    void setItem(QBInventoryItem* item);

    void showPopup() override;

Q_SIGNALS:
    // The user chose an entry; item() is the choice.
    void itemChosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showItem();

    LiveItemChoices& m_choices;
    class Entries;
    Entries* m_entries;
    QBInventoryItem* m_item = nullptr;
};
