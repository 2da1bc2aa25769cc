#pragma once

class ModelContext;

// Seeds the label sizes, the production label designs, the e-mail templates
// and the progress tags, each group only when its record type holds nothing
// at all (records marked deleted count). A group whose fetch fails is left
// alone, so a store that cannot be read never gets duplicate defaults.
void seedDefaultsIfNeeded(ModelContext& context);
