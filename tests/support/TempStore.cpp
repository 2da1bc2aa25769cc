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
    auto opened = ModelContainer::open(m_schema, StoreConfiguration::onDisk(path()));
    if (!opened)
        ADD_FAILURE() << opened.error().message.toStdString();
    m_container = std::move(opened).value();
    m_container->mainContext().setAutosaveEnabled(false);
    // Tests start from a store whose check is done, so no save waits for it.
    m_container->waitForIntegrityCheck();
}

void TempStore::reopen()
{
    m_container->mainContext().rollback();
    m_container.reset();
    open();
}
