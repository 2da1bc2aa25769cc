#pragma once

#include <QDialog>

class QPushButton;

// The print queue presented over the production screen, with "Done" to
// close it. The queue's own screen is not part of this version, so the
// sheet says so.
class PrintQueueSheet : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 400;

    explicit PrintQueueSheet(QWidget* parent = nullptr);

    QPushButton* doneButton() const { return m_done; }

private:
    QPushButton* m_done;
};
