#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <optional>

class APISyncService;
class ModelContext;
class PageHeader;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVariantAnimation;
class SyncLogModel;
class SyncLogRowDelegate;
class VariableHeightListView;

// The "Sync Log" area: the backend's history of sync runs from every
// device, newest as the server orders them, fifty at a time with "Load
// More", narrowed by integration and device type with a row of pills; a
// click opens an entry's details. It lays out and binds SyncLogModel; the
// rows are drawn by a delegate. Every opening starts from page 1, unfiltered.
class SyncLogView : public QWidget {
    Q_OBJECT

public:
    explicit SyncLogView(ModelContext& context, APISyncService& sync, QWidget* parent = nullptr);
    explicit SyncLogView(ModelContext& context, QWidget* parent = nullptr);

    // "Sheets" for "google"; a value none of the four is capitalized word by word.
    static QString integrationLabel(const QString& integration);
    static QColor integrationColor(const QString& integration);

    SyncLogModel& model() const { return *m_model; }
    QString title() const;
    QPushButton* refreshButton() const { return m_refresh; }
    QToolButton* allPill() const { return m_allPill; }
    // By the value it filters on ("google", "iPad").
    QToolButton* pill(const QString& value) const { return m_pills.value(value); }
    VariableHeightListView* list() const { return m_list; }
    // The state shown in place of the list: loading, error, empty, or the list itself.
    QWidget* currentContent() const;
    QWidget* loadingState() const { return m_loadingState; }
    QWidget* errorState() const { return m_errorState; }
    QWidget* emptyState() const { return m_emptyState; }
    QLabel* errorText() const { return m_errorText; }
    QLabel* emptyTitle() const { return m_emptyTitle; }
    // Where a row is drawn in the list's viewport.
    QRect rowRect(int row) const;
    // Opens and closes entries in 0.2 seconds, easing in and out; the rows
    // after them follow frame by frame.
    QVariantAnimation* rowAnimation() const { return m_rowAnimation; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildHeader(ModelContext& context);
    QWidget* buildFilterBar();
    QToolButton* addPill(QLayout& row, const QString& value, const QString& text, const QColor& color);
    QWidget* buildLoadingState();
    QWidget* buildErrorState();
    QWidget* buildEmptyState();
    void buildList();
    void retranslate();
    void refreshSymbols();
    void refreshState();
    void refreshPills();
    void onExpandedChanged(const std::optional<QUuid>& previous);
    void moveRows(double progress);
    void turnSpinner();

    SyncLogModel* m_model;
    PageHeader* m_header = nullptr;
    QPushButton* m_refresh = nullptr;
    QToolButton* m_allPill = nullptr;
    QHash<QString, QToolButton*> m_pills;
    QHash<QToolButton*, QColor> m_pillColors;
    QStackedWidget* m_content = nullptr;
    QWidget* m_loadingState = nullptr;
    QLabel* m_loadingText = nullptr;
    QWidget* m_errorState = nullptr;
    QLabel* m_errorSymbol = nullptr;
    QLabel* m_errorText = nullptr;
    QWidget* m_emptyState = nullptr;
    QLabel* m_emptySymbol = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyMessage = nullptr;
    VariableHeightListView* m_list = nullptr;
    SyncLogRowDelegate* m_delegate = nullptr;
    QTimer* m_spinner = nullptr;
    QVariantAnimation* m_rowAnimation = nullptr;
    // The entries opening or closing, with the heights they move between.
    struct RowMove {
        QUuid id;
        int from = 0;
        int to = 0;
    };
    QList<RowMove> m_rowMoves;
    int m_spinnerAngle = 0;
    bool m_shownOnce = false;
};
