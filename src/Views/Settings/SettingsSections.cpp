/*
 * Holds the fixed table of settings screens and the lookups over it. Each entry pairs an id and
 * untranslated titles with a function that builds the screen, so reading the table creates no
 * widgets. The hub walks the table to fill its list, keeps only the ids in its rows, and comes
 * back through find when it needs a title, a symbol or a screen. Titles are translated on each
 * request, which lets the same table serve after a change of language.
 */
#include "Views/Settings/SettingsSections.h"

#include "Views/Settings/Account/AccountSettingsView.h"
#include "Views/Settings/Account/AdminSettingsView.h"
#include "Views/Settings/Backups/BackupSettingsView.h"
#include "Views/Settings/BusinessSettingsView.h"
#include "Views/Settings/ComponentFieldsManagerView.h"
#include "Views/Settings/Email/EmailSettingsView.h"
#include "Views/Settings/Integrations/CloudSyncSettingsView.h"
#include "Views/Settings/Integrations/GoogleSheetsSettingsView.h"
#include "Views/Settings/Integrations/ShopifySettingsView.h"
#include "Views/Settings/Integrations/SquareSettingsView.h"
#include "Views/Settings/Labels/LabelDesignsSettingsView.h"
#include "Views/Settings/Labels/LabelLibraryView.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsView.h"
#include "Views/Settings/Labels/ProductionLabelDefaultsView.h"
#include "Views/Settings/Printing/PrintServerSettingsView.h"
#include "Views/Settings/Printing/PrinterAssignmentView.h"
#include "Views/Settings/ProgressTagsSettingsView.h"
#include "Views/Settings/TaxonomySettingsView.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplatesSettingsView.h"

#include <QCoreApplication>

namespace {

// Must equal the context written out in each QT_TRANSLATE_NOOP below, or lookups miss and the
// English text is shown. The macros repeat the literal because Qt's extraction tool reads the
// source text and cannot follow a constant.
constexpr const char* kSectionsContext = "SettingsSections";

}

namespace SettingsSections {

// The order here is the order on screen, and the sections of one group must stand next to each
// other, since the hub adds a heading wherever the group changes. As it stands, five sections
// without a group come first, then three under Data, five under Integrations and six under Labels
// & Printing: 19 sections and 3 headings, so 22 rows. Moving one Data entry to the end would
// produce a second Data heading.
const QList<SettingsSection>& all()
{
    // Built on the first call and kept until the program ends. The list is const, so its elements
    // do not move, and the pointers find returns stay good. Ids have to be unique, because find
    // stops at the first match, and a changed id must also be changed wherever selectSection is
    // called with it. The macros only mark the titles for extraction and leave the plain English
    // literal in the table.
    static const QList<SettingsSection> sections = {
        {QStringLiteral("account"), QT_TRANSLATE_NOOP("SettingsSections", "Account"), QStringLiteral("person"),
         [](const SettingsEnvironment& environment) { return new AccountSettingsView(environment.context); }},
        {QStringLiteral("business"), QT_TRANSLATE_NOOP("SettingsSections", "Business Profile"),
         QStringLiteral("building.2"),
         [](const SettingsEnvironment& environment) { return new BusinessSettingsView(environment.context); }},
        {QStringLiteral("email"), QT_TRANSLATE_NOOP("SettingsSections", "Email"), QStringLiteral("envelope"),
         [](const SettingsEnvironment& environment) { return new EmailSettingsView(environment.context); }},
        {QStringLiteral("taxonomy"), QT_TRANSLATE_NOOP("SettingsSections", "Categories & Types"), QStringLiteral("tag"),
         [](const SettingsEnvironment& environment) { return new TaxonomySettingsView(environment.context); }},
        {QStringLiteral("componentFields"), QT_TRANSLATE_NOOP("SettingsSections", "Component Fields"),
         QStringLiteral("list.bullet"),
         [](const SettingsEnvironment& environment) {
             // This is the one screen that is given the dismiss callback, so it can close itself;
             // the others are left by choosing another section in the list. The callback is copied
             // out of the environment, which the hub keeps only while it builds the screen.
             return new ComponentFieldsManagerView(environment.context, environment.dismiss);
         }},
        {QStringLiteral("progressTags"), QT_TRANSLATE_NOOP("SettingsSections", "Progress Tags"), QStringLiteral("tag"),
         [](const SettingsEnvironment& environment) { return new ProgressTagsSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Data")},
        {QStringLiteral("woTemplates"), QT_TRANSLATE_NOOP("SettingsSections", "WO Templates"),
         QStringLiteral("doc.text"),
         [](const SettingsEnvironment& environment) { return new WOTemplatesSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Data")},
        {QStringLiteral("backups"), QT_TRANSLATE_NOOP("SettingsSections", "Backups"), QStringLiteral("archivebox"),
         [](const SettingsEnvironment& environment) { return new BackupSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Data")},
        {QStringLiteral("teamUsers"), QT_TRANSLATE_NOOP("SettingsSections", "Team & Users"),
         QStringLiteral("person.2.fill"),
         [](const SettingsEnvironment&) { return new AdminSettingsView(); },
         QT_TRANSLATE_NOOP("SettingsSections", "Integrations")},
        {QStringLiteral("cloudSync"), QT_TRANSLATE_NOOP("SettingsSections", "Cloud Sync"), QStringLiteral("cloud.fill"),
         [](const SettingsEnvironment& environment) { return new CloudSyncSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Integrations")},
        {QStringLiteral("shopify"), QT_TRANSLATE_NOOP("SettingsSections", "Shopify"), QStringLiteral("bag.fill"),
         [](const SettingsEnvironment& environment) { return new ShopifySettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Integrations")},
        {QStringLiteral("square"), QT_TRANSLATE_NOOP("SettingsSections", "Square"), QStringLiteral("square.fill"),
         [](const SettingsEnvironment& environment) { return new SquareSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Integrations")},
        {QStringLiteral("googleSheets"), QT_TRANSLATE_NOOP("SettingsSections", "Google Sheets"),
         QStringLiteral("tablecells"),
         [](const SettingsEnvironment& environment) { return new GoogleSheetsSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Integrations")},
        {QStringLiteral("labelDesigns"), QT_TRANSLATE_NOOP("SettingsSections", "Label Designs"),
         QStringLiteral("square.and.pencil"),
         [](const SettingsEnvironment& environment) { return new LabelDesignsSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
        {QStringLiteral("labelLibrary"), QT_TRANSLATE_NOOP("SettingsSections", "Label Library"),
         QStringLiteral("square.grid.2x2"),
         [](const SettingsEnvironment& environment) { return new LabelLibraryView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
        {QStringLiteral("labelTemplates"), QT_TRANSLATE_NOOP("SettingsSections", "Label Templates"),
         QStringLiteral("rectangle"),
         [](const SettingsEnvironment& environment) { return new LabelTemplatesSettingsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
        {QStringLiteral("productionLabels"), QT_TRANSLATE_NOOP("SettingsSections", "Production Labels"),
         QStringLiteral("barcode"),
         [](const SettingsEnvironment& environment) { return new ProductionLabelDefaultsView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
        {QStringLiteral("printers"), QT_TRANSLATE_NOOP("SettingsSections", "Printers"), QStringLiteral("printer"),
         [](const SettingsEnvironment& environment) { return new PrinterAssignmentView(environment.context); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
        {QStringLiteral("printServers"), QT_TRANSLATE_NOOP("SettingsSections", "Print Servers"),
         QStringLiteral("server.rack"), [](const SettingsEnvironment&) { return new PrintServerSettingsView(); },
         QT_TRANSLATE_NOOP("SettingsSections", "Labels & Printing")},
    };
    // Callers share this one list by reference, so comparing or keeping addresses of its entries
    // works across calls.
    return sections;
}

// Walks the table from the top, which is cheap for its size, and gives null for an id that is not
// in it. The result points into the shared table, so the caller must not delete it.
const SettingsSection* find(const QString& id)
{
    for (const SettingsSection& section : all()) {
        // The match is exact and case-sensitive: "printServers" finds its section, "printservers"
        // does not.
        if (section.id == id)
            return &section;
    }
    return nullptr;
}

// Looks the title up in the translators installed at the time of the call, so a caller showing it
// has to ask again after a language change. Without a translation, the English text comes back.
QString title(const SettingsSection& section)
{
    return QCoreApplication::translate(kSectionsContext, section.title);
}

QString groupTitle(const SettingsSection& section)
{
    // The group is a null pointer for ungrouped sections such as Account, so it is tested before
    // the lookup.
    return section.group ? QCoreApplication::translate(kSectionsContext, section.group) : QString();
}

}
