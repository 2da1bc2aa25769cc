#pragma once

#include <QComboBox>

class LiveItemChoices;
class QBInventoryItem;

// A picker of one item: `none` first, standing for no item, then the items
// of the form's shared LiveItemChoices. An item no longer offered (deleted
// since it was chosen) stays the picker's choice and shows, set apart, in
// the closed picker, but is not in the list to choose again.
class LiveItemPicker : public QComboBox {
    Q_OBJECT

public:
    LiveItemPicker(LiveItemChoices& choices, const QString& none, QWidget* parent = nullptr);

    QBInventoryItem* item() const { return m_item; }
    // Shows the item without saying so: only the user's choices are reported.
    void setItem(QBInventoryItem* item);

Q_SIGNALS:
    // The user chose an entry; item() is the choice.
    void itemChosen();

private:
    void showItem();

    LiveItemChoices& m_choices;
    QBInventoryItem* m_item = nullptr;
};
