#pragma once

#include "Views/Settings/SettingsSection.h"

#include <QList>

// The sections of the settings hub in the order the list shows them. A new
// settings screen joins the hub with one line in SettingsSections.cpp.
namespace SettingsSections {

const QList<SettingsSection>& all();
const SettingsSection* find(const QString& id);
QString title(const SettingsSection& section);
// Empty for a section outside any group.
QString groupTitle(const SettingsSection& section);

}
