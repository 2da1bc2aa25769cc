<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppearancePreference</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>AreaScreens</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>The shop at a glance: stock, work orders and production in figures, with one search across every record.</source>
        <translation>Die Werkstatt auf einen Blick: Bestand, Arbeitsaufträge und Produktion in Zahlen, mit einer Suche über alle Datensätze.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Every catalog item with its stock, cost and price, to search, edit and push to your sales channels.</source>
        <translation>Alle Katalogartikel mit Bestand, Kosten und Preis – zum Suchen, Bearbeiten und Übertragen an Ihre Verkaufskanäle.</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Repair and service jobs from intake to completion, with checklists, signatures and customer e-mails.</source>
        <translation>Reparatur- und Serviceaufträge von der Annahme bis zum Abschluss, mit Checklisten, Unterschriften und Kunden-E-Mails.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The people you work for, with their contact details, work orders, units and orders.</source>
        <translation>Die Menschen, für die Sie arbeiten, mit Kontaktdaten, Arbeitsaufträgen, Einheiten und Aufträgen.</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Stückliste</translation>
    </message>
    <message>
        <source>The components that make up each product you build, with its estimated cost.</source>
        <translation>Die Bauteile jedes Produkts, das Sie herstellen, mit seinen geschätzten Kosten.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Production orders and the serialized units they make, with their labels and history.</source>
        <translation>Fertigungsaufträge und die daraus entstehenden Einheiten mit Seriennummer, samt Etiketten und Verlauf.</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Wareneinsatzbericht</translation>
    </message>
    <message>
        <source>The cost of goods sold over a period, with charts, breakdowns and manual stock transactions.</source>
        <translation>Der Wareneinsatz eines Zeitraums, mit Diagrammen, Aufschlüsselungen und manuellen Lagerbewegungen.</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Synchronisierungsprotokoll</translation>
    </message>
    <message>
        <source>The history of every sync with the cloud, Shopify, Square and Google Sheets.</source>
        <translation>Der Verlauf jeder Synchronisierung mit der Cloud, Shopify, Square und Google Sheets.</translation>
    </message>
</context>
<context>
    <name>BusinessSettingsView</name>
    <message>
        <source>This information appears on printed labels and reports.</source>
        <translation>Diese Angaben erscheinen auf gedruckten Etiketten und Berichten.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Logo auswählen</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>No Logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Business Info</source>
        <translation>Firmenangaben</translation>
    </message>
    <message>
        <source>Use DBA as dealer name</source>
        <translation>Handelsnamen als Händlernamen verwenden</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>DBA (Doing Business As)</source>
        <translation>Handelsname (DBA)</translation>
    </message>
    <message>
        <source>When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer</source>
        <translation>Wenn aktiviert, wird Ihr Handelsname als Händler eingetragen, wenn Sie direkt an einen Kunden verkaufen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsManagerView</name>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Komponentenfelder</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Vorhandene Felder</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Eigenes Feld hinzufügen</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Keine Komponentenfelder festgelegt.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>Feld löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsModel</name>
    <message>
        <source>Delete component field &quot;%1&quot;? This cannot be undone.</source>
        <translation>Komponentenfeld „%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>ConfirmationAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Wählen Sie einen Bereich</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorView</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Quenbridge could not open its database. This may be caused by a corrupted file or a permissions issue.</source>
        <translation>Quenbridge konnte seine Datenbank nicht öffnen. Ursache kann eine beschädigte Datei oder ein Berechtigungsproblem sein.</translation>
    </message>
    <message>
        <source>Try these steps:</source>
        <translation>Versuchen Sie Folgendes:</translation>
    </message>
    <message>
        <source>Quit and relaunch the app.</source>
        <translation>Beenden Sie die App und starten Sie sie neu.</translation>
    </message>
    <message>
        <source>If the problem persists, restore from a backup via Settings &gt; Backup &amp; Restore.</source>
        <translation>Wenn das Problem bestehen bleibt, stellen Sie eine Sicherung über Einstellungen &gt; Sicherung &amp; Wiederherstellung wieder her.</translation>
    </message>
    <message>
        <source>Contact support if the issue continues.</source>
        <translation>Wenden Sie sich an den Support, wenn das Problem weiterhin besteht.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>IconActionButton</name>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Quenbridge beenden</translation>
    </message>
</context>
<context>
    <name>PullPreviewDialog</name>
    <message>
        <source>Import Preview</source>
        <translation>Importvorschau</translation>
    </message>
    <message>
        <source>Choose the items to import from %1.</source>
        <translation>Wählen Sie die Artikel, die aus %1 importiert werden sollen.</translation>
    </message>
    <message>
        <source>The preview holds no items.</source>
        <translation>Die Vorschau enthält keine Artikel.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>all connected providers</source>
        <translation>allen verbundenen Anbietern</translation>
    </message>
</context>
<context>
    <name>SaveFeedback</name>
    <message>
        <source>Save failed: </source>
        <translation>Speichern fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>Business Profile</source>
        <translation>Firmenprofil</translation>
    </message>
    <message>
        <source>Categories &amp; Types</source>
        <translation>Kategorien &amp; Typen</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Komponentenfelder</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Choose a section from the list.</source>
        <translation>Wählen Sie einen Bereich aus der Liste.</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Quenbridge</source>
        <translation>Quenbridge</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Entwickelt von Marrowind Gear</translation>
    </message>
    <message>
        <source>Marrowind Gear™</source>
        <translation>Marrowind Gear™</translation>
    </message>
</context>
<context>
    <name>SplashScreenView</name>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 Änderung(en) durch neuere Änderungen von einem anderen Gerät überschrieben</translation>
    </message>
</context>
<context>
    <name>TaxonomySectionCard</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Noch keine Kategorien.</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Name der neuen Kategorie</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Unterkategorien</translation>
    </message>
    <message>
        <source>No subcategories yet.</source>
        <translation>Noch keine Unterkategorien.</translation>
    </message>
    <message>
        <source>New subcategory name</source>
        <translation>Name der neuen Unterkategorie</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Kategorie auswählen</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Artikeltypen</translation>
    </message>
    <message>
        <source>No item types yet.</source>
        <translation>Noch keine Artikeltypen.</translation>
    </message>
    <message>
        <source>New type name</source>
        <translation>Name des neuen Typs</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Keine Kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TaxonomySettingsModel</name>
    <message>
        <source>Uncategorized</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Delete Subcategory</source>
        <translation>Unterkategorie löschen</translation>
    </message>
    <message>
        <source>Delete Item Type</source>
        <translation>Artikeltyp löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Items will become uncategorized.</source>
        <translation>„%1“ löschen? Die Artikel sind dann ohne Kategorie.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gesichert</translation>
    </message>
</context>
</TS>
