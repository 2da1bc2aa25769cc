#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;

// The Google Sheets page's setup guide: a card whose head (the whole row
// one button) folds the three steps in and out in 0.2 s. It opens folded
// each time the page is made.
class GoogleSheetsSetupGuide : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFoldMs = 200;

    explicit GoogleSheetsSetupGuide(QWidget* parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    QPushButton* header() const { return m_header; }
    QWidget* steps() const { return m_steps; }
    // The steps' titles and explanations, in order.
    QStringList stepTexts() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildSteps();
    QWidget* buildStep(int number, const QString& title, const QString& explanation);
    void refreshSymbols();

    bool m_expanded = false;
    QPushButton* m_header = nullptr;
    QLabel* m_chevron = nullptr;
    QLabel* m_book = nullptr;
    QWidget* m_steps = nullptr;
    QList<QLabel*> m_stepLabels;
    QPropertyAnimation* m_fold = nullptr;
};
