#pragma once

#include "Views/Production/ProductionImportCalls.h"
#include "Views/Production/ProductionImportGroups.h"

#include <QObject>

#include <QCoroTask>

class ToastManager;

// The production screen's side of the import: it reads the groups into the
// screen's list for the preview and hands the confirmed groups to the
// import, reporting the outcome by a toast. The groups stay until the next
// load replaces them.
class ProductionImportLauncher : public QObject {
    Q_OBJECT

public:
    using Group = ProductionImportGroups::Group;

    ProductionImportLauncher(ToastManager& toasts, ProductionImportCalls calls, QObject* parent = nullptr);

    ProductionImportGroups& groups() const { return *m_groups; }
    bool isLoading() const { return m_loading; }
    void setCalls(ProductionImportCalls calls) { m_calls = std::move(calls); }

    // Starts reading the worksheets unless a read is under way. A failed
    // read says why by a toast and opens no preview.
    void loadProductionImport();
    // Imports the groups, whatever read them, and reports by a toast. The
    // run keeps only what it was started with: it may outlive the screen.
    QCoro::Task<> performProductionImport(QList<Group> groups) const;

Q_SIGNALS:
    void loadingChanged();
    // New groups are in place: the preview may open.
    void previewReady();

private:
    void finishLoad(ProductionImportCalls::Preview preview);

    ToastManager& m_toasts;
    ProductionImportCalls m_calls;
    ProductionImportGroups* m_groups;
    bool m_loading = false;
};
