#pragma once

#include "Platform/Store/EntityDescriptor.h"

#include <memory>

// Declares a record type's schema entry. Each field is declared with the
// index the record class uses for it, so a class whose field enumeration
// drifts from its declaration fails the first time its entry is built.
class EntityBuilder {
public:
    EntityBuilder(QString name, EntityDescriptor::Factory factory);

    EntityBuilder& field(int index, QString name, FieldKind kind, FieldDefault initial = {});
    EntityBuilder& optional(int index, QString name, FieldKind kind, FieldDefault initial = {});
    EntityBuilder& link(int index, QString name, const EntityDescriptor& (*target)());
    EntityBuilder& list(QString name, const EntityDescriptor& (*target)(), QString inverse,
                        DeleteRule rule);
    // Options on the field declared last.
    EntityBuilder& unique();
    EntityBuilder& indexed();
    EntityBuilder& loadedOnAccess();
    // An optional integer field (see FieldDescriptor::numberedOnInsert).
    EntityBuilder& numberedOnInsert();
    EntityBuilder& earlierName(QString name);

    // The five change-tracking fields in their usual order, starting at `first`.
    EntityBuilder& changeTrackingFields(int first, bool lastModifiedDefaultsToNow);
    EntityBuilder& syncable();

    EntityDescriptor build();

private:
    EntityBuilder& add(int index, FieldDescriptor field);

    EntityDescriptor m_entity;
};
