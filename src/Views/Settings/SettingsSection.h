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
// "SettingsSections" translation context, a symbol, and how to build the
// section's screen. The hub builds a new screen each time the section is chosen.
struct SettingsSection {
    QString id;
    const char* title;
    QString icon;
    std::function<QWidget*(const SettingsEnvironment&)> build;
};
