#pragma once

#include <QWidget>

class QLabel;

// The head of a sheet: a symbol in the accent colour beside its title and,
// under the title, a caption line (a count) in the tertiary text colour.
class SheetHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSymbolSize = 22;

    explicit SheetHeader(QWidget* parent = nullptr);

    void setSymbol(const QString& name);
    QLabel* title() const { return m_title; }
    QLabel* caption() const { return m_caption; }

private:
    QLabel* m_symbol;
    QLabel* m_title;
    QLabel* m_caption;
};
