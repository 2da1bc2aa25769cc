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
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Your business profile, integrations, cloud sync, backups, labels, e-mail and preferences.</source>
        <translation>Ihr Unternehmensprofil, Integrationen, Cloud-Synchronisierung, Sicherungen, Etiketten, E-Mail und Einstellungen.</translation>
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
    <name>SKUFormat</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Category-Type-Product</source>
        <translation>Kategorie-Typ-Produkt</translation>
    </message>
    <message>
        <source>Product CamelCase</source>
        <translation>Produkt in CamelCase</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <translation>Eigenes Muster</translation>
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
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
</context>
</TS>
