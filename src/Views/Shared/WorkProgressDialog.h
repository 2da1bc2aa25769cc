#pragma once

#include <QProgressDialog>

// The progress of long work over a window: window-modal, shown only once
// the work has lasted half a second, and left open until the work is done
// (reaching the maximum neither closes nor resets it). Without a cancel
// button unless the work can stop halfway; "Cancel" then says canceled().
class WorkProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 500;
    enum class Cancel { No, Yes };

    WorkProgressDialog(const QString& label, int maximum, QWidget* window, Cancel cancel = Cancel::No);
};
