#pragma once

#include <QGroupBox>

#include <optional>

class InventoryFormModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// The item form's "Basic Information": name, SKU with its generator and
// hint, the internal SKU behind its lock, the barcode with the barcode entry
// sheet and its generator, and the description. It edits the form's state
// only; saving trims and fills in.
class BasicInfoSection : public QGroupBox {
    Q_OBJECT

public:
    explicit BasicInfoSection(InventoryFormModel& model, QWidget* parent = nullptr);

    // Opens the barcode entry sheet over the form's window.
    void openBarcodeScanner();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    InventoryFormModel& m_model;
    QLineEdit* m_name;
    QLineEdit* m_sku;
    QLabel* m_skuHint;
    QLabel* m_internalSkuText;
    QLineEdit* m_internalSku;
    QToolButton* m_lock;
    QPushButton* m_prefix;
    QPushButton* m_random;
    QLabel* m_caution;
    QLineEdit* m_barcode;
    QPlainTextEdit* m_description;
    std::optional<bool> m_internalSkuPlaceholder;
};
