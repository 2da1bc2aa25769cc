#pragma once

#include <QGroupBox>

class InventoryFormModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The item form's "Tracking": the switches that push the item to Square,
// Google Sheets and Shopify, the links that tie it to an item imported from
// Square or Shopify, the providers' store locations, and the serial-number,
// in-house and wholesale flags with the retail item of a wholesale item.
class FlagsSection : public QGroupBox {
    Q_OBJECT

public:
    explicit FlagsSection(InventoryFormModel& model, QWidget* parent = nullptr);

private:
    // A search field, a picker of items and the "Will link to: " note.
    struct ItemChooser {
        QLineEdit* search;
        QComboBox* picker;
        QLabel* note;
        // What shows while the link switch is on.
        QWidget* details;
    };

    QCheckBox* toggle(const QString& title, const char* objectName);
    QLabel* importNote(const QString& text, const char* objectName);
    ItemChooser chooser(const QString& placeholder, const QString& title, const char* name);
    QWidget* linkGroup(QCheckBox* linkToggle, ItemChooser& chooser);
    QWidget* locationRow(const QString& title, QLabel*& value, const char* objectName);
    QWidget* wholesaleGroup();
    void refresh();
    void refreshWholesaleInfo();

    InventoryFormModel& m_model;
    QCheckBox* m_syncToSquare;
    QLabel* m_squareNote;
    QWidget* m_squareGroup = nullptr;
    QCheckBox* m_linkToSquare;
    ItemChooser m_squareImport;
    QCheckBox* m_syncToGoogle;
    QCheckBox* m_syncToShopify;
    QLabel* m_shopifyNote;
    QWidget* m_shopifyGroup = nullptr;
    QCheckBox* m_linkToShopify;
    ItemChooser m_shopifyImport;
    QWidget* m_shopifyLocationRow = nullptr;
    QLabel* m_shopifyLocation = nullptr;
    QWidget* m_squareLocationRow = nullptr;
    QLabel* m_squareLocation = nullptr;
    QCheckBox* m_isSerialized;
    QCheckBox* m_isManufactured;
    QCheckBox* m_isWholesale;
    QWidget* m_wholesaleGroup = nullptr;
    QCheckBox* m_noRetailItem = nullptr;
    ItemChooser m_retailItem{};
    QWidget* m_retailInfo = nullptr;
    QLabel* m_retailQuantity = nullptr;
    QLabel* m_retailCost = nullptr;
    QLabel* m_retailReorder = nullptr;
};
