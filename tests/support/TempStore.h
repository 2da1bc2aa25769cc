#pragma once

#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QTemporaryDir>

// A real store file in a temporary folder, opened with autosave off so a
// test decides when changes are written, and its check for damage done.
class TempStore {
public:
    explicit TempStore(const Schema& schema);
    TempStore();

    ModelContainer& container() { return *m_container; }
    ModelContext& context() { return m_container->mainContext(); }
    QString path() const { return m_dir.filePath(QStringLiteral("default.store")); }
    QString folder() const { return m_dir.path(); }
    // Closes the store (saving nothing) and opens the file again.
    void reopen();
    // The store file at `path` opened as this class opens its own; null,
    // with the test failed, when it cannot be.
    static std::unique_ptr<ModelContainer> openFile(const QString& path, const Schema& schema);

private:
    void open();

    const Schema& m_schema;
    QTemporaryDir m_dir;
    std::unique_ptr<ModelContainer> m_container;
};
