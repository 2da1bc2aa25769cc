#pragma once

#include <QWidget>

class ModelContainer;
class SplashController;
class SplashScreenView;

// The main window's content when the store opened: the main layout, with the
// splash over it for the first moments.
class ContentView : public QWidget {
    Q_OBJECT

public:
    explicit ContentView(ModelContainer& container, SplashController* splash = nullptr,
                         QWidget* parent = nullptr);

    bool showingSplash() const;
    QWidget* mainLayout() const { return m_mainLayout; }

Q_SIGNALS:
    // The view came on screen: the entry runs its appear action and launch task.
    void appeared();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startWindowTask();
    void fadeOutSplash();

    ModelContainer& m_container;
    QWidget* m_mainLayout;
    SplashScreenView* m_splashView;
    SplashController* m_splash;
    bool m_hasAppeared = false;
};
