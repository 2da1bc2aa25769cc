/*
 * Builds a design's display name from its concept and model.
 */
#include "Models/LibraryDesignDef.h"

QString LibraryDesignDef::displayName() const
{
    return conceptName + u" (" + templateModel + u')';
}
