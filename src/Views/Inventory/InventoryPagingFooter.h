#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Under the inventory table while more items match than it shows:
// "Showing 100 of 250" with "Load More" and "Show All".
class InventoryPagingFooter : public QWidget {
    Q_OBJECT

public:
    explicit InventoryPagingFooter(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QPushButton* loadMoreButton() const { return m_loadMore; }
    QPushButton* showAllButton() const { return m_showAll; }

Q_SIGNALS:
    void loadMoreClicked();
    void showAllClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_text;
    QPushButton* m_loadMore;
    QPushButton* m_showAll;
};
