#pragma once

#include <QWidget>

class QLabel;

// Covers the main window for its first moments while the layout and the
// services start underneath. Looks the same in light and dark.
class SplashScreenView : public QWidget {
    Q_OBJECT

public:
    explicit SplashScreenView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_subtitle;
};
