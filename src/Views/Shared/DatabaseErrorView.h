#pragma once

#include <QWidget>

class QLabel;

// Fills the window when the store could not be opened and the program runs
// on an empty in-memory store. The message is shown verbatim and can be
// selected and copied; it scrolls in its own box when long.
class DatabaseErrorView : public QWidget {
    Q_OBJECT

public:
    // Widths and height are upper bounds: a narrow window gets narrower blocks.
    static constexpr int kTextMaxWidth = 400;
    static constexpr int kMessageBoxMaxWidth = 500;
    static constexpr int kMessageMaxHeight = 120;

    explicit DatabaseErrorView(const QString& errorMessage, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_title;
    QLabel* m_explanation;
    QLabel* m_stepsTitle;
    QList<QLabel*> m_steps;
};
