#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

// A small sheet for one barcode, typed or sent by a USB scanner that types
// the code and ends it with Return. It hands the code, trimmed of spaces and
// tabs, to `onScan` and closes; Cancel closes it without a code. No camera.
class BarcodeScannerView : public QDialog {
    Q_OBJECT

public:
    using OnScan = std::function<void(const QString& code)>;

    explicit BarcodeScannerView(OnScan onScan, QWidget* parent = nullptr);

    QLineEdit* field() const { return m_field; }
    QPushButton* goButton() const { return m_go; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Does nothing while the field holds only spaces and tabs.
    void submitManualInput();

private:
    void refreshGoButton();

    OnScan m_onScan;
    QLineEdit* m_field;
    QPushButton* m_go;
    QPushButton* m_cancel;
};
