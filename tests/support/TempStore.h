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

private:
    void open();

    const Schema& m_schema;
    QTemporaryDir m_dir;
    std::unique_ptr<ModelContainer> m_container;
};
