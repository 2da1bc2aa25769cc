#include "TempStore.h"

#include "Models/AppSchema.h"

#include <gtest/gtest.h>

TempStore::TempStore(const Schema& schema) : m_schema(schema)
{
    open();
}

TempStore::TempStore() : TempStore(appSchema()) {}

void TempStore::open()
{
    m_container = openFile(path(), m_schema);
}

std::unique_ptr<ModelContainer> TempStore::openFile(const QString& path, const Schema& schema)
{
    auto opened = ModelContainer::open(schema, StoreConfiguration::onDisk(path));
    if (!opened) {
        ADD_FAILURE() << opened.error().message.toStdString();
        return nullptr;
    }
    std::unique_ptr<ModelContainer> container = std::move(opened).value();
    container->mainContext().setAutosaveEnabled(false);
    // Tests start from a store whose check is done, so no save waits for it.
    container->waitForIntegrityCheck();
    return container;
}

void TempStore::reopen()
{
    m_container->mainContext().rollback();
    m_container.reset();
    open();
}
