#pragma once

#include <QString>

#include <functional>

class ModelContext;
class QWidget;

// What the settings hub hands every section's screen.
struct SettingsEnvironment {
    ModelContext& context;
    // Leaves the section: the hub clears its selection.
    std::function<void()> dismiss;
};

// One entry of the settings hub's list: a key, an English title of the
// "SettingsSections" translation context, a symbol, how to build the
// section's screen and, for a section that belongs to one, the English title
// of its group in the same context. The hub builds a new screen each time the
// section is chosen, and heads each run of sections of one group with its title.
struct SettingsSection {
    QString id;
    const char* title;
    QString icon;
    std::function<QWidget*(const SettingsEnvironment&)> build;
    const char* group = nullptr;
};
