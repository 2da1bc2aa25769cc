#pragma once

#include "App/PullPreviewSheet.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;

// The sheet of a pending pull preview: every remote row with a check box for
// its `selected` flag, and Import and Cancel.
class PullPreviewDialog : public QDialog {
    Q_OBJECT

public:
    static PullPreviewSheetFactory factory();

    PullPreviewDialog(PullPreviewSheetRequest request, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    const QList<ImportPreviewItem>& items() const { return m_request.items; }

    // "Shopify", "Square", "Google Sheets", or all of them, in the interface language.
    static QString providerTitle(const QString& provider);

private:
    void toggle(QListWidgetItem* row);
    void import();

    PullPreviewSheetRequest m_request;
    QListWidget* m_list;
};
