#pragma once

#include "Platform/Store/Value.h"

#include <QList>

#include <functional>
#include <vector>

class PersistentModel;

// Every stored field of some records as they stand now, to put back when the
// save of a change to them fails: the undo that SaveFeedback::save runs.
class RecordSnapshot {
public:
    explicit RecordSnapshot(const QList<PersistentModel*>& records);

    void restore() const;
    std::function<void()> restorer() const;

private:
    struct Saved {
        PersistentModel* record;
        std::vector<Value> values;
    };
    std::vector<Saved> m_saved;
};
