#pragma once

#include <QDialog>

// A window-modal import sheet that never closes itself. "Cancel", Escape
// and the window's close button only say cancelled(); the presenting screen
// hides the sheet on that answer as on its confirmation.
class CSVSheet : public QDialog {
    Q_OBJECT

public:
    explicit CSVSheet(QWidget* parent);

    void reject() override;

Q_SIGNALS:
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;
};
