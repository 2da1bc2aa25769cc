<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>APISyncService</name>
    <message>
        <source>the server answered “%1”</source>
        <translation>der Server antwortete „%1“</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be set aside: %1</source>
        <translation>Die Antwort des Servers konnte nicht zwischengespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Über Quenbridge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
    <name>AccountSettingsView</name>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Checking the sign-in</source>
        <translation>Anmeldung wird geprüft</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
</context>
<context>
    <name>AddLabelTemplateSheet</name>
    <message>
        <source>Select a size...</source>
        <translation>Größe wählen …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Label Size Preset</source>
        <translation>Vordefinierte Etikettengröße</translation>
    </message>
    <message>
        <source>Dymo Labels</source>
        <translation>Dymo-Etiketten</translation>
    </message>
    <message>
        <source>Other Labels</source>
        <translation>Andere Etiketten</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Vorlagendetails</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Width (inches)</source>
        <translation>Breite (Zoll)</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Höhe (Zoll)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Add Label Template</source>
        <translation>Etikettenvorlage hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddPrintServerSheet</name>
    <message>
        <source>Add Print Server</source>
        <translation>Druckserver hinzufügen</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Workshop Pi</source>
        <translation>Werkstatt-Pi</translation>
    </message>
    <message>
        <source>Host / IP Address</source>
        <translation>Host / IP-Adresse</translation>
    </message>
    <message>
        <source>192.168.1.50 or labelpi.local</source>
        <translation>192.168.1.50 oder labelpi.local</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verbindung wird getestet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Connection successful!</source>
        <translation>Verbindung erfolgreich!</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Keine Verbindung zum Server möglich.</translation>
    </message>
</context>
<context>
    <name>AddTeamUserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
</context>
<context>
    <name>AdminSettingsModel</name>
    <message>
        <source>Role updated to %1</source>
        <translation>Rolle geändert zu %1</translation>
    </message>
    <message>
        <source>User activated</source>
        <translation>Benutzer aktiviert</translation>
    </message>
    <message>
        <source>User deactivated</source>
        <translation>Benutzer deaktiviert</translation>
    </message>
    <message>
        <source>Deactivate &quot;%1&quot;? They will be unable to log in.</source>
        <translation>„%1“ deaktivieren? Die Person kann sich dann nicht mehr anmelden.</translation>
    </message>
    <message>
        <source>Sign in under Account to manage your team.</source>
        <translation>Melden Sie sich unter Konto an, um Ihr Team zu verwalten.</translation>
    </message>
</context>
<context>
    <name>AdminSettingsView</name>
    <message>
        <source>Team &amp; Users</source>
        <translation>Team &amp; Benutzer</translation>
    </message>
    <message>
        <source>Manage users and roles for your organization</source>
        <translation>Benutzer und Rollen Ihrer Organisation verwalten</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Loading users...</source>
        <translation>Benutzer werden geladen...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Keine Benutzer gefunden</translation>
    </message>
    <message>
        <source>Deactivate User</source>
        <translation>Benutzer deaktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>AdminUserRow</name>
    <message>
        <source>User Actions</source>
        <translation>Benutzeraktionen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
</context>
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
    <name>ApplicationMenu</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Über Quenbridge</translation>
    </message>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Quenbridge beenden</translation>
    </message>
</context>
<context>
    <name>AutoSyncSection</name>
    <message>
        <source>Auto-Sync</source>
        <translation>Automatische Synchronisierung</translation>
    </message>
    <message>
        <source>Enable Auto-Sync</source>
        <translation>Automatische Synchronisierung aktivieren</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Every 15 min</source>
        <translation>Alle 15 Min.</translation>
    </message>
    <message>
        <source>Every 30 min</source>
        <translation>Alle 30 Min.</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Alle 2 Stunden</translation>
    </message>
</context>
<context>
    <name>BOMCardView</name>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>COMPONENTS</source>
        <translation>KOMPONENTEN</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Geschätzte Kosten</translation>
    </message>
</context>
<context>
    <name>BOMComponentsEditor</name>
    <message>
        <source>Add Component</source>
        <translation>Komponente hinzufügen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Enter a quantity above 0.</source>
        <translation>Geben Sie eine Menge über 0 ein.</translation>
    </message>
</context>
<context>
    <name>BOMFormModel</name>
    <message>
        <source>Edit BOM</source>
        <translation>Stückliste bearbeiten</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Stückliste erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>BOMFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>BOM Details</source>
        <translation>Stücklistendetails</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Output Item</source>
        <translation>Ergebnisartikel</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Ergebnismenge</translation>
    </message>
    <message>
        <source>Cost Summary</source>
        <translation>Kostenübersicht</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Geschätzte Kosten</translation>
    </message>
</context>
<context>
    <name>BOMListModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This will also remove all component entries.</source>
        <translation>„%1“ löschen? Damit werden auch alle Komponenteneinträge entfernt.</translation>
    </message>
</context>
<context>
    <name>BOMListView</name>
    <message>
        <source>No Bills of Materials</source>
        <translation>Keine Stücklisten</translation>
    </message>
    <message>
        <source>Create a BOM to define assemblies and track component costs.</source>
        <translation>Erstellen Sie eine Stückliste, um Baugruppen festzulegen und Komponentenkosten zu verfolgen.</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Stückliste erstellen</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Stücklisten</translation>
    </message>
    <message>
        <source>Search BOMs...</source>
        <translation>Stücklisten durchsuchen...</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cards view</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Jump to BOM</source>
        <translation>Zu Stückliste springen</translation>
    </message>
    <message>
        <source>No BOMs match &quot;%1&quot;</source>
        <translation>Keine Stückliste passt zu „%1“</translation>
    </message>
    <message>
        <source>Delete BOM</source>
        <translation>Stückliste löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>BOMTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Est. Cost</source>
        <translation>Gesch. Kosten</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>Invalid backup file: %1</source>
        <translation>Ungültige Sicherungsdatei: %1</translation>
    </message>
</context>
<context>
    <name>BackupFileList</name>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
</context>
<context>
    <name>BackupFrequency</name>
    <message>
        <source>Manual Only</source>
        <translation>Nur manuell</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
</context>
<context>
    <name>BackupJson</name>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>Die Sicherung kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>kein Text</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>keine ganze Zahl</translation>
    </message>
    <message>
        <source>a whole number out of range</source>
        <translation>eine ganze Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a number of more than 38 digits</source>
        <translation>eine Zahl mit mehr als 38 Stellen</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>weder true noch false</translation>
    </message>
    <message>
        <source>not a time like 2025-03-01T09:30:00Z</source>
        <translation>keine Zeitangabe wie 2025-03-01T09:30:00Z</translation>
    </message>
    <message>
        <source>a time outside the years 0001 to 9999</source>
        <translation>eine Zeit außerhalb der Jahre 0001 bis 9999</translation>
    </message>
    <message>
        <source>not Base64</source>
        <translation>kein Base64</translation>
    </message>
    <message>
        <source>not a UUID</source>
        <translation>keine UUID</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>keine Liste</translation>
    </message>
    <message>
        <source>null where a value is required</source>
        <translation>null, wo ein Wert erforderlich ist</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>kein gültiges JSON</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>values nested too deeply</source>
        <translation>Werte zu tief verschachtelt</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>eine Zahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>text follows the end of the JSON document</source>
        <translation>nach dem Ende des JSON-Dokuments folgt Text</translation>
    </message>
    <message>
        <source>not a valid time</source>
        <translation>keine gültige Zeit</translation>
    </message>
    <message>
        <source>the year %1 lies outside 0001 to 9999</source>
        <translation>das Jahr %1 liegt außerhalb von 0001 bis 9999</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>keine Sicherungsdatei</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>SKU %1</source>
        <translation>SKU %1</translation>
    </message>
    <message>
        <source>“%1” (SKU %2)</source>
        <translation>„%1“ (SKU %2)</translation>
    </message>
</context>
<context>
    <name>BackupRestoreActions</name>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting is deleted from this computer. E-mail templates, the backup settings and the backup files stay.

Cloud sync is not told of the deletions: records it already holds stay there.</source>
        <translation>Alle Artikel, Lagerbewegungen, Kunden, Arbeitsaufträge, Produktionsdaten, Etiketten und Einstellungen werden von diesem Computer gelöscht. E-Mail-Vorlagen, die Sicherungseinstellungen und die Sicherungsdateien bleiben erhalten.

Die Cloud-Synchronisierung erfährt nichts von den Löschungen: Was sie bereits hat, bleibt dort.</translation>
    </message>
    <message>
        <source>Restore failed: %1</source>
        <translation>Wiederherstellung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message>
        <source>Delete failed: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>All data deleted</source>
        <translation>Alle Daten gelöscht</translation>
    </message>
    <message>
        <source>Cloud sync is not told that the current records were removed: records it already holds stay there.</source>
        <translation>Die Cloud-Synchronisierung erfährt nicht, dass die bisherigen Datensätze entfernt wurden: Was sie bereits hat, bleibt dort.</translation>
    </message>
    <message>
        <source>Every category, item type, item and stock movement on this computer is replaced by the backup&apos;s. Serialized units, bills of materials, production order lines and queued labels are linked to the matching restored items; restored stock movements have no work order.</source>
        <translation>Alle Kategorien, Artikelarten, Artikel und Lagerbewegungen auf diesem Computer werden durch die der Sicherung ersetzt. Serieneinheiten, Stücklisten, Positionen von Fertigungsaufträgen und Etiketten in der Druckwarteschlange werden mit den passenden wiederhergestellten Artikeln verknüpft; wiederhergestellte Lagerbewegungen haben keinen Arbeitsauftrag.</translation>
    </message>
    <message>
        <source>Every work order, work-order template and progress tag on this computer is replaced by the backup&apos;s. Customers stay as they are: a restored work order keeps its customer where one with the same name and e-mail is stored here.</source>
        <translation>Alle Arbeitsaufträge, Arbeitsauftragsvorlagen und Fortschritts-Tags auf diesem Computer werden durch die der Sicherung ersetzt. Die Kunden bleiben, wie sie sind: Ein wiederhergestellter Arbeitsauftrag behält seinen Kunden, wenn hier einer mit demselben Namen und derselben E-Mail-Adresse gespeichert ist.</translation>
    </message>
    <message>
        <source>Every customer on this computer is replaced by the backup&apos;s. Work orders, serialized units and production orders are linked to the matching restored customers.</source>
        <translation>Alle Kunden auf diesem Computer werden durch die der Sicherung ersetzt. Arbeitsaufträge, Serieneinheiten und Fertigungsaufträge werden mit den passenden wiederhergestellten Kunden verknüpft.</translation>
    </message>
    <message>
        <source>Every bill of materials on this computer is replaced by the backup&apos;s. Items stay as they are: output items and components are found by their SKU.</source>
        <translation>Alle Stücklisten auf diesem Computer werden durch die der Sicherung ersetzt. Die Artikel bleiben, wie sie sind: Endprodukte und Komponenten werden über ihre SKU gefunden.</translation>
    </message>
    <message>
        <source>Every production field, serialized unit and field value on this computer is replaced by the backup&apos;s, and the production orders too when the backup holds them. Items and customers stay as they are: units and orders find their item by SKU and their customer by name.</source>
        <translation>Alle Produktionsfelder, Serieneinheiten und Feldwerte auf diesem Computer werden durch die der Sicherung ersetzt, die Fertigungsaufträge ebenfalls, wenn die Sicherung welche enthält. Artikel und Kunden bleiben, wie sie sind: Einheiten und Aufträge finden ihren Artikel über die SKU und ihren Kunden über den Namen.</translation>
    </message>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting on this computer is replaced by the backup&apos;s. E-mail templates and the backup settings stay as they are.</source>
        <translation>Alle Artikel, Lagerbewegungen, Kunden, Arbeitsaufträge, Produktionsdaten, Etiketten und Einstellungen auf diesem Computer werden durch die der Sicherung ersetzt. E-Mail-Vorlagen und die Sicherungseinstellungen bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>BackupRestorePanel</name>
    <message>
        <source>Restore from File</source>
        <translation>Aus Datei wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the file as:</source>
        <translation>Datei wiederherstellen als:</translation>
    </message>
    <message>
        <source>Restoring backup…</source>
        <translation>Sicherung wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore from File…</source>
        <translation>Aus Datei wiederherstellen …</translation>
    </message>
    <message>
        <source>Quenbridge backups (*.quenbridge)</source>
        <translation>Quenbridge-Sicherungen (*.quenbridge)</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>Put a backup back in place of what this computer holds now. Use &quot;Restore…&quot; beside a backup above, or choose a backup file anywhere and say what kind of backup it is.</source>
        <translation>Setzt eine Sicherung an die Stelle dessen, was dieser Computer jetzt enthält. Verwenden Sie „Wiederherstellen …“ neben einer Sicherung oben, oder wählen Sie eine beliebige Sicherungsdatei und geben Sie an, welche Art von Sicherung sie ist.</translation>
    </message>
</context>
<context>
    <name>BackupScope</name>
    <message>
        <source>Full System</source>
        <translation>Gesamtsystem</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Stückliste</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
</context>
<context>
    <name>BackupScopeCard</name>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Jetzt sichern</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Backup file is empty</source>
        <translation>Die Sicherungsdatei ist leer</translation>
    </message>
    <message>
        <source>Backup contains no data</source>
        <translation>Die Sicherung enthält keine Daten</translation>
    </message>
    <message>
        <source>Cannot create the folder “%1”: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BackupSettingsModel</name>
    <message>
        <source>Backup saved</source>
        <translation>Sicherung gespeichert</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sicherung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Backing up %1…</source>
        <translation>%1 wird gesichert…</translation>
    </message>
    <message>
        <source>Never backed up</source>
        <translation>Noch nie gesichert</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Letzte Sicherung: %1</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Unbekanntes Datum</translation>
    </message>
</context>
<context>
    <name>BackupSettingsView</name>
    <message>
        <source>Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its newest files in a subfolder of its own.</source>
        <translation>Sichern Sie Ihre Daten in einen Ordner Ihrer Wahl, sofort oder nach Zeitplan. Jede Art von Sicherung behält ihre neuesten Dateien in einem eigenen Unterordner.</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Sicherungsordner</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Ältere Sicherungen</translation>
    </message>
    <message>
        <source>Full backups written before each kind had a subfolder of its own.</source>
        <translation>Vollständige Sicherungen aus der Zeit, bevor jede Art einen eigenen Unterordner hatte.</translation>
    </message>
    <message>
        <source>Choose Backup Folder</source>
        <translation>Sicherungsordner wählen</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Kein Ordner gewählt</translation>
    </message>
</context>
<context>
    <name>BackupTextPipe</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnten nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>BarcodeFormat</name>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
</context>
<context>
    <name>BarcodeScannerView</name>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Barcode scannen</translation>
    </message>
    <message>
        <source>Scan or Enter Barcode</source>
        <translation>Barcode scannen oder eingeben</translation>
    </message>
    <message>
        <source>Use a USB barcode scanner or type manually</source>
        <translation>Verwenden Sie einen USB-Barcodescanner oder tippen Sie manuell</translation>
    </message>
    <message>
        <source>Barcode value...</source>
        <translation>Barcodewert...</translation>
    </message>
</context>
<context>
    <name>BasicInfoSection</name>
    <message>
        <source>Basic Information</source>
        <translation>Grundinformationen</translation>
    </message>
    <message>
        <source>SKU is required. Enter one manually or click Generate.</source>
        <translation>Eine SKU ist erforderlich. Geben Sie eine manuell ein oder klicken Sie auf „Generieren“.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Changing the Internal SKU may break sync links. Use with caution.</source>
        <translation>Das Ändern der internen SKU kann Synchronisierungsverknüpfungen unterbrechen. Mit Vorsicht verwenden.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Barcode scannen</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>Interne SKU</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Auto-generated on save</source>
        <translation>Wird beim Speichern erzeugt</translation>
    </message>
    <message>
        <source>Unlock to edit Internal SKU</source>
        <translation>Entsperren, um die interne SKU zu bearbeiten</translation>
    </message>
    <message>
        <source>Lock Internal SKU</source>
        <translation>Interne SKU sperren</translation>
    </message>
</context>
<context>
    <name>BuiltInMergeOffer</name>
    <message>
        <source>Duplicate Built-in Records</source>
        <translation>Doppelte integrierte Einträge</translation>
    </message>
    <message>
        <source>Syncs of an earlier version left copies of built-in records in this store that nobody has changed.

Extra label sizes: %1
Extra progress tags: %2
Extra production labels: %3

Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. Copies someone changed stay as they are.</source>
        <translation>Synchronisierungen einer früheren Version haben in diesem Speicher Kopien integrierter Einträge hinterlassen, die niemand geändert hat.

Überzählige Etikettengrößen: %1
Überzählige Fortschritts-Tags: %2
Überzählige Produktionsetiketten: %3

Jeweils zu einem zusammenführen? Was eine Kopie verwendet, wechselt zur behaltenen, auf jedem Rechner, sobald er synchronisiert. Kopien, die jemand geändert hat, bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Duplicate built-in records merged</source>
        <translation>Doppelte integrierte Einträge zusammengeführt</translation>
    </message>
</context>
<context>
    <name>BulkAddInlinePrompt</name>
    <message>
        <source>New Component Field</source>
        <translation>Neues Komponentenfeld</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Geben Sie einen Namen für das neue Komponentenfeld ein.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Enter a name for the new category.</source>
        <translation>Geben Sie einen Namen für die neue Kategorie ein.</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Kategoriename</translation>
    </message>
    <message>
        <source>New Subcategory</source>
        <translation>Neue Unterkategorie</translation>
    </message>
    <message>
        <source>Enter a name for the new subcategory.</source>
        <translation>Geben Sie einen Namen für die neue Unterkategorie ein.</translation>
    </message>
    <message>
        <source>Subcategory name</source>
        <translation>Name der Unterkategorie</translation>
    </message>
    <message>
        <source>New Type</source>
        <translation>Neuer Typ</translation>
    </message>
    <message>
        <source>Enter a name for the new type.</source>
        <translation>Geben Sie einen Namen für den neuen Typ ein.</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Typname</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsModel</name>
    <message>
        <source>Created %1 internal component</source>
        <translation>%1 interne Komponente erstellt</translation>
    </message>
    <message>
        <source>Created %1 internal components</source>
        <translation>%1 interne Komponenten erstellt</translation>
    </message>
    <message>
        <source>Created %1 product</source>
        <translation>%1 Produkt erstellt</translation>
    </message>
    <message>
        <source>Created %1 products</source>
        <translation>%1 Produkte erstellt</translation>
    </message>
    <message>
        <source>Create %1 Item</source>
        <translation>%1 Artikel erstellen</translation>
    </message>
    <message>
        <source>Create %1 Items</source>
        <translation>%1 Artikel erstellen</translation>
    </message>
    <message>
        <source>%1 item, %2 total units</source>
        <translation>%1 Artikel, %2 Einheiten insgesamt</translation>
    </message>
    <message>
        <source>%1 items, %2 total units</source>
        <translation>%1 Artikel, %2 Einheiten insgesamt</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsView</name>
    <message>
        <source>Bulk Add Items</source>
        <translation>Artikel in Serie hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Interne Komponente</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Artikelart</translation>
    </message>
</context>
<context>
    <name>BulkAddPropertiesSection</name>
    <message>
        <source>Shared Item Properties</source>
        <translation>Gemeinsame Artikeleigenschaften</translation>
    </message>
    <message>
        <source>Apply Category</source>
        <translation>Kategorie zuweisen</translation>
    </message>
    <message>
        <source>Apply Unit of Measure</source>
        <translation>Maßeinheit zuweisen</translation>
    </message>
    <message>
        <source>Apply Location</source>
        <translation>Lagerort zuweisen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Custom unit</source>
        <translation>Eigene Einheit</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>BulkAddRowsSection</name>
    <message>
        <source>Items to Add</source>
        <translation>Hinzuzufügende Artikel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Zeile entfernen</translation>
    </message>
</context>
<context>
    <name>BulkAddSharedFieldsSection</name>
    <message>
        <source>Shared Component Fields</source>
        <translation>Gemeinsame Komponentenfelder</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Keine Komponentenfelder definiert.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryModel</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 Artikel ausgewählt</translation>
    </message>
    <message>
        <source>Apply to %1 Items</source>
        <translation>Auf %1 Artikel anwenden</translation>
    </message>
    <message>
        <source>No items found to update</source>
        <translation>Keine Artikel zum Aktualisieren gefunden</translation>
    </message>
    <message>
        <source>Updated %1 items</source>
        <translation>%1 Artikel aktualisiert</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Massenbearbeitung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>Kategorie ändern</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Change Subcategory</source>
        <translation>Unterkategorie ändern</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Typ ändern</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Lagerort ändern</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Change Reorder Point</source>
        <translation>Meldebestand ändern</translation>
    </message>
    <message>
        <source>Reorder at: %1</source>
        <translation>Nachbestellen bei: %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Change Sale Price</source>
        <translation>Verkaufspreis ändern</translation>
    </message>
    <message>
        <source>Sync Flags</source>
        <translation>Sync-Einstellungen</translation>
    </message>
    <message>
        <source>Change Sync to Square</source>
        <translation>Sync mit Square ändern</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Mit Square synchronisieren</translation>
    </message>
    <message>
        <source>Change Sync to Google</source>
        <translation>Sync mit Google ändern</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Mit Google Sheets synchronisieren</translation>
    </message>
    <message>
        <source>Change Sync to Shopify</source>
        <translation>Sync mit Shopify ändern</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Mit Shopify synchronisieren</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Artikelart</translation>
    </message>
    <message>
        <source>Change Item Type</source>
        <translation>Artikelart ändern</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Interne Komponente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>BulkEditPanel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Alle anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>BulkUnitEdit</name>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Notes set on %1 unit(s)</source>
        <translation>Notizen für %1 Einheit(en) gesetzt</translation>
    </message>
    <message>
        <source>Revision set on %1 unit(s)</source>
        <translation>Revision für %1 Einheit(en) gesetzt</translation>
    </message>
    <message>
        <source>Color set on %1 unit(s)</source>
        <translation>Farbe für %1 Einheit(en) gesetzt</translation>
    </message>
    <message>
        <source>Dealer set on %1 unit(s)</source>
        <translation>Händler für %1 Einheit(en) gesetzt</translation>
    </message>
    <message>
        <source>Status → %1 on %2 unit(s)</source>
        <translation>Status → %1 für %2 Einheit(en)</translation>
    </message>
    <message>
        <source>Customer set on %1 unit(s)</source>
        <translation>Kunde für %1 Einheit(en) gesetzt</translation>
    </message>
    <message>
        <source>Updated %1 on %2 unit(s)</source>
        <translation>%1 für %2 Einheit(en) aktualisiert</translation>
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
    <name>COGSBreakdownCard</name>
    <message>
        <source>BREAKDOWN</source>
        <translation>AUFSCHLÜSSELUNG</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Tap a column header to sort ascending or descending.</source>
        <translation>Auf eine Spaltenüberschrift tippen, um auf- oder absteigend zu sortieren.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
</context>
<context>
    <name>COGSChartCard</name>
    <message>
        <source>CHART</source>
        <translation>DIAGRAMM</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
</context>
<context>
    <name>COGSLedgerCard</name>
    <message>
        <source>TRANSACTION LEDGER</source>
        <translation>BUCHUNGSJOURNAL</translation>
    </message>
    <message>
        <source>No transactions in this date range.</source>
        <translation>Keine Buchungen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>COGSPeriod</name>
    <message>
        <source>7D</source>
        <translation>7T</translation>
    </message>
    <message>
        <source>30D</source>
        <translation>30T</translation>
    </message>
    <message>
        <source>90D</source>
        <translation>90T</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1J</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>COGSReportView</name>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>COGS</source>
        <translation>Wareneinsatz</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>Bruttogewinn</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>Bruttomarge</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Wareneinsatz-Bericht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Buchung erfassen</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Bericht wird vorbereitet…</translation>
    </message>
</context>
<context>
    <name>CSVColumnMappingView</name>
    <message>
        <source>Map CSV Columns</source>
        <translation>CSV-Spalten zuordnen</translation>
    </message>
    <message>
        <source>Some columns in your CSV don&apos;t match the expected headers. Map them below or skip unneeded columns.</source>
        <translation>Einige Spalten Ihrer CSV-Datei passen nicht zu den erwarteten Überschriften. Ordnen Sie sie unten zu oder überspringen Sie nicht benötigte Spalten.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Auto-Matched</source>
        <translation>Automatisch zugeordnet</translation>
    </message>
    <message>
        <source>No columns auto-matched.</source>
        <translation>Keine Spalte automatisch zugeordnet.</translation>
    </message>
    <message>
        <source>Needs Mapping</source>
        <translation>Zuordnung nötig</translation>
    </message>
    <message>
        <source>All columns matched!</source>
        <translation>Alle Spalten zugeordnet!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
</context>
<context>
    <name>CSVFileExchange</name>
    <message>
        <source>CSV save failed: </source>
        <translation>CSV konnte nicht gespeichert werden: </translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Datei wird gelesen…</translation>
    </message>
</context>
<context>
    <name>CSVImportAlert</name>
    <message>
        <source>CSV Import</source>
        <translation>CSV-Import</translation>
    </message>
</context>
<context>
    <name>CSVImportApprovalView</name>
    <message>
        <source>under %1</source>
        <translation>unter %1</translation>
    </message>
    <message>
        <source>%1 items to import. Found %2 new classification entries that need to be created.</source>
        <translation>%1 Artikel zu importieren. %2 neue Klassifizierungen gefunden, die angelegt werden müssen.</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>%1 Artikel importieren</translation>
    </message>
    <message>
        <source>New Classifications</source>
        <translation>Neue Klassifizierungen</translation>
    </message>
    <message>
        <source>New Categories</source>
        <translation>Neue Kategorien</translation>
    </message>
    <message>
        <source>New Subcategories</source>
        <translation>Neue Unterkategorien</translation>
    </message>
    <message>
        <source>New Types</source>
        <translation>Neue Typen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>%1 items to import.</source>
        <translation>%1 Artikel zu importieren.</translation>
    </message>
    <message>
        <source>SKU %1 already belongs to an item</source>
        <translation>SKU %1 gehört bereits zu einem Artikel</translation>
    </message>
    <message>
        <source>… and %1 more SKUs that already belong to items</source>
        <translation>… und %1 weitere SKUs, die bereits zu Artikeln gehören</translation>
    </message>
    <message>
        <source>SKU %1 is on more than one row (rows %2)</source>
        <translation>SKU %1 steht in mehr als einer Zeile (Zeilen %2)</translation>
    </message>
    <message>
        <source>… and %1 more SKUs on more than one row</source>
        <translation>… und %1 weitere SKUs in mehr als einer Zeile</translation>
    </message>
</context>
<context>
    <name>CSVImportNotes</name>
    <message>
        <source>%1 values could not be read and were set to 0 or off (rows %2).</source>
        <translation>%1 Werte konnten nicht gelesen werden und wurden auf 0 oder aus gesetzt (Zeilen %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were left at their defaults (rows %2).</source>
        <translation>%1 Werte konnten nicht gelesen werden und behielten ihre Standardwerte (Zeilen %2).</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that already belonged to an item.</source>
        <translation>%1 davon haben eine SKU erhalten, die bereits zu einem Artikel gehörte.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>closes a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that an earlier row also gave (rows %2).</source>
        <translation>%1 davon erhielten eine SKU, die schon eine frühere Zeile angab (Zeilen %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were not imported (rows %2).</source>
        <translation>%1 Werte konnten nicht gelesen werden und wurden nicht importiert (Zeilen %2).</translation>
    </message>
</context>
<context>
    <name>CSVText</name>
    <message>
        <source>Could not read the file: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file has a quote that is never closed (line %1).</source>
        <translation>Die Datei enthält ein Anführungszeichen, das nie geschlossen wird (Zeile %1).</translation>
    </message>
    <message>
        <source>Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.</source>
        <translation>Die Datei konnte nicht gelesen werden: Sie ist kein UTF-8-Text. Speichern Sie sie als CSV UTF-8 und versuchen Sie es erneut.</translation>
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
    <name>ClassificationSection</name>
    <message>
        <source>Classification</source>
        <translation>Klassifizierung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>CloudSyncActivitySections</name>
    <message>
        <source>Manual Sync</source>
        <translation>Manuelle Synchronisierung</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>Pushes local changes and pulls remote updates in a single batch.</source>
        <translation>Sendet lokale Änderungen und holt entfernte Aktualisierungen in einem Durchgang.</translation>
    </message>
    <message>
        <source>Manual conflict resolution</source>
        <translation>Konflikte manuell lösen</translation>
    </message>
    <message>
        <source>When enabled, conflicts are shown for you to resolve instead of auto-resolving.</source>
        <translation>Wenn aktiviert, werden Konflikte Ihnen zur Lösung angezeigt, statt automatisch gelöst zu werden.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Conflict History (%1)</source>
        <translation>Konfliktverlauf (%1)</translation>
    </message>
</context>
<context>
    <name>CloudSyncPreviewSheet</name>
    <message>
        <source>Cloud Sync Preview</source>
        <translation>Cloud-Synchronisierung – Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Alles ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>No remote changes to pull.</source>
        <translation>Keine entfernten Änderungen abzurufen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sync 1 Change</source>
        <translation>1 Änderung synchronisieren</translation>
    </message>
    <message>
        <source>Sync %1 Changes</source>
        <translation>%1 Änderungen synchronisieren</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsModel</name>
    <message>
        <source>OK — server is reachable</source>
        <translation>OK — Server ist erreichbar</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Unterkategorien</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Artikeltypen</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Fortschritts-Tags</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Produktionsfelder</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Etikettenvorlagen</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Arbeitsauftragsvorlagen</translation>
    </message>
    <message>
        <source>Business Settings</source>
        <translation>Unternehmenseinstellungen</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Inventory Items</source>
        <translation>Lagerartikel</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>BOMs</source>
        <translation>Stücklisten</translation>
    </message>
    <message>
        <source>BOM Items</source>
        <translation>Stücklistenpositionen</translation>
    </message>
    <message>
        <source>Serialized Units</source>
        <translation>Serialisierte Einheiten</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Etikettendesigns</translation>
    </message>
    <message>
        <source>Label Images</source>
        <translation>Etikettenbilder</translation>
    </message>
    <message>
        <source>Printer Assignments</source>
        <translation>Druckerzuweisungen</translation>
    </message>
    <message>
        <source>Production Orders</source>
        <translation>Produktionsaufträge</translation>
    </message>
    <message>
        <source>Production Field Values</source>
        <translation>Produktionsfeldwerte</translation>
    </message>
    <message>
        <source>Inventory Transactions</source>
        <translation>Lagerbewegungen</translation>
    </message>
    <message>
        <source>Production Order Items</source>
        <translation>Produktionsauftragspositionen</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Letzte Synchronisierung: </translation>
    </message>
    <message>
        <source>Retry in %1s (%2 consecutive failures)</source>
        <translation>Neuer Versuch in %1 s (%2 Fehlschläge in Folge)</translation>
    </message>
    <message>
        <source>1 pending change queued</source>
        <translation>1 ausstehende Änderung in der Warteschlange</translation>
    </message>
    <message>
        <source>%1 pending changes queued</source>
        <translation>%1 ausstehende Änderungen in der Warteschlange</translation>
    </message>
    <message>
        <source>%1 — %2 wins</source>
        <translation>%1 — %2 gewinnt</translation>
    </message>
    <message>
        <source>%1: “%2” here, “%3” on the server</source>
        <translation>%1: „%2“ hier, „%3“ auf dem Server</translation>
    </message>
    <message>
        <source>%1 — server wins</source>
        <translation>%1 — Server gewinnt</translation>
    </message>
    <message>
        <source>%1 — this machine wins</source>
        <translation>%1 — dieser Rechner gewinnt</translation>
    </message>
    <message>
        <source>%1 — merged</source>
        <translation>%1 — zusammengeführt</translation>
    </message>
    <message>
        <source>%1 — waiting for your choice</source>
        <translation>%1 — wartet auf Ihre Wahl</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsView</name>
    <message>
        <source>Sync your data with the Quenbridge backend server for multi-device access.</source>
        <translation>Synchronisieren Sie Ihre Daten mit dem Quenbridge-Server, um auf mehreren Geräten darauf zuzugreifen.</translation>
    </message>
    <message>
        <source>Enable Cloud Sync</source>
        <translation>Cloud-Synchronisierung aktivieren</translation>
    </message>
    <message>
        <source>Enable to sync inventory, customers, work orders, and more with the cloud backend.</source>
        <translation>Aktivieren, um Lager, Kunden, Arbeitsaufträge und mehr mit dem Cloud-Server zu synchronisieren.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verbindung wird getestet</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Auto-Sync</source>
        <translation>Automatische Synchronisierung</translation>
    </message>
    <message>
        <source>Enable automatic sync</source>
        <translation>Automatische Synchronisierung aktivieren</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Choose which data types sync to the cloud. Disabling a parent type (e.g. Categories) may leave child references empty.</source>
        <translation>Wählen Sie, welche Datentypen mit der Cloud synchronisiert werden. Wird ein übergeordneter Typ (z. B. Kategorien) deaktiviert, können Verweise untergeordneter Daten leer bleiben.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Selektive Synchronisierung</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CompletionEmailSheet</name>
    <message>
        <source>Work Order Completed</source>
        <translation>Arbeitsauftrag abgeschlossen</translation>
    </message>
    <message>
        <source>Send a status update to the customer?</source>
        <translation>Dem Kunden eine Statusmeldung senden?</translation>
    </message>
    <message>
        <source>customer@example.com</source>
        <translation>kunde@beispiel.de</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Send Status Update</source>
        <translation>Statusmeldung senden</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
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
    <name>ComponentFieldsSection</name>
    <message>
        <source>Component Details</source>
        <translation>Komponentendetails</translation>
    </message>
    <message>
        <source>No component fields defined. Add them in Settings.</source>
        <translation>Keine Komponentenfelder definiert. Fügen Sie sie in den Einstellungen hinzu.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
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
    <name>ConflictFields</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Units per Package</source>
        <translation>Einheiten pro Packung</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serialisiert</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Großhandel</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>Interne SKU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Großhandelsartikel</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Interne Komponente</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Komponentenfelder</translation>
    </message>
    <message>
        <source>Last Square Quantity</source>
        <translation>Letzte Square-Menge</translation>
    </message>
    <message>
        <source>Last Shopify Quantity</source>
        <translation>Letzte Shopify-Menge</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Kopfzeile / AGB</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>Kunden-E-Mail</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Kundentelefon</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Kundenfirma</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Kundenadresse</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Angefragt am</translation>
    </message>
    <message>
        <source>Email Sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Benutzerdefinierte Felder</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Manufactured Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>DBA Name</source>
        <translation>Handelsname</translation>
    </message>
    <message>
        <source>Use DBA</source>
        <translation>Handelsnamen verwenden</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Sender Email</source>
        <translation>Absender-E-Mail</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Auftragsnummer</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Stored (%1)</source>
        <translation>Gespeichert (%1)</translation>
    </message>
</context>
<context>
    <name>ConflictFieldsTableModel</name>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionModel</name>
    <message>
        <source>%1 conflict detected</source>
        <translation>%1 Konflikt erkannt</translation>
    </message>
    <message>
        <source>%1 conflicts detected</source>
        <translation>%1 Konflikte erkannt</translation>
    </message>
    <message>
        <source>%1/%2 resolved</source>
        <translation>%1/%2 gelöst</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Geändert: %1</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionSheet</name>
    <message>
        <source>No conflicts to resolve</source>
        <translation>Keine Konflikte zu lösen</translation>
    </message>
    <message>
        <source>Resolve Conflicts</source>
        <translation>Konflikte lösen</translation>
    </message>
    <message>
        <source>Resolve All</source>
        <translation>Alle lösen</translation>
    </message>
    <message>
        <source>Keep All Local</source>
        <translation>Alle lokal behalten</translation>
    </message>
    <message>
        <source>Keep All Server</source>
        <translation>Alle vom Server übernehmen</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Lösung:</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Lokal behalten</translation>
    </message>
    <message>
        <source>Keep Server</source>
        <translation>Server übernehmen</translation>
    </message>
    <message>
        <source>Merge (server wins conflicts)</source>
        <translation>Zusammenführen (Server gewinnt bei Konflikten)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply Resolutions</source>
        <translation>Lösungen anwenden</translation>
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
    <name>CredentialRule</name>
    <message>
        <source>Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key.</source>
        <translation>Nicht gesendet: %1 ist keine sichere (https://) Adresse, und die Anfrage enthält ein Passwort, einen Token oder einen Schlüssel.</translation>
    </message>
</context>
<context>
    <name>CustomerCSVActions</name>
    <message>
        <source>Importing customers…</source>
        <translation>Kunden werden importiert…</translation>
    </message>
</context>
<context>
    <name>CustomerDetailModel</name>
    <message>
        <source>%1 orders</source>
        <translation>%1 Aufträge</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CustomerDetailView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Kunden löschen</translation>
    </message>
</context>
<context>
    <name>CustomerFormModel</name>
    <message>
        <source>Edit Customer</source>
        <translation>Kunden bearbeiten</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Kunden hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>CustomerFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>CustomerListModel</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Delete %1 Customers</source>
        <translation>%1 Kunden löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 customers? This action cannot be undone.</source>
        <translation>Möchten Sie %1 Kunden wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Möchten Sie „%1“ wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Die CSV-Datei ist leer.</translation>
    </message>
    <message>
        <source>Imported %1 customers.</source>
        <translation>%1 Kunden importiert.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListView</name>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Kunden suchen...</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Kunden hinzufügen</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Auswahl exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Kunden löschen</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>CustomerTableView</name>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DangerZonePanel</name>
    <message>
        <source>Danger Zone</source>
        <translation>Gefahrenbereich</translation>
    </message>
    <message>
        <source>Deletes every item, stock movement, customer, work order, production record, label and setting on this computer. Back up first: this cannot be undone.</source>
        <translation>Löscht alle Artikel, Lagerbewegungen, Kunden, Arbeitsaufträge, Produktionsdaten, Etiketten und Einstellungen auf diesem Computer. Sichern Sie vorher: Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>I understand that all data will be deleted</source>
        <translation>Mir ist klar, dass alle Daten gelöscht werden</translation>
    </message>
    <message>
        <source>Delete All Data…</source>
        <translation>Alle Daten löschen …</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Alle Daten löschen?</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>Alle Daten löschen</translation>
    </message>
</context>
<context>
    <name>DashboardRows</name>
    <message>
        <source>Qty: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Bestellen: %1</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Lagerauftrag</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Fällig: offen</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Fällig: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Artikel</numerusform>
            <numerusform>%n Artikel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSearchSection</name>
    <message>
        <source>Search inventory, orders, customers, BOMs...</source>
        <translation>Inventar, Aufträge, Kunden, Stücklisten durchsuchen …</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>Keine Ergebnisse für „%1“</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Active Production Orders</source>
        <translation>Aktive Fertigungsaufträge</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>Artikel gesamt</translation>
    </message>
    <message>
        <source>Inventory Value</source>
        <translation>Lagerwert</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Niedriger Bestand</translation>
    </message>
    <message>
        <source>Active Orders</source>
        <translation>Aktive Aufträge</translation>
    </message>
    <message>
        <source>Recent Work Orders</source>
        <translation>Letzte Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Reorder Alerts</source>
        <translation>Nachbestellhinweise</translation>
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
    <name>DensitySwitch</name>
    <message>
        <source>Switch to compact view</source>
        <translation>Zur kompakten Ansicht wechseln</translation>
    </message>
    <message>
        <source>Switch to comfortable view</source>
        <translation>Zur großzügigen Ansicht wechseln</translation>
    </message>
</context>
<context>
    <name>DuplicateSerialView</name>
    <message>
        <source>Check Duplicates</source>
        <translation>Duplikate prüfen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Auto-Clean</source>
        <translation>Automatisch bereinigen</translation>
    </message>
    <message>
        <source>Keep the first unit in each group, delete the rest</source>
        <translation>Die erste Einheit jeder Gruppe behalten, den Rest löschen</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Keine Duplikate gefunden</translation>
    </message>
    <message>
        <source>%1 unique serials for %2</source>
        <translation>%1 eindeutige Seriennummern für %2</translation>
    </message>
    <message>
        <source>%1 duplicate group(s) found. Select which units to keep.</source>
        <translation>%1 Duplikatgruppe(n) gefunden. Wählen Sie, welche Einheiten bleiben.</translation>
    </message>
    <message>
        <source>Serial: %1 (%2 copies)</source>
        <translation>Seriennummer: %1 (%2 Exemplare)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DymoImportError</name>
    <message>
        <source>Could not parse .dymo file</source>
        <translation>Die .dymo-Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>No printable area found in .dymo file</source>
        <translation>Kein druckbarer Bereich in der .dymo-Datei gefunden</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB.</source>
        <translation>Die Datei ist größer als 16 MB.</translation>
    </message>
    <message>
        <source>This .dymo file uses the older DYMO Label Software format, which cannot be imported.</source>
        <translation>Diese .dymo-Datei verwendet das ältere Format der DYMO Label Software, das nicht importiert werden kann.</translation>
    </message>
    <message>
        <source>The label size in the file is not usable.</source>
        <translation>Die Etikettengröße in der Datei ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The label size in the file (%1 × %2 in) is not usable.</source>
        <translation>Die Etikettengröße in der Datei (%1 × %2 in) ist nicht verwendbar.</translation>
    </message>
</context>
<context>
    <name>DymoImportModel</name>
    <message>
        <source>Dymo import failed: %1</source>
        <translation>Dymo-Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Original design was for %1. Elements may need repositioning.</source>
        <translation>Das ursprüngliche Design war für %1. Elemente müssen eventuell neu positioniert werden.</translation>
    </message>
    <message>
        <source>The design is landscape but the label size is portrait. Elements may need repositioning.</source>
        <translation>Das Design ist im Querformat, die Etikettengröße aber im Hochformat. Elemente müssen eventuell neu positioniert werden.</translation>
    </message>
    <message>
        <source>The design is portrait but the label size is landscape. Elements may need repositioning.</source>
        <translation>Das Design ist im Hochformat, die Etikettengröße aber im Querformat. Elemente müssen eventuell neu positioniert werden.</translation>
    </message>
</context>
<context>
    <name>DymoImportService</name>
    <message>
        <source>The file&apos;s printable area (%1&quot; × %2&quot;) is larger than a %3 label (%4&quot; × %5&quot;), so the design keeps the file&apos;s own size.</source>
        <translation>Der Druckbereich der Datei (%1&quot; × %2&quot;) ist größer als ein %3-Etikett (%4&quot; × %5&quot;), daher behält das Design die eigene Größe der Datei.</translation>
    </message>
</context>
<context>
    <name>DymoImportSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Designname</translation>
    </message>
    <message>
        <source>e.g. Tarsel Inside Label</source>
        <translation>z. B. Tarsel-Innenetikett</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Vorlagen durchsuchen</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>Vorlagen durchsuchen...</translation>
    </message>
    <message>
        <source>Import Summary</source>
        <translation>Importübersicht</translation>
    </message>
    <message>
        <source>Import .dymo Label</source>
        <translation>.dymo-Etikett importieren</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Etikettengröße wählen …</translation>
    </message>
    <message>
        <source>Source label</source>
        <translation>Quelletikett</translation>
    </message>
    <message>
        <source>Detected model</source>
        <translation>Erkanntes Modell</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>%1 embedded</source>
        <translation>%1 eingebettet</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
</context>
<context>
    <name>DymoParseResult</name>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>qr code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 elements: %2</source>
        <translation>%1 Elemente: %2</translation>
    </message>
</context>
<context>
    <name>EmailFunctionRow</name>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Mail App</source>
        <translation>Mail-App</translation>
    </message>
    <message>
        <source>Resend API</source>
        <translation>Resend-API</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
</context>
<context>
    <name>EmailSettingsView</name>
    <message>
        <source>Manual Email</source>
        <translation>Manuelle E-Mail</translation>
    </message>
    <message>
        <source>Sent when you tap the email button on a work order</source>
        <translation>Wird gesendet, wenn Sie bei einem Arbeitsauftrag auf die E-Mail-Taste tippen</translation>
    </message>
    <message>
        <source>Work Order Created</source>
        <translation>Arbeitsauftrag erstellt</translation>
    </message>
    <message>
        <source>Sent automatically when a new work order is saved with a customer email</source>
        <translation>Wird automatisch gesendet, wenn ein neuer Arbeitsauftrag mit Kunden-E-Mail gespeichert wird</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>Statusänderung</translation>
    </message>
    <message>
        <source>Sent automatically when a work order status changes</source>
        <translation>Wird automatisch gesendet, wenn sich der Status eines Arbeitsauftrags ändert</translation>
    </message>
    <message>
        <source>Completion Notification</source>
        <translation>Abschlussbenachrichtigung</translation>
    </message>
    <message>
        <source>Sent automatically when a work order is marked as completed</source>
        <translation>Wird automatisch gesendet, wenn ein Arbeitsauftrag als abgeschlossen markiert wird</translation>
    </message>
    <message>
        <source>Sent!</source>
        <translation>Gesendet!</translation>
    </message>
    <message>
        <source>Failed — check API key</source>
        <translation>Fehlgeschlagen — API-Schlüssel prüfen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Configure email delivery and templates for work order notifications.</source>
        <translation>Richten Sie Versand und Vorlagen der E-Mails zu Arbeitsaufträgen ein.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Resend API Key</source>
        <translation>Resend-API-Schlüssel</translation>
    </message>
    <message>
        <source>Sender Email (e.g. %1)</source>
        <translation>Absenderadresse (z. B. %1)</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>Test-E-Mail senden</translation>
    </message>
    <message>
        <source>Sending test email</source>
        <translation>Test-E-Mail wird gesendet</translation>
    </message>
    <message>
        <source>Resend Configuration</source>
        <translation>Resend-Konfiguration</translation>
    </message>
    <message>
        <source>Provide your own Resend API key and verified sender email to send emails directly. Without this, emails use the mailto: link to open your mail app.</source>
        <translation>Geben Sie Ihren eigenen Resend-API-Schlüssel und eine bestätigte Absenderadresse an, um E-Mails direkt zu senden. Ohne diese öffnen E-Mails über den mailto:-Link Ihre Mail-App.</translation>
    </message>
    <message>
        <source>Email Functions</source>
        <translation>E-Mail-Funktionen</translation>
    </message>
    <message>
        <source>Auto-triggered emails are sent when the corresponding event occurs. Manual emails are sent when you tap the email button.</source>
        <translation>Automatische E-Mails werden beim jeweiligen Ereignis gesendet. Manuelle E-Mails werden gesendet, wenn Sie auf die E-Mail-Taste tippen.</translation>
    </message>
    <message>
        <source>Available Merge Fields</source>
        <translation>Verfügbare Seriendruckfelder</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
</context>
<context>
    <name>EmailTemplateEditorView</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>E-Mail-Betreff</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Merge Fields</source>
        <translation>Seriendruckfelder</translation>
    </message>
</context>
<context>
    <name>EmailTemplatePreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>BETREFF</translation>
    </message>
    <message>
        <source>HTML preview with sample data:</source>
        <translation>HTML-Vorschau mit Beispieldaten:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FavoriteStarButton</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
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
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>FilterSortBar</name>
    <message>
        <source>Search SKU, item, serial, notes...</source>
        <translation>SKU, Artikel, Seriennummer, Notizen suchen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
</context>
<context>
    <name>FlagsSection</name>
    <message>
        <source>Tracking</source>
        <translation>Nachverfolgung</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Mit Square synchronisieren</translation>
    </message>
    <message>
        <source>Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import.</source>
        <translation>Automatisch mit seinem Square-Katalogeintrag verknüpft. Das Abschalten der Synchronisierung kann beim nächsten Import zu Duplikaten führen.</translation>
    </message>
    <message>
        <source>Link to Square Item</source>
        <translation>Mit Square-Artikel verknüpfen</translation>
    </message>
    <message>
        <source>Search Square items...</source>
        <translation>Square-Artikel suchen...</translation>
    </message>
    <message>
        <source>Square Item</source>
        <translation>Square-Artikel</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Mit Google Sheets synchronisieren</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Mit Shopify synchronisieren</translation>
    </message>
    <message>
        <source>Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import.</source>
        <translation>Automatisch mit seinem Shopify-Produkt verknüpft. Das Abschalten der Synchronisierung kann beim nächsten Import zu Duplikaten führen.</translation>
    </message>
    <message>
        <source>Link to Shopify Item</source>
        <translation>Mit Shopify-Artikel verknüpfen</translation>
    </message>
    <message>
        <source>Search Shopify items...</source>
        <translation>Shopify-Artikel suchen...</translation>
    </message>
    <message>
        <source>Shopify Item</source>
        <translation>Shopify-Artikel</translation>
    </message>
    <message>
        <source>Track Serial Numbers</source>
        <translation>Seriennummern verfolgen</translation>
    </message>
    <message>
        <source>Manufactured In-House</source>
        <translation>Selbst hergestellt</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Großhandelsartikel</translation>
    </message>
    <message>
        <source>Shopify Location</source>
        <translation>Shopify-Standort</translation>
    </message>
    <message>
        <source>Square Location</source>
        <translation>Square-Standort</translation>
    </message>
    <message>
        <source>No Retail Item</source>
        <translation>Kein Einzelhandelsartikel</translation>
    </message>
    <message>
        <source>Search items...</source>
        <translation>Artikel suchen...</translation>
    </message>
    <message>
        <source>Linked Retail Item</source>
        <translation>Verknüpfter Einzelhandelsartikel</translation>
    </message>
    <message>
        <source>Linked Item Info</source>
        <translation>Infos zum verknüpften Artikel</translation>
    </message>
    <message>
        <source>Note: Quantity and unit cost are linked. Sale price is independent — wholesale items typically have their own pricing.</source>
        <translation>Hinweis: Menge und Stückkosten sind verknüpft. Der Verkaufspreis ist unabhängig – Großhandelsartikel haben meist eigene Preise.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Will link to: </source>
        <translation>Wird verknüpft mit: </translation>
    </message>
    <message>
        <source>Qty: </source>
        <translation>Menge: </translation>
    </message>
    <message>
        <source>Cost: </source>
        <translation>Kosten: </translation>
    </message>
    <message>
        <source>Reorder: </source>
        <translation>Nachbestellung: </translation>
    </message>
</context>
<context>
    <name>FloatingDetailPanel</name>
    <message>
        <source>Qty: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <source>B/O</source>
        <translation>RST</translation>
    </message>
    <message>
        <source>Backordered</source>
        <translation>Im Rückstand</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Niedriger Bestand</translation>
    </message>
    <message>
        <source>Pricing &amp; Stock</source>
        <translation>Preise &amp; Bestand</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Verfolgung</translation>
    </message>
    <message>
        <source>Imported from:</source>
        <translation>Importiert aus:</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>Interne SKU</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Gesamtwert</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Qty</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serialisiert</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Großhandel</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Sheets</translation>
    </message>
</context>
<context>
    <name>FloatingFormPanel</name>
    <message>
        <source>Drag to move</source>
        <translation>Zum Verschieben ziehen</translation>
    </message>
</context>
<context>
    <name>FloatingPanel</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GoogleSheetSection</name>
    <message>
        <source>Google Sheet ID or URL</source>
        <translation>Google-Tabellen-ID oder -URL</translation>
    </message>
    <message>
        <source>Paste Google Sheet URL or ID...</source>
        <translation>URL oder ID der Google-Tabelle einfügen...</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Tabellenblatt</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsModel</name>
    <message>
        <source>Sheet ID: </source>
        <translation>Tabellen-ID: </translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsView</name>
    <message>
        <source>Google Sheets integration is disabled</source>
        <translation>Die Google-Tabellen-Integration ist deaktiviert</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Google Sheets</source>
        <translation>Aktivieren Sie den Schalter oben, um Google Sheets einzurichten und zu synchronisieren</translation>
    </message>
    <message>
        <source>Push to Sheet</source>
        <translation>An Tabelle senden</translation>
    </message>
    <message>
        <source>Pull from Sheet</source>
        <translation>Aus Tabelle abrufen</translation>
    </message>
    <message>
        <source>Connected via OAuth</source>
        <translation>Über OAuth verbunden</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Google-Konto verbinden</translation>
    </message>
    <message>
        <source>Pull Behavior</source>
        <translation>Verhalten beim Abrufen</translation>
    </message>
    <message>
        <source>Auto-apply quantity, cost &amp; price changes from Google Sheets</source>
        <translation>Mengen-, Kosten- und Preisänderungen aus Google Sheets automatisch übernehmen</translation>
    </message>
    <message>
        <source>When enabled, auto-sync will apply quantity, unit cost, and sale price changes without preview. Item names are never overwritten.</source>
        <translation>Wenn aktiviert, übernimmt die automatische Synchronisierung Änderungen an Menge, Stückkosten und Verkaufspreis ohne Vorschau. Artikelnamen werden nie überschrieben.</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSetupGuide</name>
    <message>
        <source>Setup Guide</source>
        <translation>Einrichtungsanleitung</translation>
    </message>
    <message>
        <source>Create or open a Google Sheet</source>
        <translation>Google-Tabelle anlegen oder öffnen</translation>
    </message>
    <message>
        <source>Create a new Google Sheet (or use an existing one) where your inventory data will sync.</source>
        <translation>Legen Sie eine neue Google-Tabelle an (oder nutzen Sie eine vorhandene), mit der Ihre Bestandsdaten synchronisiert werden.</translation>
    </message>
    <message>
        <source>Connect via Settings</source>
        <translation>In den Einstellungen verbinden</translation>
    </message>
    <message>
        <source>Click &apos;Connect Google Account&apos; below. This opens a browser window to authorize access through the backend. No API keys needed on your device.</source>
        <translation>Klicken Sie unten auf „Google-Konto verbinden“. Dadurch öffnet sich ein Browserfenster, in dem Sie den Zugriff über das Backend freigeben. Auf Ihrem Gerät sind keine API-Schlüssel nötig.</translation>
    </message>
    <message>
        <source>Paste the Sheet ID or URL</source>
        <translation>Tabellen-ID oder -URL einfügen</translation>
    </message>
    <message>
        <source>Copy the Google Sheet URL from your browser and paste it into the field below. The Sheet ID will be extracted automatically.</source>
        <translation>Kopieren Sie die URL der Google-Tabelle aus Ihrem Browser und fügen Sie sie unten in das Feld ein. Die Tabellen-ID wird automatisch ermittelt.</translation>
    </message>
</context>
<context>
    <name>GroupByOption</name>
    <message>
        <source>By Item</source>
        <translation>Nach Artikel</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Nach Typ</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Nach Monat</translation>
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
    <name>ImportCandidateRow</name>
    <message>
        <source>SKU: %1</source>
        <translation>SKU: %1</translation>
    </message>
    <message>
        <source>Qty: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 Einheiten</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serialisiert</translation>
    </message>
    <message>
        <source>Not Serialized</source>
        <translation>Nicht serialisiert</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>Links to %1 by SKU</source>
        <translation>Wird per SKU mit %1 verknüpft</translation>
    </message>
    <message>
        <source>SKU %1 is on %2 items: imports as a new item</source>
        <translation>SKU %1 gehört %2 Artikeln: wird als neuer Artikel importiert</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Import from All</source>
        <translation>Import aus allen Anbietern</translation>
    </message>
    <message>
        <source>Import from %1</source>
        <translation>Import aus %1</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 Artikel gefunden</translation>
    </message>
    <message>
        <source>No items match &quot;%1&quot;</source>
        <translation>Keine Artikel passen zu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 angezeigt</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Import 1 Item</source>
        <translation>1 Artikel importieren</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>%1 Artikel importieren</translation>
    </message>
    <message>
        <source>Qty: %1 → %2</source>
        <translation>Menge: %1 → %2</translation>
    </message>
    <message>
        <source>Price: %1 → %2</source>
        <translation>Preis: %1 → %2</translation>
    </message>
    <message>
        <source>Cost: %1 → %2</source>
        <translation>Kosten: %1 → %2</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowDelegate</name>
    <message>
        <source>SKU: %1</source>
        <translation>SKU: %1</translation>
    </message>
    <message>
        <source>Import this barcode</source>
        <translation>Diesen Barcode importieren</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowLayout</name>
    <message>
        <source>Qty: %1</source>
        <translation>Menge: %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>quantity unknown</source>
        <translation>Menge unbekannt</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Kosten: %1</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>im Betrieb gelöscht</translation>
    </message>
</context>
<context>
    <name>ImportPreviewView</name>
    <message>
        <source>Search by name or SKU...</source>
        <translation>Nach Name oder SKU suchen...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>Keine Artikel gefunden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportSelectionModel</name>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSection</name>
    <message>
        <source>Import Selection</source>
        <translation>Importauswahl</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Choose which items to include during pull sync</source>
        <translation>Wählen Sie, welche Artikel beim Abrufen übernommen werden</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSheet</name>
    <message>
        <source>Search items...</source>
        <translation>Artikel suchen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>%1 included</source>
        <translation>%1 übernommen</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowDelegate</name>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AKTUALISIEREN</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Als Text</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Keine Übereinstimmung</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>im Betrieb gelöscht</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowsView</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Auto: %1</source>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>Match to Customer</source>
        <translation>Kunden zuordnen</translation>
    </message>
    <message>
        <source>Keep as Text</source>
        <translation>Als Text behalten</translation>
    </message>
</context>
<context>
    <name>ImportWorksheetSection</name>
    <message>
        <source>Multiple items match &quot;%1&quot; — select one:</source>
        <translation>Mehrere Artikel passen zu &quot;%1&quot; – einen auswählen:</translation>
    </message>
    <message>
        <source>No matching item found</source>
        <translation>Kein passender Artikel gefunden</translation>
    </message>
    <message>
        <source>Match to:</source>
        <translation>Zuordnen zu:</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Neuer Artikel</translation>
    </message>
    <message>
        <source>This item is not serialized. Importing will enable serial tracking.</source>
        <translation>Dieser Artikel ist nicht serialisiert. Der Import aktiviert die Seriennummernverfolgung.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>%1/%2 selected</source>
        <translation>%1/%2 ausgewählt</translation>
    </message>
</context>
<context>
    <name>InlineQuantityEditor</name>
    <message>
        <source>Edit Quantity</source>
        <translation>Menge bearbeiten</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
</context>
<context>
    <name>InlineQuantitySave</name>
    <message>
        <source>Qty updated to %1</source>
        <translation>Menge auf %1 aktualisiert</translation>
    </message>
</context>
<context>
    <name>IntegrationService</name>
    <message>
        <source>Auto-apply failed: </source>
        <translation>Automatische Übernahme fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Push failed: %1</source>
        <translation>Senden fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Google token expired — disconnect and reconnect in Google Sheets settings</source>
        <translation>Google-Token abgelaufen — trennen und verbinden Sie Google Sheets in den Einstellungen neu</translation>
    </message>
    <message>
        <source>No Sheet ID configured — enter it in Google Sheets settings</source>
        <translation>Keine Tabellen-ID eingerichtet — tragen Sie sie in den Google-Sheets-Einstellungen ein</translation>
    </message>
    <message>
        <source>Import failed: </source>
        <translation>Import fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Production preview failed: %1</source>
        <translation>Produktionsvorschau fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Preview failed: %1</source>
        <translation>Vorschau fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Config update failed: %1</source>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed to load locations: %1</source>
        <translation>Standorte konnten nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 connected via direct OAuth</source>
        <translation>%1 über direktes OAuth verbunden</translation>
    </message>
    <message>
        <source>Not authenticated — sign in first.</source>
        <translation>Nicht angemeldet — melden Sie sich zuerst an.</translation>
    </message>
    <message>
        <source>Backend error for %1: %2</source>
        <translation>Backend-Fehler bei %1: %2</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Ungültige Autorisierungsadresse</translation>
    </message>
    <message>
        <source>Disconnect failed: %1</source>
        <translation>Trennen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>Artikel nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to load integration status: %1</source>
        <translation>Status der Integrationen konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 requires authentication — please sign in first</source>
        <translation>%1 erfordert eine Anmeldung — bitte melden Sie sich zuerst an</translation>
    </message>
    <message>
        <source>%1 token unavailable — try disconnecting and reconnecting</source>
        <translation>%1-Token nicht verfügbar — trennen Sie die Verbindung und verbinden Sie neu</translation>
    </message>
    <message>
        <source>Failed to fetch %1 token from backend</source>
        <translation>%1-Token konnte nicht vom Backend geladen werden</translation>
    </message>
    <message>
        <source>Direct OAuth failed: %1</source>
        <translation>Direktes OAuth fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The system&apos;s secure random source failed</source>
        <translation>Die sichere Zufallsquelle des Systems ist ausgefallen</translation>
    </message>
    <message>
        <source>Failed to build auth URL</source>
        <translation>Autorisierungsadresse konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Google Client ID and Secret required</source>
        <translation>Google-Client-ID und -Secret erforderlich</translation>
    </message>
    <message>
        <source>Square Application ID and Secret required</source>
        <translation>Square-Anwendungs-ID und -Secret erforderlich</translation>
    </message>
    <message>
        <source>Shopify API Key, Secret, and Shop Domain required</source>
        <translation>Shopify-API-Schlüssel, -Secret und Shop-Domain erforderlich</translation>
    </message>
    <message>
        <source>Invalid shop URL</source>
        <translation>Ungültige Shop-Adresse</translation>
    </message>
    <message>
        <source>OAuth state mismatch — possible CSRF attack</source>
        <translation>OAuth-Status stimmt nicht überein — möglicher CSRF-Angriff</translation>
    </message>
    <message>
        <source>Shopify HMAC validation failed — callback may be forged</source>
        <translation>Shopify-HMAC-Prüfung fehlgeschlagen — die Rückmeldung ist womöglich gefälscht</translation>
    </message>
    <message>
        <source>Invalid shop hostname: %1</source>
        <translation>Ungültiger Shop-Hostname: %1</translation>
    </message>
    <message>
        <source>No authorization code in callback</source>
        <translation>Kein Autorisierungscode in der Rückmeldung</translation>
    </message>
    <message>
        <source>Update &apos;%1&apos; failed: %2</source>
        <translation>Aktualisierung von „%1“ fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not connected — no access token</source>
        <translation>Nicht verbunden — kein Zugriffstoken</translation>
    </message>
    <message>
        <source>Model container not available</source>
        <translation>Datenspeicher nicht verfügbar</translation>
    </message>
    <message>
        <source>Sync already in progress</source>
        <translation>Es läuft bereits eine Synchronisierung</translation>
    </message>
    <message>
        <source>Shop domain not configured</source>
        <translation>Shop-Domain nicht eingerichtet</translation>
    </message>
    <message>
        <source>Product read failed: %1</source>
        <translation>Produkte konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Catalog read failed: %1</source>
        <translation>Katalog konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 does not stock “%2”; it could not be activated: %3</source>
        <translation>%1 führt „%2“ nicht im Bestand; der Artikel konnte dort nicht aktiviert werden: %3</translation>
    </message>
    <message>
        <source>The stock of “%1” at %2 could not be set: %3</source>
        <translation>Der Bestand von „%1“ bei %2 konnte nicht gesetzt werden: %3</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Standort %1</translation>
    </message>
    <message>
        <source>Stock counts could not be read: %1; no stock was sent</source>
        <translation>Lagerbestände konnten nicht gelesen werden: %1; es wurde kein Bestand gesendet</translation>
    </message>
    <message>
        <source>“%1”: Square counts %2 there, a figure with a fraction: its stock was left as it stands on both sides</source>
        <translation>„%1“: Square zählt dort %2, eine Zahl mit Nachkommastellen: der Bestand blieb auf beiden Seiten, wie er ist</translation>
    </message>
    <message>
        <source>No Square location is chosen: no stock counts were sent</source>
        <translation>Kein Square-Standort gewählt: es wurden keine Bestände gesendet</translation>
    </message>
    <message>
        <source>%1 It may already exist in %2: the next push takes it up without making another.</source>
        <translation>%1 Es existiert in %2 möglicherweise schon: Das nächste Senden übernimmt es, ohne ein weiteres anzulegen.</translation>
    </message>
    <message>
        <source>SKU %1 is already %2&apos;s in %3</source>
        <translation>SKU %1 gehört in %3 bereits zu %2</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; has no title where &quot;%3&quot; belongs; nothing was read or written there</source>
        <translation>Spalte %1 der Tabelle „%2“ hat keinen Titel, wo „%3“ hingehört; dort wurde nichts gelesen oder geschrieben</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; is headed &quot;%3&quot; where &quot;%4&quot; belongs; nothing was read or written there</source>
        <translation>Spalte %1 der Tabelle „%2“ ist mit „%3“ überschrieben, wo „%4“ hingehört; dort wurde nichts gelesen oder geschrieben</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number; left as it was</source>
        <translation>%1 „%2“ ist keine Zahl; unverändert gelassen</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Internal SKU %1 is row %2&apos;s; offered as an item of its own</source>
        <translation>Die interne SKU %1 gehört zu Zeile %2; als eigener Artikel angeboten</translation>
    </message>
    <message>
        <source>Repeats the Internal SKU %1 of row %2; left unticked</source>
        <translation>Wiederholt die interne SKU %1 aus Zeile %2; nicht angehakt</translation>
    </message>
    <message>
        <source>repeats the Internal SKU %1 of row %2; not applied</source>
        <translation>wiederholt die interne SKU %1 aus Zeile %2; nicht übernommen</translation>
    </message>
    <message>
        <source>Serial %1 is on rows %2 of &quot;%3&quot;; imported once, from row %4</source>
        <translation>Seriennummer %1 steht in den Zeilen %2 von „%3“; einmal importiert, aus Zeile %4</translation>
    </message>
</context>
<context>
    <name>InventoryCSVActions</name>
    <message>
        <source>Importing items…</source>
        <translation>Artikel werden importiert…</translation>
    </message>
</context>
<context>
    <name>InventoryColumn</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>Interne SKU</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Sub / Type</source>
        <translation>Unterkat. / Typ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>InventoryFormModel</name>
    <message>
        <source>Edit Internal Component</source>
        <translation>Interne Komponente bearbeiten</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Artikel bearbeiten</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Interne Komponente hinzufügen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>InventoryFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>InventoryListModel</name>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>%1 Artikel löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Möchten Sie „%1“ wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action cannot be undone.</source>
        <translation>Möchten Sie %1 Artikel wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source> (all)</source>
        <translation> (alle)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select All (%1)</source>
        <translation>Alle auswählen (%1)</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Die CSV-Datei ist leer.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>%1 Artikel importiert.</translation>
    </message>
    <message>
        <source>Delete 1 item?</source>
        <translation>1 Artikel löschen?</translation>
    </message>
    <message>
        <source>Delete %1 items?</source>
        <translation>%1 Artikel löschen?</translation>
    </message>
    <message>
        <source>The items leave the inventory and every list. This action cannot be undone.</source>
        <translation>Die Artikel verschwinden aus dem Inventar und aus jeder Liste. Diese Aktion kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>„%1“ gelöscht</translation>
    </message>
    <message>
        <source>Deleted %1 items: %2</source>
        <translation>%1 Artikel gelöscht: %2</translation>
    </message>
</context>
<context>
    <name>InventoryListView</name>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Search by name, SKU, category, location...</source>
        <translation>Nach Name, SKU, Kategorie, Lagerort suchen...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>New Component Field</source>
        <translation>Neues Komponentenfeld</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Geben Sie einen Namen für das neue Komponentenfeld ein.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Interne Komponente hinzufügen</translation>
    </message>
    <message>
        <source>Bulk Add Items</source>
        <translation>Artikel in Serie hinzufügen</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>InventoryMenu</name>
    <message>
        <source>Bulk Add Items…</source>
        <translation>Artikel in Serie hinzufügen…</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>New Item…</source>
        <translation>Neuer Artikel…</translation>
    </message>
    <message>
        <source>Quick Add…</source>
        <translation>Schnell hinzufügen…</translation>
    </message>
</context>
<context>
    <name>InventoryPagingFooter</name>
    <message>
        <source>Load More</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
</context>
<context>
    <name>InventorySelectionBar</name>
    <message>
        <source>(Ctrl+click to toggle, Shift+click to range-select)</source>
        <translation>(Strg+Klick zum Umschalten, Umschalt+Klick für Bereichsauswahl)</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>InventoryTab</name>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
</context>
<context>
    <name>InventoryTableDelegate</name>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
</context>
<context>
    <name>InventoryTableView</name>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Push to Google Sheets</source>
        <translation>An Google Sheets senden</translation>
    </message>
    <message>
        <source>Push to Shopify</source>
        <translation>An Shopify senden</translation>
    </message>
    <message>
        <source>Push to Square</source>
        <translation>An Square senden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>%1 Artikel löschen</translation>
    </message>
</context>
<context>
    <name>JsonReply</name>
    <message>
        <source>The reply is not valid JSON.</source>
        <translation>Die Antwort ist kein gültiges JSON.</translation>
    </message>
    <message>
        <source>The reply does not have the expected form.</source>
        <translation>Die Antwort hat nicht die erwartete Form.</translation>
    </message>
    <message>
        <source>The reply&apos;s “%1” is missing or not of the expected type.</source>
        <translation>„%1“ fehlt in der Antwort oder hat nicht den erwarteten Typ.</translation>
    </message>
</context>
<context>
    <name>LabelCanvasView</name>
    <message>
        <source>Label Canvas</source>
        <translation>Etikettenfläche</translation>
    </message>
</context>
<context>
    <name>LabelDesignRow</name>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
</context>
<context>
    <name>LabelDesignerInspector</name>
    <message>
        <source>PROPERTIES</source>
        <translation>EIGENSCHAFTEN</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Delete Element</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Text or {{placeholder}}</source>
        <translation>Text oder {{placeholder}}</translation>
    </message>
    <message>
        <source>Insert Placeholder:</source>
        <translation>Platzhalter einfügen:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
</context>
<context>
    <name>LabelDesignerModel</name>
    <message>
        <source>Label Designer: </source>
        <translation>Etiketten-Designer: </translation>
    </message>
</context>
<context>
    <name>LabelDesignerView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>About production labels</source>
        <translation>Über Produktionsetiketten</translation>
    </message>
    <message>
        <source>ELEMENTS</source>
        <translation>ELEMENTE</translation>
    </message>
    <message>
        <source>Select an element to edit its properties</source>
        <translation>Wählen Sie ein Element, um seine Eigenschaften zu bearbeiten</translation>
    </message>
    <message>
        <source>Select an image for the label</source>
        <translation>Bild für das Etikett wählen</translation>
    </message>
    <message>
        <source>Production Label</source>
        <translation>Produktionsetikett</translation>
    </message>
    <message>
        <source>When enabled, this label is intended for manufacturing and serialized unit printing. Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) will be shown.</source>
        <translation>Wenn aktiviert, ist dieses Etikett für die Fertigung und den Druck serialisierter Einheiten bestimmt. Es werden nur produktionsspezifische Platzhalter (Produktname, Seriennummer, Herst.-Datum usw.) angezeigt.</translation>
    </message>
    <message>
        <source>This label size (30333) automatically prints two identical copies stacked on a single 1&quot; × 0.5&quot; label.</source>
        <translation>Diese Etikettengröße (30333) druckt automatisch zwei gleiche Exemplare übereinander auf ein einziges Etikett von 1&quot; × 0.5&quot;.</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Keine Vorlage</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsModel</name>
    <message>
        <source>%1 elements</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>Delete label design &quot;%1&quot;? This cannot be undone.</source>
        <translation>Etikettendesign „%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsView</name>
    <message>
        <source>New Design</source>
        <translation>Neues Design</translation>
    </message>
    <message>
        <source>No label designs yet.</source>
        <translation>Noch keine Etikettendesigns.</translation>
    </message>
    <message>
        <source>Create a design to visually lay out label content.</source>
        <translation>Erstellen Sie ein Design, um Etiketteninhalte visuell anzuordnen.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Etikettendesign löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import .dymo</source>
        <translation>.dymo importieren</translation>
    </message>
    <message>
        <source>Select a DYMO label file to import</source>
        <translation>DYMO-Etikettendatei zum Importieren wählen</translation>
    </message>
    <message>
        <source>DYMO label files</source>
        <translation>DYMO-Etikettendateien</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML-Dateien</translation>
    </message>
</context>
<context>
    <name>LabelElementType</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>LabelLibraryModel</name>
    <message>
        <source>%1 pre-built designs across %2 concepts</source>
        <translation>%1 fertige Designs in %2 Konzepten</translation>
    </message>
    <message>
        <source>Load All (%1)</source>
        <translation>Alle laden (%1)</translation>
    </message>
    <message>
        <source>Load %1 (%2)</source>
        <translation>%1 laden (%2)</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 geladen</translation>
    </message>
    <message>
        <source>Loaded %1 designs</source>
        <translation>%1 Designs geladen</translation>
    </message>
    <message>
        <source>Loaded %1 %2 designs</source>
        <translation>%1 %2-Designs geladen</translation>
    </message>
</context>
<context>
    <name>LabelLibraryRow</name>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Load Design</source>
        <translation>Design laden</translation>
    </message>
</context>
<context>
    <name>LabelLibraryTexts</name>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparatur</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Specialty</source>
        <translation>Spezial</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Preisschild</translation>
    </message>
    <message>
        <source>Inventory Tag</source>
        <translation>Inventaretikett</translation>
    </message>
    <message>
        <source>Shelf Label</source>
        <translation>Regaletikett</translation>
    </message>
    <message>
        <source>Small Price Sticker</source>
        <translation>Kleiner Preisaufkleber</translation>
    </message>
    <message>
        <source>QR Asset Tag</source>
        <translation>QR-Inventarschild</translation>
    </message>
    <message>
        <source>Bin Tag</source>
        <translation>Behälteretikett</translation>
    </message>
    <message>
        <source>Shelf Edge Price</source>
        <translation>Regalkantenpreis</translation>
    </message>
    <message>
        <source>Large Bin Label</source>
        <translation>Großes Behälteretikett</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Repair Tag</source>
        <translation>Reparaturanhänger</translation>
    </message>
    <message>
        <source>Repair Intake</source>
        <translation>Reparaturannahme</translation>
    </message>
    <message>
        <source>Customer Pickup</source>
        <translation>Kundenabholung</translation>
    </message>
    <message>
        <source>Shipping Label</source>
        <translation>Versandetikett</translation>
    </message>
    <message>
        <source>Packing Slip</source>
        <translation>Lieferschein</translation>
    </message>
    <message>
        <source>Box Label</source>
        <translation>Kartonetikett</translation>
    </message>
    <message>
        <source>Return Label</source>
        <translation>Rücksendeetikett</translation>
    </message>
    <message>
        <source>Cable Tag</source>
        <translation>Kabelanhänger</translation>
    </message>
    <message>
        <source>Component Label</source>
        <translation>Bauteiletikett</translation>
    </message>
    <message>
        <source>Date Sticker</source>
        <translation>Datumsaufkleber</translation>
    </message>
    <message>
        <source>Serial Tag</source>
        <translation>Seriennummernschild</translation>
    </message>
</context>
<context>
    <name>LabelLibraryView</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Etikettenbibliothek</translation>
    </message>
</context>
<context>
    <name>LabelPlaceholder</name>
    <message>
        <source>WO Title</source>
        <translation>AA-Titel</translation>
    </message>
    <message>
        <source>WO ID</source>
        <translation>AA-Nr.</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artikelname</translation>
    </message>
    <message>
        <source>Item SKU</source>
        <translation>Artikel-SKU</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Reorder Pt</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Herst.-Datum</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
</context>
<context>
    <name>LabelPreviewView</name>
    <message>
        <source>No template</source>
        <translation>Keine Vorlage</translation>
    </message>
</context>
<context>
    <name>LabelStandIns</name>
    <message>
        <source>may not scan on 203-dpi printers</source>
        <translation>auf 203-dpi-Druckern eventuell nicht lesbar</translation>
    </message>
</context>
<context>
    <name>LabelTemplateRow</name>
    <message>
        <source>Built-in</source>
        <translation>Integriert</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>„%1“ löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Standards laden</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>No label templates configured.</source>
        <translation>Keine Etikettenvorlagen eingerichtet.</translation>
    </message>
    <message>
        <source>Click &quot;Load Defaults&quot; to add standard Dymo label sizes.</source>
        <translation>Klicken Sie auf „Standards laden“, um die üblichen Dymo-Etikettengrößen hinzuzufügen.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>LastSyncSection</name>
    <message>
        <source>Last push: </source>
        <translation>Letztes Senden: </translation>
    </message>
    <message>
        <source>Last pull: </source>
        <translation>Letzter Abruf: </translation>
    </message>
</context>
<context>
    <name>LinkToLocalSection</name>
    <message>
        <source>Link to Local Item</source>
        <translation>Mit lokalem Artikel verknüpfen</translation>
    </message>
    <message>
        <source>Search local items...</source>
        <translation>Lokale Artikel suchen...</translation>
    </message>
    <message>
        <source>Local Item</source>
        <translation>Lokaler Artikel</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Link this %1 import to a local item to copy its quantity, unit cost, and sale price.</source>
        <translation>Verknüpfen Sie diesen %1-Import mit einem lokalen Artikel, um dessen Menge, Stückkosten und Verkaufspreis zu übernehmen.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>%1 — no internal SKU</source>
        <translation>%1 — keine interne SKU</translation>
    </message>
    <message>
        <source>%1 has no Internal SKU. Set one on the local item first to enable linking.</source>
        <translation>%1 hat keine interne SKU. Legen Sie zuerst eine beim lokalen Artikel fest, um die Verknüpfung zu ermöglichen.</translation>
    </message>
    <message>
        <source>Will sync from: </source>
        <translation>Wird synchronisiert von: </translation>
    </message>
    <message>
        <source>On save, this %1 item will get the local item&apos;s quantity, unit cost, and sale price.</source>
        <translation>Beim Speichern übernimmt dieser %1-Artikel Menge, Stückkosten und Verkaufspreis des lokalen Artikels.</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>Password must be at least 8 characters.</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Password reset email sent. Check your inbox.</source>
        <translation>E-Mail zum Zurücksetzen des Passworts gesendet. Sieh in deinem Posteingang nach.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>E-Mail-Adresse oder Passwort ungültig.</translation>
    </message>
    <message>
        <source>Invalid credentials.</source>
        <translation>Ungültige Anmeldedaten.</translation>
    </message>
    <message>
        <source>Server error (%1).</source>
        <translation>Serverfehler (%1).</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>Konto wird erstellt...</translation>
    </message>
    <message>
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Gib deine E-Mail-Adresse ein, dann senden wir dir einen Link zum Zurücksetzen deines Passworts.</translation>
    </message>
    <message>
        <source>Send Reset Link</source>
        <translation>Link senden</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
</context>
<context>
    <name>LoopbackAuthServer</name>
    <message>
        <source>Connected — you can close this window</source>
        <translation>Verbunden — Sie können dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Quenbridge has the connection.</source>
        <translation>Quenbridge ist jetzt verbunden.</translation>
    </message>
    <message>
        <source>Authorization failed: %1</source>
        <translation>Autorisierung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Nothing was connected. You can close this window and try again from Quenbridge.</source>
        <translation>Es wurde nichts verbunden. Sie können dieses Fenster schließen und es in Quenbridge erneut versuchen.</translation>
    </message>
    <message>
        <source>OAuth callback timed out</source>
        <translation>Zeitüberschreitung beim Warten auf die OAuth-Rückmeldung</translation>
    </message>
    <message>
        <source>Could not bind to port %1</source>
        <translation>Port %1 konnte nicht belegt werden</translation>
    </message>
    <message>
        <source>Could not create socket</source>
        <translation>Socket konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not listen</source>
        <translation>Warten auf Verbindungen nicht möglich</translation>
    </message>
    <message>
        <source>This window was replaced by a newer one</source>
        <translation>Dieses Fenster wurde durch ein neueres ersetzt</translation>
    </message>
    <message>
        <source>Nothing was connected here. Finish the connection in the newest window Quenbridge opened.</source>
        <translation>Hier wurde nichts verbunden. Schließen Sie die Verbindung im neuesten Fenster ab, das Quenbridge geöffnet hat.</translation>
    </message>
    <message>
        <source>the request did not come from the connection Quenbridge is waiting for</source>
        <translation>die Anfrage stammt nicht von der Verbindung, auf die Quenbridge wartet</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryModel</name>
    <message>
        <source>Label added to queue</source>
        <translation>Etikett zur Warteschlange hinzugefügt</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Zur Warteschlange hinzufügen</translation>
    </message>
    <message>
        <source>Label Design</source>
        <translation>Etikettendesign</translation>
    </message>
    <message>
        <source>No production label designs found. Create one in Settings → Label Designs.</source>
        <translation>Keine Produktionsetiketten-Designs gefunden. Legen Sie eines unter Einstellungen → Etikettendesigns an.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Label Values</source>
        <translation>Etikettenwerte</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Include Mfg Date</source>
        <translation>Herst.-Datum aufnehmen</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Herst.-Datum</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Manuelles Etikett</translation>
    </message>
    <message>
        <source>Select a design...</source>
        <translation>Design auswählen...</translation>
    </message>
</context>
<context>
    <name>MediaSection</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>MultiSelectionBar</name>
    <message>
        <source>— edit fields below, press Return or Apply All</source>
        <translation>— Felder unten bearbeiten, Eingabetaste oder „Alle anwenden“ drücken</translation>
    </message>
    <message>
        <source>Queue Labels</source>
        <translation>Etiketten einreihen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>This will permanently delete the selected serialized units. This cannot be undone.</source>
        <translation>Die ausgewählten Serieneinheiten werden endgültig gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Decoding error: %1</source>
        <translation>Dekodierungsfehler: %1</translation>
    </message>
    <message>
        <source>Rate limited, please try again later</source>
        <translation>Zu viele Anfragen, bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Ungültige Antwort vom Server</translation>
    </message>
    <message>
        <source>Unauthorized — session expired or credentials invalid</source>
        <translation>Nicht autorisiert – Sitzung abgelaufen oder Anmeldedaten ungültig</translation>
    </message>
    <message>
        <source>No data received</source>
        <translation>Keine Daten empfangen</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be unpacked: it is damaged, or it grows past %1 MB as only a decompression bomb does.</source>
        <translation>Die Antwort des Servers ließ sich nicht entpacken: Sie ist beschädigt oder wächst über %1 MB hinaus, wie es nur eine Dekomprimierungsbombe tut.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered; it may have carried out the request, so it was not sent again.</source>
        <translation>Die Verbindung brach ab, bevor der Server antwortete; er hat die Anfrage womöglich ausgeführt, deshalb wurde sie nicht erneut gesendet.</translation>
    </message>
</context>
<context>
    <name>NewCustomerSheet</name>
    <message>
        <source>New Customer</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>NewLabelDesignSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Designname</translation>
    </message>
    <message>
        <source>e.g. Work Order Tag</source>
        <translation>z. B. Auftragsanhänger</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>New Label Design</source>
        <translation>Neues Etikettendesign</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Etikettengröße wählen …</translation>
    </message>
</context>
<context>
    <name>OAuthError</name>
    <message>
        <source>OAuth server error: %1</source>
        <translation>OAuth-Serverfehler: %1</translation>
    </message>
    <message>
        <source>Missing credentials: %1</source>
        <translation>Fehlende Zugangsdaten: %1</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Token-Austausch fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Authorization was declined (%1)</source>
        <translation>Die Autorisierung wurde abgelehnt (%1)</translation>
    </message>
</context>
<context>
    <name>PdfSavePanel</name>
    <message>
        <source>Save PDF</source>
        <translation>PDF sichern</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
</context>
<context>
    <name>PrintFeedback</name>
    <message>
        <source>Could not open the report: no application for HTML files. Saved as %1.</source>
        <translation>Der Bericht konnte nicht geöffnet werden: keine Anwendung für HTML-Dateien. Gespeichert unter %1.</translation>
    </message>
    <message>
        <source>Could not save the report: %1. Report copied to the clipboard.</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1. Bericht in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Could not save the report: %1.</source>
        <translation>Der Bericht konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Could not open the labels: no application for HTML files. Saved as %1.</source>
        <translation>Die Etiketten konnten nicht geöffnet werden: keine Anwendung für HTML-Dateien. Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1. Labels copied to the clipboard.</source>
        <translation>Die Etiketten konnten nicht gespeichert werden: %1. Etiketten in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1.</source>
        <translation>Die Etiketten konnten nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueModel</name>
    <message>
        <source>Printing %1 labels</source>
        <translation>%1 Etiketten werden gedruckt</translation>
    </message>
    <message>
        <source>Cleared printed entries</source>
        <translation>Gedruckte Einträge entfernt</translation>
    </message>
    <message>
        <source>Could not print on %1: %2</source>
        <translation>Drucken auf %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Try %1, which holds %2.</source>
        <translation>Versuchen Sie %1 mit %2.</translation>
    </message>
    <message>
        <source>Try %1.</source>
        <translation>Versuchen Sie %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueRowDelegate</name>
    <message>
        <source>Print All</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
</context>
<context>
    <name>PrintQueueRows</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>PrintQueueSheet</name>
    <message>
        <source>Print Queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PrintQueueView</name>
    <message>
        <source>Print Queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Manuelles Etikett</translation>
    </message>
    <message>
        <source>No labels in queue</source>
        <translation>Keine Etiketten in der Warteschlange</translation>
    </message>
    <message>
        <source>Add serial numbers to automatically generate labels, or add a manual label.</source>
        <translation>Fügen Sie Seriennummern hinzu, um Etiketten automatisch zu erzeugen, oder fügen Sie ein manuelles Etikett hinzu.</translation>
    </message>
    <message>
        <source>Clear Printed (%1)</source>
        <translation>Gedruckte entfernen (%1)</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerError</name>
    <message>
        <source>Print server not found</source>
        <translation>Druckserver nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid response from print server</source>
        <translation>Ungültige Antwort vom Druckserver</translation>
    </message>
    <message>
        <source>Could not connect to print server</source>
        <translation>Verbindung zum Druckserver nicht möglich</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be read: %1</source>
        <translation>Die Antwort des Druckservers ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost before it answered. It may have printed these labels: check the printer before printing them again.</source>
        <translation>Die Verbindung zum Druckserver brach ab, bevor er antwortete. Er hat diese Etiketten womöglich gedruckt: Prüfen Sie den Drucker, bevor Sie sie erneut drucken.</translation>
    </message>
</context>
<context>
    <name>PrintServerPrinterRow</name>
    <message>
        <source>Label size validation enabled</source>
        <translation>Prüfung der Etikettengröße aktiviert</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Testseite drucken</translation>
    </message>
    <message>
        <source>Sending test page</source>
        <translation>Testseite wird gesendet</translation>
    </message>
    <message>
        <source>Test sent!</source>
        <translation>Test gesendet!</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PrintServerRow</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsModel</name>
    <message>
        <source>%1 printer</source>
        <translation>%1 Drucker</translation>
    </message>
    <message>
        <source>%1 printers</source>
        <translation>%1 Drucker</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;? You can re-add it later.</source>
        <translation>„%1“ entfernen? Sie können ihn später erneut hinzufügen.</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsView</name>
    <message>
        <source>Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles format conversion for Dymo, Zebra, Brother, and ESC/POS printers.</source>
        <translation>Verbinden Sie sich mit einem Raspberry-Pi-Druckserver in Ihrem Netzwerk, um Thermoetiketten zu drucken. Der Server übernimmt die Formatumwandlung für Dymo-, Zebra-, Brother- und ESC/POS-Drucker.</translation>
    </message>
    <message>
        <source>Network Discovery</source>
        <translation>Netzwerksuche</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>No print servers found on the network. Add one manually or ensure the server is running.</source>
        <translation>Keine Druckserver im Netzwerk gefunden. Fügen Sie einen manuell hinzu oder prüfen Sie, ob der Server läuft.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Server hinzufügen</translation>
    </message>
    <message>
        <source>No print servers configured.</source>
        <translation>Keine Druckserver eingerichtet.</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Print Servers (%1)</source>
        <translation>Druckserver (%1)</translation>
    </message>
    <message>
        <source>Remove Print Server</source>
        <translation>Druckserver entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the temporary folder cannot be used</source>
        <translation>der temporäre Ordner ist nicht verwendbar</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentModel</name>
    <message>
        <source>Not assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message>
        <source>System Printers</source>
        <translation>Systemdrucker</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Druckserver</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentView</name>
    <message>
        <source>Refresh Printers</source>
        <translation>Drucker aktualisieren</translation>
    </message>
    <message>
        <source>No label templates created yet.</source>
        <translation>Noch keine Etikettenvorlagen angelegt.</translation>
    </message>
    <message>
        <source>Create label templates in the Labels section to assign printers.</source>
        <translation>Legen Sie im Bereich Etiketten Vorlagen an, um ihnen Drucker zuzuweisen.</translation>
    </message>
    <message>
        <source>Connect a printer or add a print server to assign templates.</source>
        <translation>Schließen Sie einen Drucker an oder fügen Sie einen Druckserver hinzu, um Vorlagen zuzuweisen.</translation>
    </message>
    <message>
        <source>Assign each label template to a system printer. When labels are queued for printing, they will be grouped by printer.</source>
        <translation>Weisen Sie jede Etikettenvorlage einem Systemdrucker zu. Etiketten in der Druckwarteschlange werden nach Drucker gruppiert.</translation>
    </message>
    <message>
        <source>No system printers detected. Connect a printer and click Refresh.</source>
        <translation>Keine Systemdrucker gefunden. Schließen Sie einen Drucker an und klicken Sie auf Aktualisieren.</translation>
    </message>
    <message>
        <source>Template Assignments</source>
        <translation>Vorlagenzuweisungen</translation>
    </message>
    <message>
        <source>Detected Printers (%1)</source>
        <translation>Gefundene Drucker (%1)</translation>
    </message>
</context>
<context>
    <name>ProductionCsvMenu</name>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Check Duplicates</source>
        <translation>Duplikate prüfen</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Vorlage herunterladen</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>ProductionFieldType</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>ProductionFieldsManager</name>
    <message>
        <source>Add Field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Produktionsfelder</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Vorhandene Felder</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Feldname</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No custom production fields defined.</source>
        <translation>Keine eigenen Produktionsfelder festgelegt.</translation>
    </message>
</context>
<context>
    <name>ProductionImportLauncher</name>
    <message>
        <source>Imported %1 unit</source>
        <translation>%1 Einheit importiert</translation>
    </message>
    <message>
        <source>Imported %1 units</source>
        <translation>%1 Einheiten importiert</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewModel</name>
    <message>
        <source>%1 worksheet, %2 unit found</source>
        <translation>%1 Tabellenblatt, %2 Einheit gefunden</translation>
    </message>
    <message>
        <source>%1 worksheet, %2 units found</source>
        <translation>%1 Tabellenblatt, %2 Einheiten gefunden</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 unit found</source>
        <translation>%1 Tabellenblätter, %2 Einheit gefunden</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 units found</source>
        <translation>%1 Tabellenblätter, %2 Einheiten gefunden</translation>
    </message>
    <message>
        <source>Import %1 Unit</source>
        <translation>%1 Einheit importieren</translation>
    </message>
    <message>
        <source>Import %1 Units</source>
        <translation>%1 Einheiten importieren</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewView</name>
    <message>
        <source>Import Production Units</source>
        <translation>Produktionseinheiten importieren</translation>
    </message>
    <message>
        <source>Import Serialized Units</source>
        <translation>Serialisierte Einheiten importieren</translation>
    </message>
    <message>
        <source>Search by serial number...</source>
        <translation>Nach Seriennummer suchen...</translation>
    </message>
    <message>
        <source>No per-item worksheets found</source>
        <translation>Keine Tabellenblätter pro Artikel gefunden</translation>
    </message>
    <message>
        <source>Push serialized units to Google Sheets first, or create per-item worksheets with columns: Serial Number, Status, Mfg Date, Notes</source>
        <translation>Übertragen Sie zuerst serialisierte Einheiten zu Google Sheets oder legen Sie Tabellenblätter pro Artikel mit den Spalten an: Serial Number, Status, Mfg Date, Notes</translation>
    </message>
    <message>
        <source>Match all worksheets to import</source>
        <translation>Alle Tabellenblätter zuordnen, um zu importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Artikel auswählen...</translation>
    </message>
</context>
<context>
    <name>ProductionItemBar</name>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Import from Sheets</source>
        <translation>Aus Sheets importieren</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Artikel auswählen...</translation>
    </message>
    <message>
        <source>Import serialized units from Google Sheets</source>
        <translation>Einheiten mit Seriennummer aus Google Sheets importieren</translation>
    </message>
    <message>
        <source>Connect Google Sheets first</source>
        <translation>Zuerst Google Sheets verbinden</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsModel</name>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>All defaults already exist</source>
        <translation>Alle Standards sind bereits vorhanden</translation>
    </message>
    <message>
        <source>%1 production label(s) created</source>
        <translation>%1 Produktionsetikett(en) erstellt</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Standards laden</translation>
    </message>
    <message>
        <source>Production labels are automatically applied when serial numbers are added. Use placeholders like {{serial_number}} and {{product_name}} for dynamic content.</source>
        <translation>Produktionsetiketten werden automatisch angewendet, wenn Seriennummern hinzugefügt werden. Verwenden Sie Platzhalter wie {{serial_number}} und {{product_name}} für veränderliche Inhalte.</translation>
    </message>
    <message>
        <source>No production labels configured.</source>
        <translation>Keine Produktionsetiketten eingerichtet.</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; to create the standard set.</source>
        <translation>Klicken Sie auf „%1“, um den Standardsatz zu erstellen.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Etikettendesign löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProductionLabelRow</name>
    <message>
        <source>Dual</source>
        <translation>Doppelt</translation>
    </message>
</context>
<context>
    <name>ProductionOrderCard</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Auftrag bearbeiten</translation>
    </message>
    <message>
        <source>Delete Order</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Lagerauftrag</translation>
    </message>
    <message>
        <source>No Customer</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Fällig: offen</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Fällig: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormModel</name>
    <message>
        <source>The next order number could not be read: %1</source>
        <translation>Die nächste Auftragsnummer konnte nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormView</name>
    <message>
        <source>New Production Order</source>
        <translation>Neuer Fertigungsauftrag</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Auftrag bearbeiten</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Auftragsdetails</translation>
    </message>
    <message>
        <source>Order #</source>
        <translation>Auftrag Nr.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Order Type</source>
        <translation>Auftragsart</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Kunden suchen...</translation>
    </message>
    <message>
        <source>Or enter name manually</source>
        <translation>Oder Namen manuell eingeben</translation>
    </message>
    <message>
        <source>New Customer</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Date Ordered: Now</source>
        <translation>Bestelldatum: jetzt</translation>
    </message>
    <message>
        <source>Date Ordered</source>
        <translation>Bestelldatum</translation>
    </message>
    <message>
        <source>Due Date: TBD</source>
        <translation>Fälligkeitsdatum: offen</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ProductionOrderLinesEditor</name>
    <message>
        <source>Add Item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>No manufactured items found. Mark items as &quot;Manufactured In-House&quot; in Inventory.</source>
        <translation>Keine gefertigten Artikel gefunden. Markieren Sie Artikel im Inventar als „Eigenfertigung“.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order &quot;%1&quot;?</source>
        <translation>Möchten Sie den Auftrag „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListView</name>
    <message>
        <source>No Order History</source>
        <translation>Kein Auftragsverlauf</translation>
    </message>
    <message>
        <source>Completed and canceled orders will appear here.</source>
        <translation>Abgeschlossene und stornierte Aufträge erscheinen hier.</translation>
    </message>
    <message>
        <source>No Production Orders</source>
        <translation>Keine Fertigungsaufträge</translation>
    </message>
    <message>
        <source>Create a production order to track manufactured items.</source>
        <translation>Erstellen Sie einen Fertigungsauftrag, um gefertigte Artikel zu verfolgen.</translation>
    </message>
    <message>
        <source>Search orders...</source>
        <translation>Aufträge suchen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>Neuer Auftrag</translation>
    </message>
    <message>
        <source>Delete Production Order</source>
        <translation>Fertigungsauftrag löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProductionScreenModel</name>
    <message>
        <source>Invalid CSV file</source>
        <translation>Ungültige CSV-Datei</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Preparing the import preview…</source>
        <translation>Importvorschau wird vorbereitet…</translation>
    </message>
</context>
<context>
    <name>ProductionSortField</name>
    <message>
        <source>Mfg Date</source>
        <translation>Herst.-Datum</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Orders</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Seriennummern</translation>
    </message>
</context>
<context>
    <name>ProductionUnitsPane</name>
    <message>
        <source>No Units</source>
        <translation>Keine Einheiten</translation>
    </message>
    <message>
        <source>Use Quick Add to create serialized units.</source>
        <translation>Mit Schnell hinzufügen Einheiten mit Seriennummer anlegen.</translation>
    </message>
    <message>
        <source>Expand Quick Add</source>
        <translation>Schnell hinzufügen öffnen</translation>
    </message>
    <message>
        <source>No units match your filters.</source>
        <translation>Keine Einheit entspricht den Filtern.</translation>
    </message>
</context>
<context>
    <name>ProductionView</name>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Select a serialized item to view production units</source>
        <translation>Artikel mit Seriennummer auswählen, um seine Produktionseinheiten zu sehen</translation>
    </message>
    <message>
        <source>No Serialized Items</source>
        <translation>Keine Artikel mit Seriennummer</translation>
    </message>
    <message>
        <source>Mark an inventory item as &quot;Serialized&quot; to track individual units here.</source>
        <translation>Markieren Sie einen Lagerartikel als &quot;Mit Seriennummer&quot;, um hier einzelne Einheiten zu verfolgen.</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsModel</name>
    <message>
        <source>Delete tag &quot;%1&quot;?</source>
        <translation>Tag „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsView</name>
    <message>
        <source>New tag name</source>
        <translation>Name des neuen Tags</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No Progress Tags</source>
        <translation>Keine Fortschritts-Tags</translation>
    </message>
    <message>
        <source>Add tags to visually track work order progress.</source>
        <translation>Fügen Sie Tags hinzu, um den Fortschritt von Arbeitsaufträgen sichtbar zu verfolgen.</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Tag-Name</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Tag löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ProviderConnectionCard</name>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Erfordert Aufmerksamkeit</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Erneut verbinden</translation>
    </message>
</context>
<context>
    <name>ProviderLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>No locations loaded</source>
        <translation>Keine Standorte geladen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>ProviderSettingsFrame</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>QuantityPricingSection</name>
    <message>
        <source>Quantity &amp; Pricing</source>
        <translation>Menge &amp; Preise</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>e.g. spool</source>
        <translation>z. B. Spule</translation>
    </message>
    <message>
        <source>Custom Unit</source>
        <translation>Eigene Einheit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Bestellmenge</translation>
    </message>
</context>
<context>
    <name>Quenbridge_AppApp</name>
    <message>
        <source>This store is open read-only: its file or its folder cannot be written, so no change is saved.</source>
        <translation>Die Daten sind schreibgeschützt geöffnet: Ihre Datei oder ihr Ordner kann nicht beschrieben werden, daher wird keine Änderung gespeichert.</translation>
    </message>
</context>
<context>
    <name>QuickAddFoundCard</name>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Item Found</source>
        <translation>Artikel gefunden</translation>
    </message>
    <message>
        <source>Current Qty</source>
        <translation>Aktueller Bestand</translation>
    </message>
    <message>
        <source>Adjust Quantity:</source>
        <translation>Menge anpassen:</translation>
    </message>
</context>
<context>
    <name>QuickAddNewItemCard</name>
    <message>
        <source>Item Name *</source>
        <translation>Artikelname *</translation>
    </message>
    <message>
        <source>SKU *</source>
        <translation>SKU *</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Create Item</source>
        <translation>Artikel anlegen</translation>
    </message>
    <message>
        <source>Quick add a new item with this barcode:</source>
        <translation>Neuen Artikel mit diesem Barcode schnell anlegen:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>QuickAddPanel</name>
    <message>
        <source>Quick Add Serials</source>
        <translation>Seriennummern schnell hinzufügen</translation>
    </message>
    <message>
        <source>Start Serial</source>
        <translation>Erste Seriennummer</translation>
    </message>
    <message>
        <source>End Serial</source>
        <translation>Letzte Seriennummer</translation>
    </message>
    <message>
        <source>Manual Override</source>
        <translation>Manuell festlegen</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Herst.-Datum</translation>
    </message>
    <message>
        <source>Apply Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Default start uses last numeric serial + 1; if none, starts at 1.</source>
        <translation>Der Start ist standardmäßig die letzte numerische Seriennummer + 1; ohne eine beginnt er bei 1.</translation>
    </message>
    <message>
        <source>Add %1 units?</source>
        <translation>%1 Einheiten hinzufügen?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddModel</name>
    <message>
        <source>Add %1 to Stock</source>
        <translation>%1 zum Bestand hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1 from Stock</source>
        <translation>%1 aus dem Bestand entfernen</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot; (now %3)</source>
        <translation>%1 zu &quot;%2&quot; hinzugefügt (jetzt %3)</translation>
    </message>
    <message>
        <source>No item found for &quot;%1&quot;</source>
        <translation>Kein Artikel für &quot;%1&quot; gefunden</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; with qty %2</source>
        <translation>&quot;%1&quot; mit Menge %2 angelegt</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddView</name>
    <message>
        <source>Lookup</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Scan or enter a barcode to find or add inventory</source>
        <translation>Barcode scannen oder eingeben, um Bestand zu finden oder hinzuzufügen</translation>
    </message>
    <message>
        <source>Barcode / SKU...</source>
        <translation>Barcode / SKU...</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Barcode scannen</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrderRow</name>
    <message>
        <source>Email work order</source>
        <translation>Arbeitsauftrag per E-Mail senden</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrdersCard</name>
    <message>
        <source>No work orders yet.</source>
        <translation>Noch keine Arbeitsaufträge.</translation>
    </message>
</context>
<context>
    <name>RecordTransactionModel</name>
    <message>
        <source>Stock of &quot;%1&quot; would be out of range</source>
        <translation>Der Bestand von „%1“ läge außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Transaction recorded</source>
        <translation>Buchung erfasst</translation>
    </message>
</context>
<context>
    <name>RecordTransactionView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Buchung erfassen</translation>
    </message>
    <message>
        <source>Transaction Details</source>
        <translation>Buchungsdetails</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Select item...</source>
        <translation>Artikel wählen …</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Stückkosten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Reference (PO#, Invoice#, etc.)</source>
        <translation>Referenz (Bestell-Nr., Rechnungs-Nr. usw.)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>RenameLabelTemplateSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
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
    <name>SerializedUnitStatus</name>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Consigned</source>
        <translation>In Kommission</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>In Repair</source>
        <translation>In Reparatur</translation>
    </message>
    <message>
        <source>Defective</source>
        <translation>Defekt</translation>
    </message>
</context>
<context>
    <name>ServerChangeSpool</name>
    <message>
        <source>The server&apos;s changes could not be set aside: %1</source>
        <translation>Die Änderungen des Servers konnten nicht zwischengespeichert werden: %1</translation>
    </message>
    <message>
        <source>The server&apos;s changes could not be set aside: no private temporary folder could be made.</source>
        <translation>Die Änderungen des Servers konnten nicht zwischengespeichert werden: Es ließ sich kein privater temporärer Ordner anlegen.</translation>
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
    <message>
        <source>Progress Tags</source>
        <translation>Fortschritts-Tags</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>WO Templates</source>
        <translation>AA-Vorlagen</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Etikettendesigns</translation>
    </message>
    <message>
        <source>Labels &amp; Printing</source>
        <translation>Etiketten &amp; Druck</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Etikettenvorlagen</translation>
    </message>
    <message>
        <source>Production Labels</source>
        <translation>Produktionsetiketten</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Druckserver</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Etikettenbibliothek</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Team &amp; Users</source>
        <translation>Team &amp; Benutzer</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrationen</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Shopify</source>
        <translation>Shopify</translation>
    </message>
    <message>
        <source>Google Sheets</source>
        <translation>Google Sheets</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Cloud-Synchronisierung</translation>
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
    <name>SheetSearchBar</name>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
</context>
<context>
    <name>ShopifyAdminAPI</name>
    <message>
        <source>Shopify refused the access token — reconnect Shopify in Settings → Shopify</source>
        <translation>Shopify hat das Zugriffstoken abgelehnt — verbinden Sie Shopify erneut unter Einstellungen → Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifyReplies</name>
    <message>
        <source>The chosen Shopify location no longer exists</source>
        <translation>Der gewählte Shopify-Standort existiert nicht mehr</translation>
    </message>
    <message>
        <source>The inventory item no longer exists in Shopify</source>
        <translation>Der Inventarartikel existiert in Shopify nicht mehr</translation>
    </message>
</context>
<context>
    <name>ShopifySettingsView</name>
    <message>
        <source>Shopify integration is disabled</source>
        <translation>Die Shopify-Integration ist deaktiviert</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Shopify</source>
        <translation>Aktivieren Sie den Schalter oben, um Shopify einzurichten und zu synchronisieren</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Shopify</source>
        <translation>Wählen Sie, welche Felder bei der Synchronisierung an Shopify gesendet werden</translation>
    </message>
    <message>
        <source>Name / Title</source>
        <translation>Name / Titel</translation>
    </message>
    <message>
        <source>Shopify Import Selection</source>
        <translation>Shopify-Importauswahl</translation>
    </message>
    <message>
        <source>Fetching items from Shopify...</source>
        <translation>Artikel werden von Shopify abgerufen...</translation>
    </message>
    <message>
        <source>No items found on Shopify</source>
        <translation>Keine Artikel auf Shopify gefunden</translation>
    </message>
    <message>
        <source>Could not load items from Shopify</source>
        <translation>Artikel konnten nicht von Shopify geladen werden</translation>
    </message>
    <message>
        <source>%1 items on Shopify</source>
        <translation>%1 Artikel auf Shopify</translation>
    </message>
    <message>
        <source>Shop Domain</source>
        <translation>Shop-Domain</translation>
    </message>
    <message>
        <source>my-store</source>
        <translation>mein-shop</translation>
    </message>
</context>
<context>
    <name>SidebarDestination</name>
    <message>
        <source>Dashboard</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Stücklisten</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Wareneinsatz-Bericht</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Sync-Protokoll</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
    <name>SignatureCaptureView</name>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Unterschrift speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>Draw your signature below</source>
        <translation>Unterschreiben Sie unten</translation>
    </message>
</context>
<context>
    <name>SingleUnitPanel</name>
    <message>
        <source>Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select.</source>
        <translation>Wählen Sie eine Zeile zum Bearbeiten. Strg+Klick oder Umschalt+Klick für Mehrfachauswahl.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Erneut drucken</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
    <name>SquareSettingsView</name>
    <message>
        <source>Square integration is disabled</source>
        <translation>Die Square-Integration ist deaktiviert</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Square</source>
        <translation>Aktivieren Sie den Schalter oben, um Square einzurichten und zu synchronisieren</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Square</source>
        <translation>Wählen Sie, welche Felder bei der Synchronisierung an Square gesendet werden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Square Import Selection</source>
        <translation>Square-Importauswahl</translation>
    </message>
    <message>
        <source>Fetching items from Square...</source>
        <translation>Artikel werden von Square abgerufen...</translation>
    </message>
    <message>
        <source>No items found on Square</source>
        <translation>Keine Artikel auf Square gefunden</translation>
    </message>
    <message>
        <source>Could not load items from Square</source>
        <translation>Artikel konnten nicht von Square geladen werden</translation>
    </message>
    <message>
        <source>%1 items on Square</source>
        <translation>%1 Artikel auf Square</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerModel</name>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Bernstein</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerView</name>
    <message>
        <source>Add Status</source>
        <translation>Status hinzufügen</translation>
    </message>
    <message>
        <source>Status Tags</source>
        <translation>Status-Tags</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>Statusname</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>No status tags defined.</source>
        <translation>Keine Status-Tags definiert.</translation>
    </message>
    <message>
        <source>Delete Status Tag</source>
        <translation>Status-Tag löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>StorageSection</name>
    <message>
        <source>Storage</source>
        <translation>Lagerung</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
</context>
<context>
    <name>SupabaseAuthService</name>
    <message>
        <source>Sign-in is not configured in this build.</source>
        <translation>Die Anmeldung ist in diesem Build nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>SyncActionsSection</name>
    <message>
        <source>Manual Sync</source>
        <translation>Manuelle Synchronisierung</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisierung läuft</translation>
    </message>
    <message>
        <source>Loading preview...</source>
        <translation>Vorschau wird geladen...</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 Änderung(en) durch neuere Änderungen von einem anderen Gerät überschrieben</translation>
    </message>
    <message>
        <source>1 sync conflict waits for your decision</source>
        <translation>1 Synchronisierungskonflikt wartet auf Ihre Entscheidung</translation>
    </message>
    <message>
        <source>%1 sync conflicts wait for your decision</source>
        <translation>%1 Synchronisierungskonflikte warten auf Ihre Entscheidung</translation>
    </message>
</context>
<context>
    <name>SyncFieldsSection</name>
    <message>
        <source>Sync Fields</source>
        <translation>Synchronisierte Felder</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
</context>
<context>
    <name>SyncLogModel</name>
    <message>
        <source>Sign in to see the sync log</source>
        <translation>Melden Sie sich an, um das Synchronisierungsprotokoll zu sehen</translation>
    </message>
</context>
<context>
    <name>SyncLogRow</name>
    <message>
        <source>Entity Breakdown</source>
        <translation>Aufschlüsselung nach Datensatztyp</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 gesendet</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 abgerufen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
</context>
<context>
    <name>SyncLogRowDelegate</name>
    <message>
        <source>Load More (%1 remaining)</source>
        <translation>Mehr laden (%1 verbleibend)</translation>
    </message>
</context>
<context>
    <name>SyncLogView</name>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Loading sync history...</source>
        <translation>Synchronisierungsverlauf wird geladen...</translation>
    </message>
    <message>
        <source>No sync history yet</source>
        <translation>Noch kein Synchronisierungsverlauf</translation>
    </message>
    <message>
        <source>Sync events will appear here as they occur</source>
        <translation>Synchronisierungen erscheinen hier, sobald sie stattfinden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Starting sync...</source>
        <translation>Synchronisierung startet...</translation>
    </message>
    <message>
        <source>%1 sync...</source>
        <translation>%1-Synchronisierung...</translation>
    </message>
    <message>
        <source>Offline — queued for later</source>
        <translation>Offline — für später vorgemerkt</translation>
    </message>
    <message>
        <source>Cloud sync...</source>
        <translation>Cloud-Synchronisierung...</translation>
    </message>
    <message>
        <source>Loading %1 preview...</source>
        <translation>%1-Vorschau wird geladen...</translation>
    </message>
    <message>
        <source>Loading preview from all providers...</source>
        <translation>Vorschau aller Anbieter wird geladen...</translation>
    </message>
    <message>
        <source>Loading cloud preview...</source>
        <translation>Cloud-Vorschau wird geladen...</translation>
    </message>
</context>
<context>
    <name>SyncRecordName</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Unterkategorie</translation>
    </message>
    <message>
        <source>Item type</source>
        <translation>Artikelart</translation>
    </message>
    <message>
        <source>Progress tag</source>
        <translation>Fortschritts-Tag</translation>
    </message>
    <message>
        <source>Production field</source>
        <translation>Produktionsfeld</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Work order template</source>
        <translation>Arbeitsauftragsvorlage</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Arbeitsauftrag</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Stückliste</translation>
    </message>
    <message>
        <source>Bill of materials line</source>
        <translation>Stücklistenposition</translation>
    </message>
    <message>
        <source>Serialized unit</source>
        <translation>Serialisierte Einheit</translation>
    </message>
    <message>
        <source>Label design</source>
        <translation>Etikettendesign</translation>
    </message>
    <message>
        <source>Label picture</source>
        <translation>Etikettenbild</translation>
    </message>
    <message>
        <source>Printer assignment</source>
        <translation>Druckerzuweisung</translation>
    </message>
    <message>
        <source>Production order</source>
        <translation>Produktionsauftrag</translation>
    </message>
    <message>
        <source>Production field value</source>
        <translation>Produktionsfeldwert</translation>
    </message>
    <message>
        <source>Stock transaction</source>
        <translation>Lagerbewegung</translation>
    </message>
    <message>
        <source>Production order line</source>
        <translation>Produktionsauftragsposition</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 „%2“</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 sync failed: %2</source>
        <translation>%1-Synchronisierung fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 gesendet</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 abgerufen</translation>
    </message>
    <message>
        <source>%1 sync complete</source>
        <translation>%1-Synchronisierung abgeschlossen</translation>
    </message>
    <message>
        <source>(1 warning)</source>
        <translation>(1 Warnung)</translation>
    </message>
    <message>
        <source>(%1 warnings)</source>
        <translation>(%1 Warnungen)</translation>
    </message>
    <message>
        <source>%1 sync completed with 1 refused change</source>
        <translation>%1-Synchronisierung mit 1 abgelehnten Änderung abgeschlossen</translation>
    </message>
    <message>
        <source>%1 sync completed with %2 refused changes</source>
        <translation>%1-Synchronisierung mit %2 abgelehnten Änderungen abgeschlossen</translation>
    </message>
    <message>
        <source>%1 sync paused: %2 of %3 changes sent</source>
        <translation>%1-Synchronisierung pausiert: %2 von %3 Änderungen gesendet</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
</context>
<context>
    <name>SyncResultRow</name>
    <message>
        <source>…and 1 more</source>
        <translation>…und 1 weitere</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Push All</source>
        <translation>Alle senden</translation>
    </message>
    <message>
        <source>Pull All</source>
        <translation>Alle abrufen</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Lösen</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>%1 push...</source>
        <translation>%1: Senden...</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisierung...</translation>
    </message>
    <message>
        <source>Sign in to sync</source>
        <translation>Zum Synchronisieren anmelden</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No provider is connected: connect Shopify, Square or Google Sheets in Settings.</source>
        <translation>Kein Anbieter verbunden: Verbinden Sie Shopify, Square oder Google Sheets in den Einstellungen.</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <translation>1 Konflikt</translation>
    </message>
    <message>
        <source>%1 conflicts</source>
        <translation>%1 Konflikte</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>1 refused</source>
        <translation>1 abgelehnt</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 abgelehnt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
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
        <source>Item created</source>
        <translation>Artikel erstellt</translation>
    </message>
    <message>
        <source>Item saved</source>
        <translation>Artikel gespeichert</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gesichert</translation>
    </message>
    <message>
        <source>Labels queued for reprint</source>
        <translation>Etiketten zum erneuten Drucken eingereiht</translation>
    </message>
    <message>
        <source>Unit added</source>
        <translation>Einheit hinzugefügt</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Einheiten hinzugefügt</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>Opened in mail app</source>
        <translation>In der Mail-App geöffnet</translation>
    </message>
    <message>
        <source>Signature saved</source>
        <translation>Unterschrift gespeichert</translation>
    </message>
    <message>
        <source>Work order saved</source>
        <translation>Arbeitsauftrag gespeichert</translation>
    </message>
    <message>
        <source>Work order created</source>
        <translation>Arbeitsauftrag erstellt</translation>
    </message>
    <message>
        <source>Order created</source>
        <translation>Auftrag erstellt</translation>
    </message>
    <message>
        <source>Order updated</source>
        <translation>Auftrag aktualisiert</translation>
    </message>
    <message>
        <source>Order deleted</source>
        <translation>Auftrag gelöscht</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Vorlage gespeichert</translation>
    </message>
    <message>
        <source>Customer saved</source>
        <translation>Kunde gespeichert</translation>
    </message>
    <message>
        <source>Customer created</source>
        <translation>Kunde angelegt</translation>
    </message>
    <message>
        <source>Design saved</source>
        <translation>Design gesichert</translation>
    </message>
    <message>
        <source>Status update emailed</source>
        <translation>Statusaktualisierung per E-Mail gesendet</translation>
    </message>
    <message>
        <source>Email opened in mail app</source>
        <translation>E-Mail in der Mail-App geöffnet</translation>
    </message>
    <message>
        <source>Printer list refreshed</source>
        <translation>Druckerliste aktualisiert</translation>
    </message>
    <message>
        <source>BOM saved</source>
        <translation>Stückliste gesichert</translation>
    </message>
    <message>
        <source>Email settings saved</source>
        <translation>E-Mail-Einstellungen gesichert</translation>
    </message>
    <message>
        <source>Template reset to default</source>
        <translation>Vorlage auf Standard zurückgesetzt</translation>
    </message>
    <message>
        <source>Automatic work-order e-mails could not be sent: no mail program opened. Set up sending under Settings → Email.</source>
        <translation>Automatische Auftrags-E-Mails konnten nicht gesendet werden: Kein E-Mail-Programm ließ sich öffnen. Richten Sie den Versand unter Einstellungen → E-Mail ein.</translation>
    </message>
    <message>
        <source>Square disconnected</source>
        <translation>Square getrennt</translation>
    </message>
    <message>
        <source>Shopify disconnected</source>
        <translation>Shopify getrennt</translation>
    </message>
    <message>
        <source>Google Sheets disconnected</source>
        <translation>Google Sheets getrennt</translation>
    </message>
    <message>
        <source>Import selection updated</source>
        <translation>Importauswahl aktualisiert</translation>
    </message>
    <message>
        <source>Conflicts resolved</source>
        <translation>Konflikte gelöst</translation>
    </message>
    <message>
        <source>Invalid Shopify domain format</source>
        <translation>Ungültiges Format der Shopify-Domain</translation>
    </message>
</context>
<context>
    <name>TokenStoreNotice</name>
    <message>
        <source>No keyring is available: your sign-in and API keys are kept only until Quenbridge quits.</source>
        <translation>Kein Schlüsselbund verfügbar: Ihre Anmeldung und API-Schlüssel bleiben nur erhalten, bis Quenbridge beendet wird.</translation>
    </message>
    <message>
        <source>The keyring holds no key for the sign-in and API keys stored earlier. Unlock the keyring and restart Quenbridge, or start over with a new key.</source>
        <translation>Der Schlüsselbund enthält keinen Schlüssel für die zuvor gespeicherte Anmeldung und API-Schlüssel. Entsperren Sie den Schlüsselbund und starten Sie Quenbridge neu, oder beginnen Sie mit einem neuen Schlüssel von vorn.</translation>
    </message>
    <message>
        <source>Start Over…</source>
        <translation>Neu beginnen…</translation>
    </message>
    <message>
        <source>Start over with a new key?</source>
        <translation>Mit einem neuen Schlüssel neu beginnen?</translation>
    </message>
    <message>
        <source>The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter your API keys again.</source>
        <translation>Die zuvor gespeicherte Anmeldung und API-Schlüssel werden ungeöffnet beiseitegelegt. Sie müssen sich erneut anmelden und Ihre API-Schlüssel erneut eingeben.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Start over failed: the keyring did not store a new key.</source>
        <translation>Neubeginn fehlgeschlagen: Der Schlüsselbund hat keinen neuen Schlüssel gespeichert.</translation>
    </message>
    <message>
        <source>The stored sign-in could not be read and was set aside.</source>
        <translation>Die gespeicherte Anmeldung konnte nicht gelesen werden und wurde beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>UnitActions</name>
    <message>
        <source>%1 unit(s) queued for labels</source>
        <translation>%1 Einheit(en) für Etiketten eingereiht</translation>
    </message>
    <message>
        <source>Delete %1 Unit?</source>
        <translation>%1 Einheit löschen?</translation>
    </message>
    <message>
        <source>Delete %1 Units?</source>
        <translation>%1 Einheiten löschen?</translation>
    </message>
    <message>
        <source>Deleted %1 unit(s)</source>
        <translation>%1 Einheit(en) gelöscht</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>Einheiten pro %1</translation>
    </message>
</context>
<context>
    <name>UnitTableModel</name>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Händler</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Herst.-Datum</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>WOTemplateChecklistEditor</name>
    <message>
        <source>Add Checklist Item</source>
        <translation>Checklistenpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Checklist item</source>
        <translation>Checklistenpunkt</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>Include a notes text field</source>
        <translation>Ein Notizfeld einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>WOTemplateFieldsEditor</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Eigenes Feld hinzufügen</translation>
    </message>
    <message>
        <source>Field label</source>
        <translation>Feldbezeichnung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Options (comma-separated)</source>
        <translation>Optionen (durch Kommas getrennt)</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormModel</name>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormView</name>
    <message>
        <source>Checklist Items</source>
        <translation>Checklistenpunkte</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Benutzerdefinierte Felder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Vorlagendetails</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Default Title</source>
        <translation>Standardtitel</translation>
    </message>
    <message>
        <source>Default Description</source>
        <translation>Standardbeschreibung</translation>
    </message>
    <message>
        <source>Default Notes</source>
        <translation>Standardnotizen</translation>
    </message>
    <message>
        <source>Header / Terms</source>
        <translation>Kopfzeile / Bedingungen</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsModel</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 Checkliste</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Vorlage &quot;%1&quot; löschen?</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsView</name>
    <message>
        <source>Add Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>No Templates</source>
        <translation>Keine Vorlagen</translation>
    </message>
    <message>
        <source>Create work order templates to speed up common tasks.</source>
        <translation>Erstellen Sie Arbeitsauftragsvorlagen, um häufige Aufgaben zu beschleunigen.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WorkOrderCardView</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 erledigt</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-Mail gesendet</translation>
    </message>
    <message>
        <source>Has terms</source>
        <translation>Mit Bedingungen</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Unterschrieben</translation>
    </message>
</context>
<context>
    <name>WorkOrderChecklistSection</name>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notizen...</translation>
    </message>
</context>
<context>
    <name>WorkOrderColumnView</name>
    <message>
        <source>No orders</source>
        <translation>Keine Aufträge</translation>
    </message>
</context>
<context>
    <name>WorkOrderCsv</name>
    <message>
        <source>Importing work orders…</source>
        <translation>Arbeitsaufträge werden importiert…</translation>
    </message>
    <message>
        <source>The template no longer exists.</source>
        <translation>Die Vorlage existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomFieldsSection</name>
    <message>
        <source>Custom Fields</source>
        <translation>Benutzerdefinierte Felder</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomerSection</name>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Kunden suchen...</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>Kunden-E-Mail</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Kundentelefon</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Kundenfirma</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Kundenadresse</translation>
    </message>
    <message>
        <source>Create customer record on save</source>
        <translation>Beim Speichern Kundendatensatz anlegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailModel</name>
    <message>
        <source>Email sent %1</source>
        <translation>E-Mail gesendet %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Sending email</source>
        <translation>E-Mail wird gesendet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Unterschreiben</translation>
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
        <source>Terms &amp; Conditions</source>
        <translation>Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Angefragt</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Benutzerdefinierte Felder</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
    <message>
        <source>No signature captured</source>
        <translation>Keine Unterschrift erfasst</translation>
    </message>
    <message>
        <source>Sign Now</source>
        <translation>Jetzt unterschreiben</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Arbeitsauftrag löschen</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormModel</name>
    <message>
        <source>Edit Work Order</source>
        <translation>Arbeitsauftrag bearbeiten</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Arbeitsauftrag erstellen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Anfragedatum</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Angefragt</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Zusätzlich</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Kopfzeile / Geschäftsbedingungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>WorkOrderListModel</name>
    <message>
        <source>No Work Orders</source>
        <translation>Keine Arbeitsaufträge</translation>
    </message>
    <message>
        <source>No %1 Orders</source>
        <translation>Keine Aufträge: %1</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Change status of %1 work orders to &quot;%2&quot;?</source>
        <translation>Status von %1 Arbeitsaufträgen auf „%2“ ändern?</translation>
    </message>
    <message>
        <source>Delete %1 Work Orders</source>
        <translation>%1 Arbeitsaufträge löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 work orders? This action cannot be undone.</source>
        <translation>Möchten Sie %1 Arbeitsaufträge wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Successfully imported 1 work order.</source>
        <translation>1 Arbeitsauftrag importiert.</translation>
    </message>
    <message>
        <source>Successfully imported %1 work orders.</source>
        <translation>%1 Arbeitsaufträge importiert.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Import fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>WorkOrderListView</name>
    <message>
        <source>Work Orders</source>
        <translation>Arbeitsaufträge</translation>
    </message>
    <message>
        <source>Search by title, customer, description, or tag...</source>
        <translation>Nach Titel, Kunde, Beschreibung oder Tag suchen...</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Arbeitsauftrag erstellen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Manage Templates</source>
        <translation>Vorlagen verwalten</translation>
    </message>
    <message>
        <source>Export Sample CSV</source>
        <translation>Beispiel-CSV exportieren</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>Blank Work Order</source>
        <translation>Leerer Arbeitsauftrag</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Alle Vorlagen</translation>
    </message>
    <message>
        <source>Create a work order to track repairs and projects.</source>
        <translation>Erstellen Sie einen Arbeitsauftrag, um Reparaturen und Projekte zu verfolgen.</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Arbeitsauftrag löschen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Arbeitsauftragsvorlagen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>WorkOrderMenus</name>
    <message>
        <source>Change Status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>WorkOrderPrintSheet</name>
    <message>
        <source>Print Options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Full Work Order</source>
        <translation>Vollständiger Arbeitsauftrag</translation>
    </message>
    <message>
        <source>Print a full 8.5&quot; x 11&quot; work order with your business branding, customer info, checklist, and signature line.</source>
        <translation>Drucken Sie einen vollständigen Arbeitsauftrag im Format 8.5&quot; x 11&quot; mit Ihrem Firmenauftritt, Kundendaten, Checkliste und Unterschriftszeile.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>Work Order Tag</source>
        <translation>Arbeitsauftrags-Etikett</translation>
    </message>
    <message>
        <source>Print a small label tag for the work order.</source>
        <translation>Drucken Sie ein kleines Etikett für den Arbeitsauftrag.</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Print Tag</source>
        <translation>Etikett drucken</translation>
    </message>
    <message>
        <source>Select size...</source>
        <translation>Größe wählen...</translation>
    </message>
</context>
<context>
    <name>WorkOrderStatus</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Storniert</translation>
    </message>
</context>
<context>
    <name>WorkOrderTableModel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
</context>
<context>
    <name>WorkOrderTagPreview</name>
    <message>
        <source>Due: </source>
        <translation>Fällig: </translation>
    </message>
</context>
<context>
    <name>WorkOrderTagsSection</name>
    <message>
        <source>Progress Tags</source>
        <translation>Fortschritts-Tags</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
