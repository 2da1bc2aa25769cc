#pragma once

#include "Platform/Result.h"

#include <QList>
#include <QString>

class ModelContainer;
class ModelContext;
class SyncableModel;

// Built-ins (label sizes, progress tags, standard production labels) that
// syncs made before built-ins carried their identity left in a store twice
// or more: each machine pushed its own copy and pulled the others'. Only
// copies nobody changed are told apart and merged; a copy someone changed
// stays as it is. The copy kept is the same on every machine: one the
// server knows, the least server id first.
class BuiltInDuplicates {
public:
    struct Group {
        SyncableModel* kept = nullptr;
        QList<SyncableModel*> merged;
    };
    struct Counts {
        int labelSizes = 0;
        int progressTags = 0;
        int productionLabels = 0;

        int total() const { return labelSizes + progressTags + productionLabels; }
    };

    // The built-ins held more than once, untouched, records marked deleted
    // left out; empty when a read fails.
    static QList<Group> find(ModelContext& context);
    // How many copies each family would lose by a merge.
    static Counts count(const QList<Group>& groups);
    // Everything that names a merged copy names the kept one instead (work
    // orders' and templates' tags, designs' and printer assignments' label
    // sizes, queued labels' designs) and is marked changed, so other
    // machines follow; the merged copies are marked deleted. Saves nothing.
    static void merge(const QList<Group>& groups);
};
