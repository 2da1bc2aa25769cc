#pragma once

#include "Views/Inventory/BarcodeScannerView.h"
#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QPointer>

class ModelContext;
class QLabel;
class QLineEdit;
class QPushButton;
class QuickAddFoundCard;
class QuickAddNewItemCard;
class QuickInventoryAddModel;
class QWidget;

// The "Quick Add" sheet: one code, scanned or typed, finds the item that
// carries it as barcode or SKU and changes its stock in one press, or
// creates a new item with the code as its barcode. It stays open for the
// next scan until "Done".
class QuickInventoryAddView : public QDialog {
    Q_OBJECT

public:
    explicit QuickInventoryAddView(ModelContext& context, QWidget* parent = nullptr,
                                   ToastManager& toasts = ToastManager::shared());

    // Opens a new sheet over the window; it deletes itself when closed.
    static QuickInventoryAddView* present(QWidget* window, ModelContext& context);

    QuickInventoryAddModel& model() const { return *m_model; }
    QLineEdit* codeField() const { return m_code; }
    QPushButton* cameraButton() const { return m_camera; }
    QPushButton* lookupButton() const { return m_lookup; }
    QPushButton* doneButton() const { return m_done; }
    QWidget* resultArea() const { return m_resultArea; }
    QuickAddFoundCard* foundCard() const { return m_found; }
    QuickAddNewItemCard* newItemCard() const { return m_newItem; }
    QWidget* banner() const { return m_banner; }
    QLabel* bannerLabel() const { return m_bannerText; }
    // The barcode entry sheet while it is shown.
    BarcodeScannerView* scanner() const { return m_scanner; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildScanSection();
    QWidget* buildBanner();
    void showScanner();
    void refresh();

    QuickInventoryAddModel* m_model;
    QLineEdit* m_code;
    QPushButton* m_camera;
    QPushButton* m_lookup;
    QPushButton* m_done;
    QWidget* m_resultArea;
    QuickAddFoundCard* m_found;
    QuickAddNewItemCard* m_newItem;
    QWidget* m_banner;
    QLabel* m_bannerText;
    QPointer<BarcodeScannerView> m_scanner;
};
