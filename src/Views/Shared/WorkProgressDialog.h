#pragma once

#include <QProgressDialog>

// The progress of long work over a window: window-modal, without a cancel
// button, shown only once the work has lasted half a second, and left open
// until the work is done (reaching the maximum neither closes nor resets it).
class WorkProgressDialog : public QProgressDialog {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 500;

    WorkProgressDialog(const QString& label, int maximum, QWidget* window);
};
