<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>APISyncService</name>
    <message>
        <source>the server answered “%1”</source>
        <translation>il server ha risposto «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be set aside: %1</source>
        <translation>Impossibile mettere da parte la risposta del server: %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Informazioni su Quenbridge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Realizzato da Marrowind Gear</translation>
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>Checking the sign-in</source>
        <translation>Verifica dell&apos;accesso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articoli</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
</context>
<context>
    <name>AddLabelTemplateSheet</name>
    <message>
        <source>Select a size...</source>
        <translation>Seleziona un formato...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Label Size Preset</source>
        <translation>Formato etichetta predefinito</translation>
    </message>
    <message>
        <source>Dymo Labels</source>
        <translation>Etichette Dymo</translation>
    </message>
    <message>
        <source>Other Labels</source>
        <translation>Altre etichette</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Formato personalizzato</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Dettagli del modello</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Width (inches)</source>
        <translation>Larghezza (pollici)</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Altezza (pollici)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Add Label Template</source>
        <translation>Aggiungi modello di etichetta</translation>
    </message>
</context>
<context>
    <name>AddPrintServerSheet</name>
    <message>
        <source>Add Print Server</source>
        <translation>Aggiungi server di stampa</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Workshop Pi</source>
        <translation>Pi del laboratorio</translation>
    </message>
    <message>
        <source>Host / IP Address</source>
        <translation>Host / indirizzo IP</translation>
    </message>
    <message>
        <source>192.168.1.50 or labelpi.local</source>
        <translation>192.168.1.50 o labelpi.local</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Connection successful!</source>
        <translation>Connessione riuscita!</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
</context>
<context>
    <name>AddTeamUserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
</context>
<context>
    <name>AdminSettingsModel</name>
    <message>
        <source>Role updated to %1</source>
        <translation>Ruolo cambiato in %1</translation>
    </message>
    <message>
        <source>User activated</source>
        <translation>Utente attivato</translation>
    </message>
    <message>
        <source>User deactivated</source>
        <translation>Utente disattivato</translation>
    </message>
    <message>
        <source>Deactivate &quot;%1&quot;? They will be unable to log in.</source>
        <translation>Disattivare &quot;%1&quot;? Non potrà più accedere.</translation>
    </message>
    <message>
        <source>Sign in under Account to manage your team.</source>
        <translation>Accedi in Account per gestire il tuo team.</translation>
    </message>
</context>
<context>
    <name>AdminSettingsView</name>
    <message>
        <source>Team &amp; Users</source>
        <translation>Team e utenti</translation>
    </message>
    <message>
        <source>Manage users and roles for your organization</source>
        <translation>Gestisci utenti e ruoli della tua organizzazione</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Loading users...</source>
        <translation>Caricamento utenti...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Nessun utente trovato</translation>
    </message>
    <message>
        <source>Deactivate User</source>
        <translation>Disattiva utente</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>AdminUserRow</name>
    <message>
        <source>User Actions</source>
        <translation>Azioni utente</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
</context>
<context>
    <name>AppearancePreference</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Informazioni su Quenbridge</translation>
    </message>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Esci da Quenbridge</translation>
    </message>
</context>
<context>
    <name>AutoSyncSection</name>
    <message>
        <source>Auto-Sync</source>
        <translation>Sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Enable Auto-Sync</source>
        <translation>Attiva sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Every 15 min</source>
        <translation>Ogni 15 min</translation>
    </message>
    <message>
        <source>Every 30 min</source>
        <translation>Ogni 30 min</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Ogni 2 ore</translation>
    </message>
</context>
<context>
    <name>BOMCardView</name>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>COMPONENTS</source>
        <translation>COMPONENTI</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Costo stimato</translation>
    </message>
</context>
<context>
    <name>BOMComponentsEditor</name>
    <message>
        <source>Add Component</source>
        <translation>Aggiungi componente</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Enter a quantity above 0.</source>
        <translation>Inserisci una quantità maggiore di 0.</translation>
    </message>
</context>
<context>
    <name>BOMFormModel</name>
    <message>
        <source>Edit BOM</source>
        <translation>Modifica distinta base</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Crea distinta base</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>BOMFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>BOM Details</source>
        <translation>Dettagli distinta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Output Item</source>
        <translation>Articolo prodotto</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Quantità prodotta</translation>
    </message>
    <message>
        <source>Cost Summary</source>
        <translation>Riepilogo costi</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Costo stimato</translation>
    </message>
</context>
<context>
    <name>BOMListModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This will also remove all component entries.</source>
        <translation>Eliminare «%1»? Verranno rimosse anche tutte le voci dei componenti.</translation>
    </message>
</context>
<context>
    <name>BOMListView</name>
    <message>
        <source>No Bills of Materials</source>
        <translation>Nessuna distinta base</translation>
    </message>
    <message>
        <source>Create a BOM to define assemblies and track component costs.</source>
        <translation>Crea una distinta base per definire gli assiemi e seguire il costo dei componenti.</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Crea distinta base</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Distinte base</translation>
    </message>
    <message>
        <source>Search BOMs...</source>
        <translation>Cerca distinte base...</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Cards view</source>
        <translation>Vista a schede</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Jump to BOM</source>
        <translation>Vai alla distinta</translation>
    </message>
    <message>
        <source>No BOMs match &quot;%1&quot;</source>
        <translation>Nessuna distinta corrisponde a «%1»</translation>
    </message>
    <message>
        <source>Delete BOM</source>
        <translation>Elimina distinta base</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>BOMTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Est. Cost</source>
        <translation>Costo stim.</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>Invalid backup file: %1</source>
        <translation>File di backup non valido: %1</translation>
    </message>
</context>
<context>
    <name>BackupFileList</name>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
</context>
<context>
    <name>BackupFrequency</name>
    <message>
        <source>Manual Only</source>
        <translation>Solo manuale</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
</context>
<context>
    <name>BackupJson</name>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>Impossibile scrivere il backup: %1</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>non è testo</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>non è un numero intero</translation>
    </message>
    <message>
        <source>a whole number out of range</source>
        <translation>un numero intero fuori intervallo</translation>
    </message>
    <message>
        <source>a number of more than 38 digits</source>
        <translation>un numero di più di 38 cifre</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>né true né false</translation>
    </message>
    <message>
        <source>not a time like 2025-03-01T09:30:00Z</source>
        <translation>non è un orario come 2025-03-01T09:30:00Z</translation>
    </message>
    <message>
        <source>a time outside the years 0001 to 9999</source>
        <translation>un orario fuori dagli anni da 0001 a 9999</translation>
    </message>
    <message>
        <source>not Base64</source>
        <translation>non è Base64</translation>
    </message>
    <message>
        <source>not a UUID</source>
        <translation>non è un UUID</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>non è un oggetto</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>non è un elenco</translation>
    </message>
    <message>
        <source>null where a value is required</source>
        <translation>null dove è richiesto un valore</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>JSON non valido</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>il file non è testo UTF-8</translation>
    </message>
    <message>
        <source>values nested too deeply</source>
        <translation>valori annidati troppo in profondità</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>un numero fuori intervallo</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>il file termina prima del previsto</translation>
    </message>
    <message>
        <source>text follows the end of the JSON document</source>
        <translation>c’è testo dopo la fine del documento JSON</translation>
    </message>
    <message>
        <source>not a valid time</source>
        <translation>non è un orario valido</translation>
    </message>
    <message>
        <source>the year %1 lies outside 0001 to 9999</source>
        <translation>l’anno %1 è fuori da 0001 a 9999</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 in %2: %3</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>non è un file di backup</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>SKU %1</source>
        <translation>SKU %1</translation>
    </message>
    <message>
        <source>“%1” (SKU %2)</source>
        <translation>«%1» (SKU %2)</translation>
    </message>
</context>
<context>
    <name>BackupRestoreActions</name>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting is deleted from this computer. E-mail templates, the backup settings and the backup files stay.

Cloud sync is not told of the deletions: records it already holds stay there.</source>
        <translation>Tutti gli articoli, i movimenti di magazzino, i clienti, gli ordini di lavoro, i dati di produzione, le etichette e le impostazioni vengono eliminati da questo computer. I modelli e-mail, le impostazioni di backup e i file di backup restano.

La sincronizzazione cloud non viene informata delle eliminazioni: i record che già possiede restano lì.</translation>
    </message>
    <message>
        <source>Restore failed: %1</source>
        <translation>Ripristino non riuscito: %1</translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Backup ripristinato</translation>
    </message>
    <message>
        <source>Delete failed: %1</source>
        <translation>Eliminazione non riuscita: %1</translation>
    </message>
    <message>
        <source>All data deleted</source>
        <translation>Tutti i dati eliminati</translation>
    </message>
    <message>
        <source>Cloud sync is not told that the current records were removed: records it already holds stay there.</source>
        <translation>La sincronizzazione cloud non viene informata della rimozione dei record attuali: quelli che già possiede restano lì.</translation>
    </message>
    <message>
        <source>Every category, item type, item and stock movement on this computer is replaced by the backup&apos;s. Serialized units, bills of materials, production order lines and queued labels are linked to the matching restored items; restored stock movements have no work order.</source>
        <translation>Tutte le categorie, i tipi di articolo, gli articoli e i movimenti di magazzino di questo computer vengono sostituiti da quelli del backup. Unità serializzate, distinte base, righe degli ordini di produzione ed etichette in coda di stampa vengono collegate agli articoli ripristinati corrispondenti; i movimenti di magazzino ripristinati non hanno ordine di lavoro.</translation>
    </message>
    <message>
        <source>Every work order, work-order template and progress tag on this computer is replaced by the backup&apos;s. Customers stay as they are: a restored work order keeps its customer where one with the same name and e-mail is stored here.</source>
        <translation>Tutti gli ordini di lavoro, i modelli di ordine di lavoro e i tag di avanzamento di questo computer vengono sostituiti da quelli del backup. I clienti restano invariati: un ordine di lavoro ripristinato mantiene il suo cliente quando qui ne è salvato uno con lo stesso nome e la stessa e-mail.</translation>
    </message>
    <message>
        <source>Every customer on this computer is replaced by the backup&apos;s. Work orders, serialized units and production orders are linked to the matching restored customers.</source>
        <translation>Tutti i clienti di questo computer vengono sostituiti da quelli del backup. Ordini di lavoro, unità serializzate e ordini di produzione vengono collegati ai clienti ripristinati corrispondenti.</translation>
    </message>
    <message>
        <source>Every bill of materials on this computer is replaced by the backup&apos;s. Items stay as they are: output items and components are found by their SKU.</source>
        <translation>Tutte le distinte base di questo computer vengono sostituite da quelle del backup. Gli articoli restano invariati: articoli prodotti e componenti vengono trovati tramite il loro SKU.</translation>
    </message>
    <message>
        <source>Every production field, serialized unit and field value on this computer is replaced by the backup&apos;s, and the production orders too when the backup holds them. Items and customers stay as they are: units and orders find their item by SKU and their customer by name.</source>
        <translation>Tutti i campi di produzione, le unità serializzate e i valori dei campi di questo computer vengono sostituiti da quelli del backup, e anche gli ordini di produzione quando il backup li contiene. Articoli e clienti restano invariati: unità e ordini trovano il loro articolo tramite lo SKU e il loro cliente tramite il nome.</translation>
    </message>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting on this computer is replaced by the backup&apos;s. E-mail templates and the backup settings stay as they are.</source>
        <translation>Tutti gli articoli, i movimenti di magazzino, i clienti, gli ordini di lavoro, i dati di produzione, le etichette e le impostazioni di questo computer vengono sostituiti da quelli del backup. I modelli e-mail e le impostazioni di backup restano invariati.</translation>
    </message>
</context>
<context>
    <name>BackupRestorePanel</name>
    <message>
        <source>Restore from File</source>
        <translation>Ripristina da file</translation>
    </message>
    <message>
        <source>Restore the file as:</source>
        <translation>Ripristina il file come:</translation>
    </message>
    <message>
        <source>Restoring backup…</source>
        <translation>Ripristino del backup…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore from File…</source>
        <translation>Ripristina da file…</translation>
    </message>
    <message>
        <source>Quenbridge backups (*.quenbridge)</source>
        <translation>Backup di Quenbridge (*.quenbridge)</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Ripristinare questo backup?</translation>
    </message>
    <message>
        <source>Put a backup back in place of what this computer holds now. Use &quot;Restore…&quot; beside a backup above, or choose a backup file anywhere and say what kind of backup it is.</source>
        <translation>Rimette un backup al posto di ciò che questo computer contiene ora. Usa «Ripristina…» accanto a un backup qui sopra, oppure scegli un file di backup ovunque e indica di che tipo di backup si tratta.</translation>
    </message>
</context>
<context>
    <name>BackupScope</name>
    <message>
        <source>Full System</source>
        <translation>Sistema completo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Distinta base</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
</context>
<context>
    <name>BackupScopeCard</name>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Esegui backup ora</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Backup file is empty</source>
        <translation>Il file di backup è vuoto</translation>
    </message>
    <message>
        <source>Backup contains no data</source>
        <translation>Il backup non contiene dati</translation>
    </message>
    <message>
        <source>Cannot create the folder “%1”: %2</source>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BackupSettingsModel</name>
    <message>
        <source>Backup saved</source>
        <translation>Backup salvato</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Backing up %1…</source>
        <translation>Backup di %1 in corso…</translation>
    </message>
    <message>
        <source>Never backed up</source>
        <translation>Mai eseguito il backup</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Ultimo backup: %1</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Data sconosciuta</translation>
    </message>
</context>
<context>
    <name>BackupSettingsView</name>
    <message>
        <source>Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its newest files in a subfolder of its own.</source>
        <translation>Esegui il backup dei tuoi dati in una cartella a tua scelta, subito o secondo una pianificazione. Ogni tipo di backup conserva i file più recenti in una propria sottocartella.</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Cartella di backup</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Scegli cartella…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Backup precedenti</translation>
    </message>
    <message>
        <source>Full backups written before each kind had a subfolder of its own.</source>
        <translation>Backup completi scritti prima che ogni tipo avesse una propria sottocartella.</translation>
    </message>
    <message>
        <source>Choose Backup Folder</source>
        <translation>Scegli la cartella di backup</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Nessuna cartella scelta</translation>
    </message>
</context>
<context>
    <name>BackupTextPipe</name>
    <message>
        <source>%1 could not be written</source>
        <translation>non è stato possibile scrivere %1</translation>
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
        <translation>Vai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scansiona codice a barre</translation>
    </message>
    <message>
        <source>Scan or Enter Barcode</source>
        <translation>Scansiona o inserisci il codice a barre</translation>
    </message>
    <message>
        <source>Use a USB barcode scanner or type manually</source>
        <translation>Usa un lettore di codici a barre USB o digita manualmente</translation>
    </message>
    <message>
        <source>Barcode value...</source>
        <translation>Valore del codice a barre...</translation>
    </message>
</context>
<context>
    <name>BasicInfoSection</name>
    <message>
        <source>Basic Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>SKU is required. Enter one manually or click Generate.</source>
        <translation>Lo SKU è obbligatorio. Inseriscine uno manualmente o fai clic su Genera.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Changing the Internal SKU may break sync links. Use with caution.</source>
        <translation>Modificare lo SKU interno può interrompere i collegamenti di sincronizzazione. Usare con cautela.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scansiona codice a barre</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nome dell&apos;articolo</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Auto-generated on save</source>
        <translation>Generato al salvataggio</translation>
    </message>
    <message>
        <source>Unlock to edit Internal SKU</source>
        <translation>Sblocca per modificare lo SKU interno</translation>
    </message>
    <message>
        <source>Lock Internal SKU</source>
        <translation>Blocca lo SKU interno</translation>
    </message>
</context>
<context>
    <name>BuiltInMergeOffer</name>
    <message>
        <source>Duplicate Built-in Records</source>
        <translation>Record predefiniti duplicati</translation>
    </message>
    <message>
        <source>Syncs of an earlier version left copies of built-in records in this store that nobody has changed.

Extra label sizes: %1
Extra progress tags: %2
Extra production labels: %3

Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. Copies someone changed stay as they are.</source>
        <translation>Le sincronizzazioni di una versione precedente hanno lasciato in questo archivio copie di record predefiniti che nessuno ha modificato.

Formati etichetta in eccesso: %1
Tag di avanzamento in eccesso: %2
Etichette di produzione in eccesso: %3

Unire ciascuno in uno solo? Ciò che usa una copia passa a quella conservata, su ogni computer non appena si sincronizza. Le copie che qualcuno ha modificato restano come sono.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Conservale</translation>
    </message>
    <message>
        <source>Duplicate built-in records merged</source>
        <translation>Record predefiniti duplicati uniti</translation>
    </message>
</context>
<context>
    <name>BulkAddInlinePrompt</name>
    <message>
        <source>New Component Field</source>
        <translation>Nuovo campo componente</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Inserisci un nome per il nuovo campo componente.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nome del campo</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nuova categoria</translation>
    </message>
    <message>
        <source>Enter a name for the new category.</source>
        <translation>Inserisci un nome per la nuova categoria.</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nome della categoria</translation>
    </message>
    <message>
        <source>New Subcategory</source>
        <translation>Nuova sottocategoria</translation>
    </message>
    <message>
        <source>Enter a name for the new subcategory.</source>
        <translation>Inserisci un nome per la nuova sottocategoria.</translation>
    </message>
    <message>
        <source>Subcategory name</source>
        <translation>Nome della sottocategoria</translation>
    </message>
    <message>
        <source>New Type</source>
        <translation>Nuovo tipo</translation>
    </message>
    <message>
        <source>Enter a name for the new type.</source>
        <translation>Inserisci un nome per il nuovo tipo.</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Nome del tipo</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsModel</name>
    <message>
        <source>Created %1 internal component</source>
        <translation>Creato %1 componente interno</translation>
    </message>
    <message>
        <source>Created %1 internal components</source>
        <translation>Creati %1 componenti interni</translation>
    </message>
    <message>
        <source>Created %1 product</source>
        <translation>Creato %1 prodotto</translation>
    </message>
    <message>
        <source>Created %1 products</source>
        <translation>Creati %1 prodotti</translation>
    </message>
    <message>
        <source>Create %1 Item</source>
        <translation>Crea %1 articolo</translation>
    </message>
    <message>
        <source>Create %1 Items</source>
        <translation>Crea %1 articoli</translation>
    </message>
    <message>
        <source>%1 item, %2 total units</source>
        <translation>%1 articolo, %2 unità totali</translation>
    </message>
    <message>
        <source>%1 items, %2 total units</source>
        <translation>%1 articoli, %2 unità totali</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsView</name>
    <message>
        <source>Bulk Add Items</source>
        <translation>Aggiunta articoli in blocco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Tipo di articolo</translation>
    </message>
</context>
<context>
    <name>BulkAddPropertiesSection</name>
    <message>
        <source>Shared Item Properties</source>
        <translation>Proprietà comuni degli articoli</translation>
    </message>
    <message>
        <source>Apply Category</source>
        <translation>Applica categoria</translation>
    </message>
    <message>
        <source>Apply Unit of Measure</source>
        <translation>Applica unità di misura</translation>
    </message>
    <message>
        <source>Apply Location</source>
        <translation>Applica ubicazione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Custom unit</source>
        <translation>Unità personalizzata</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>BulkAddRowsSection</name>
    <message>
        <source>Items to Add</source>
        <translation>Articoli da aggiungere</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Aggiungi riga</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>Nome dell’articolo</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Rimuovi riga</translation>
    </message>
</context>
<context>
    <name>BulkAddSharedFieldsSection</name>
    <message>
        <source>Shared Component Fields</source>
        <translation>Campi componente comuni</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Nessun campo componente definito.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryModel</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 articoli selezionati</translation>
    </message>
    <message>
        <source>Apply to %1 Items</source>
        <translation>Applica a %1 articoli</translation>
    </message>
    <message>
        <source>No items found to update</source>
        <translation>Nessun articolo da aggiornare</translation>
    </message>
    <message>
        <source>Updated %1 items</source>
        <translation>%1 articoli aggiornati</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Modifica multipla</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>Modifica categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Change Subcategory</source>
        <translation>Modifica sottocategoria</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Modifica tipo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Modifica ubicazione</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto di riordino</translation>
    </message>
    <message>
        <source>Change Reorder Point</source>
        <translation>Modifica punto di riordino</translation>
    </message>
    <message>
        <source>Reorder at: %1</source>
        <translation>Riordina a: %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Change Sale Price</source>
        <translation>Modifica prezzo di vendita</translation>
    </message>
    <message>
        <source>Sync Flags</source>
        <translation>Opzioni di sincronizzazione</translation>
    </message>
    <message>
        <source>Change Sync to Square</source>
        <translation>Modifica sincronizzazione con Square</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Sincronizza con Square</translation>
    </message>
    <message>
        <source>Change Sync to Google</source>
        <translation>Modifica sincronizzazione con Google</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Sincronizza con Google Sheets</translation>
    </message>
    <message>
        <source>Change Sync to Shopify</source>
        <translation>Modifica sincronizzazione con Shopify</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Sincronizza con Shopify</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Tipo di articolo</translation>
    </message>
    <message>
        <source>Change Item Type</source>
        <translation>Modifica tipo di articolo</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>BulkEditPanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Rivenditore</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Applica tutto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
</context>
<context>
    <name>BulkUnitEdit</name>
    <message>
        <source>notes</source>
        <translation>note</translation>
    </message>
    <message>
        <source>revision</source>
        <translation>revisione</translation>
    </message>
    <message>
        <source>color</source>
        <translation>colore</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>rivenditore</translation>
    </message>
    <message>
        <source>Notes set on %1 unit(s)</source>
        <translation>Note impostate su %1 unità</translation>
    </message>
    <message>
        <source>Revision set on %1 unit(s)</source>
        <translation>Revisione impostata su %1 unità</translation>
    </message>
    <message>
        <source>Color set on %1 unit(s)</source>
        <translation>Colore impostato su %1 unità</translation>
    </message>
    <message>
        <source>Dealer set on %1 unit(s)</source>
        <translation>Rivenditore impostato su %1 unità</translation>
    </message>
    <message>
        <source>Status → %1 on %2 unit(s)</source>
        <translation>Stato → %1 su %2 unità</translation>
    </message>
    <message>
        <source>Customer set on %1 unit(s)</source>
        <translation>Cliente impostato su %1 unità</translation>
    </message>
    <message>
        <source>Updated %1 on %2 unit(s)</source>
        <translation>%1 aggiornati su %2 unità</translation>
    </message>
</context>
<context>
    <name>BusinessSettingsView</name>
    <message>
        <source>This information appears on printed labels and reports.</source>
        <translation>Queste informazioni compaiono sulle etichette e sui report stampati.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Scegli logo</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Rimuovi logo</translation>
    </message>
    <message>
        <source>No Logo</source>
        <translation>Nessun logo</translation>
    </message>
    <message>
        <source>Business Info</source>
        <translation>Dati dell’attività</translation>
    </message>
    <message>
        <source>Use DBA as dealer name</source>
        <translation>Usa il nome commerciale come rivenditore</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nome dell’attività</translation>
    </message>
    <message>
        <source>DBA (Doing Business As)</source>
        <translation>Nome commerciale (DBA)</translation>
    </message>
    <message>
        <source>When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer</source>
        <translation>Se attivato, il nome commerciale viene inserito come rivenditore quando vendi direttamente a un cliente</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
</context>
<context>
    <name>COGSBreakdownCard</name>
    <message>
        <source>BREAKDOWN</source>
        <translation>RIPARTIZIONE</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Raggruppa per</translation>
    </message>
    <message>
        <source>Tap a column header to sort ascending or descending.</source>
        <translation>Tocca l&apos;intestazione di una colonna per ordinare in modo crescente o decrescente.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ricavi</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
</context>
<context>
    <name>COGSChartCard</name>
    <message>
        <source>CHART</source>
        <translation>GRAFICO</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ricavi</translation>
    </message>
</context>
<context>
    <name>COGSLedgerCard</name>
    <message>
        <source>TRANSACTION LEDGER</source>
        <translation>REGISTRO DELLE TRANSAZIONI</translation>
    </message>
    <message>
        <source>No transactions in this date range.</source>
        <translation>Nessuna transazione in questo intervallo di date.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>COGSPeriod</name>
    <message>
        <source>7D</source>
        <translation>7G</translation>
    </message>
    <message>
        <source>30D</source>
        <translation>30G</translation>
    </message>
    <message>
        <source>90D</source>
        <translation>90G</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1A</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
</context>
<context>
    <name>COGSReportView</name>
    <message>
        <source>Revenue</source>
        <translation>Ricavi</translation>
    </message>
    <message>
        <source>COGS</source>
        <translation>Costo del venduto</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>Utile lordo</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>Margine lordo</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Report costo del venduto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Registra transazione</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Preparazione del report…</translation>
    </message>
</context>
<context>
    <name>CSVColumnMappingView</name>
    <message>
        <source>Map CSV Columns</source>
        <translation>Mappa colonne CSV</translation>
    </message>
    <message>
        <source>Some columns in your CSV don&apos;t match the expected headers. Map them below or skip unneeded columns.</source>
        <translation>Alcune colonne del CSV non corrispondono alle intestazioni previste. Mappale qui sotto o salta le colonne non necessarie.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Auto-Matched</source>
        <translation>Abbinate automaticamente</translation>
    </message>
    <message>
        <source>No columns auto-matched.</source>
        <translation>Nessuna colonna abbinata automaticamente.</translation>
    </message>
    <message>
        <source>Needs Mapping</source>
        <translation>Da mappare</translation>
    </message>
    <message>
        <source>All columns matched!</source>
        <translation>Tutte le colonne corrispondono!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
</context>
<context>
    <name>CSVFileExchange</name>
    <message>
        <source>CSV save failed: </source>
        <translation>Salvataggio CSV non riuscito: </translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lettura del file…</translation>
    </message>
</context>
<context>
    <name>CSVImportAlert</name>
    <message>
        <source>CSV Import</source>
        <translation>Importazione CSV</translation>
    </message>
</context>
<context>
    <name>CSVImportApprovalView</name>
    <message>
        <source>under %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>%1 items to import. Found %2 new classification entries that need to be created.</source>
        <translation>%1 articoli da importare. Trovate %2 nuove classificazioni da creare.</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importa %1 articoli</translation>
    </message>
    <message>
        <source>New Classifications</source>
        <translation>Nuove classificazioni</translation>
    </message>
    <message>
        <source>New Categories</source>
        <translation>Nuove categorie</translation>
    </message>
    <message>
        <source>New Subcategories</source>
        <translation>Nuove sottocategorie</translation>
    </message>
    <message>
        <source>New Types</source>
        <translation>Nuovi tipi</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>%1 items to import.</source>
        <translation>%1 articoli da importare.</translation>
    </message>
    <message>
        <source>SKU %1 already belongs to an item</source>
        <translation>Lo SKU %1 appartiene già a un articolo</translation>
    </message>
    <message>
        <source>… and %1 more SKUs that already belong to items</source>
        <translation>… e altri %1 SKU che appartengono già ad articoli</translation>
    </message>
    <message>
        <source>SKU %1 is on more than one row (rows %2)</source>
        <translation>Lo SKU %1 compare in più di una riga (righe %2)</translation>
    </message>
    <message>
        <source>… and %1 more SKUs on more than one row</source>
        <translation>… e altri %1 SKU in più di una riga</translation>
    </message>
</context>
<context>
    <name>CSVImportNotes</name>
    <message>
        <source>%1 values could not be read and were set to 0 or off (rows %2).</source>
        <translation>%1 valori non sono stati letti e sono stati impostati a 0 o disattivati (righe %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were left at their defaults (rows %2).</source>
        <translation>%1 valori non sono stati letti e hanno mantenuto i valori predefiniti (righe %2).</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that already belonged to an item.</source>
        <translation>%1 di essi hanno ricevuto uno SKU che apparteneva già a un articolo.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>closes a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that an earlier row also gave (rows %2).</source>
        <translation>%1 di essi hanno ricevuto uno SKU già indicato da una riga precedente (righe %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were not imported (rows %2).</source>
        <translation>%1 valori non sono stati letti e non sono stati importati (righe %2).</translation>
    </message>
</context>
<context>
    <name>CSVText</name>
    <message>
        <source>Could not read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>The file has a quote that is never closed (line %1).</source>
        <translation>Il file contiene delle virgolette che non vengono mai chiuse (riga %1).</translation>
    </message>
    <message>
        <source>Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.</source>
        <translation>Impossibile leggere il file: non è testo UTF-8. Salvalo come CSV UTF-8 e riprova.</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
</context>
<context>
    <name>ClassificationSection</name>
    <message>
        <source>Classification</source>
        <translation>Classificazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>CloudSyncActivitySections</name>
    <message>
        <source>Manual Sync</source>
        <translation>Sincronizzazione manuale</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Pushes local changes and pulls remote updates in a single batch.</source>
        <translation>Invia le modifiche locali e scarica gli aggiornamenti remoti in un unico passaggio.</translation>
    </message>
    <message>
        <source>Manual conflict resolution</source>
        <translation>Risoluzione manuale dei conflitti</translation>
    </message>
    <message>
        <source>When enabled, conflicts are shown for you to resolve instead of auto-resolving.</source>
        <translation>Se attivato, i conflitti vengono mostrati per essere risolti da te invece che automaticamente.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Conflict History (%1)</source>
        <translation>Cronologia dei conflitti (%1)</translation>
    </message>
</context>
<context>
    <name>CloudSyncPreviewSheet</name>
    <message>
        <source>Cloud Sync Preview</source>
        <translation>Anteprima della sincronizzazione cloud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Tutto è aggiornato</translation>
    </message>
    <message>
        <source>No remote changes to pull.</source>
        <translation>Nessuna modifica remota da scaricare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sync 1 Change</source>
        <translation>Sincronizza 1 modifica</translation>
    </message>
    <message>
        <source>Sync %1 Changes</source>
        <translation>Sincronizza %1 modifiche</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsModel</name>
    <message>
        <source>OK — server is reachable</source>
        <translation>OK — il server è raggiungibile</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Non riuscito: </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Sottocategorie</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Tipi di articolo</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Tag di avanzamento</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Campi di produzione</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Modelli di etichette</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Modelli di ordini di lavoro</translation>
    </message>
    <message>
        <source>Business Settings</source>
        <translation>Impostazioni aziendali</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Inventory Items</source>
        <translation>Articoli di magazzino</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>BOMs</source>
        <translation>Distinte base</translation>
    </message>
    <message>
        <source>BOM Items</source>
        <translation>Voci delle distinte base</translation>
    </message>
    <message>
        <source>Serialized Units</source>
        <translation>Unità serializzate</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Design di etichette</translation>
    </message>
    <message>
        <source>Label Images</source>
        <translation>Immagini delle etichette</translation>
    </message>
    <message>
        <source>Printer Assignments</source>
        <translation>Assegnazioni delle stampanti</translation>
    </message>
    <message>
        <source>Production Orders</source>
        <translation>Ordini di produzione</translation>
    </message>
    <message>
        <source>Production Field Values</source>
        <translation>Valori dei campi di produzione</translation>
    </message>
    <message>
        <source>Inventory Transactions</source>
        <translation>Movimenti di magazzino</translation>
    </message>
    <message>
        <source>Production Order Items</source>
        <translation>Voci degli ordini di produzione</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Accesso non effettuato</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Ultima sincronizzazione: </translation>
    </message>
    <message>
        <source>Retry in %1s (%2 consecutive failures)</source>
        <translation>Nuovo tentativo tra %1 s (%2 errori consecutivi)</translation>
    </message>
    <message>
        <source>1 pending change queued</source>
        <translation>1 modifica in attesa in coda</translation>
    </message>
    <message>
        <source>%1 pending changes queued</source>
        <translation>%1 modifiche in attesa in coda</translation>
    </message>
    <message>
        <source>%1 — %2 wins</source>
        <translation>%1 — vince %2</translation>
    </message>
    <message>
        <source>%1: “%2” here, “%3” on the server</source>
        <translation>%1: «%2» qui, «%3» sul server</translation>
    </message>
    <message>
        <source>%1 — server wins</source>
        <translation>%1 — vince il server</translation>
    </message>
    <message>
        <source>%1 — this machine wins</source>
        <translation>%1 — vince questo computer</translation>
    </message>
    <message>
        <source>%1 — merged</source>
        <translation>%1 — unito</translation>
    </message>
    <message>
        <source>%1 — waiting for your choice</source>
        <translation>%1 — in attesa della tua scelta</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsView</name>
    <message>
        <source>Sync your data with the Quenbridge backend server for multi-device access.</source>
        <translation>Sincronizza i tuoi dati con il server Quenbridge per accedervi da più dispositivi.</translation>
    </message>
    <message>
        <source>Enable Cloud Sync</source>
        <translation>Attiva la sincronizzazione cloud</translation>
    </message>
    <message>
        <source>Enable to sync inventory, customers, work orders, and more with the cloud backend.</source>
        <translation>Attivala per sincronizzare magazzino, clienti, ordini di lavoro e altro con il server cloud.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Verifica della connessione</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Auto-Sync</source>
        <translation>Sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Enable automatic sync</source>
        <translation>Attiva la sincronizzazione automatica</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenza:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Choose which data types sync to the cloud. Disabling a parent type (e.g. Categories) may leave child references empty.</source>
        <translation>Scegli quali tipi di dati sincronizzare con il cloud. Disattivare un tipo principale (ad es. Categorie) può lasciare vuoti i riferimenti degli elementi collegati.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Sincronizzazione selettiva</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>CompletionEmailSheet</name>
    <message>
        <source>Work Order Completed</source>
        <translation>Ordine di lavoro completato</translation>
    </message>
    <message>
        <source>Send a status update to the customer?</source>
        <translation>Inviare un aggiornamento di stato al cliente?</translation>
    </message>
    <message>
        <source>customer@example.com</source>
        <translation>cliente@esempio.it</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Send Status Update</source>
        <translation>Invia aggiornamento</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsManagerView</name>
    <message>
        <source>Add Field</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campi componente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Campi esistenti</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Aggiungi campo personalizzato</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nome del campo</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Nessun campo componente definito.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>Elimina campo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsModel</name>
    <message>
        <source>Delete component field &quot;%1&quot;? This cannot be undone.</source>
        <translation>Eliminare il campo componente &quot;%1&quot;? L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsSection</name>
    <message>
        <source>Component Details</source>
        <translation>Dettagli componente</translation>
    </message>
    <message>
        <source>No component fields defined. Add them in Settings.</source>
        <translation>Nessun campo componente definito. Aggiungili nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Aggiungi campo</translation>
    </message>
</context>
<context>
    <name>ConfirmationAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConflictFields</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto di riordino</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Units per Package</source>
        <translation>Unità per confezione</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializzato</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Ingrosso</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Articolo all&apos;ingrosso</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campi componente</translation>
    </message>
    <message>
        <source>Last Square Quantity</source>
        <translation>Ultima quantità Square</translation>
    </message>
    <message>
        <source>Last Shopify Quantity</source>
        <translation>Ultima quantità Shopify</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Intestazione / Termini e condizioni</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>E-mail cliente</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Telefono cliente</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Azienda cliente</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Indirizzo cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Data richiesta</translation>
    </message>
    <message>
        <source>Email Sent</source>
        <translation>E-mail inviata</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Manufactured Date</source>
        <translation>Data di produzione</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Rivenditore</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Ragione sociale</translation>
    </message>
    <message>
        <source>DBA Name</source>
        <translation>Nome commerciale</translation>
    </message>
    <message>
        <source>Use DBA</source>
        <translation>Usa nome commerciale</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Sender Email</source>
        <translation>E-mail mittente</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Numero d&apos;ordine</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Formato etichetta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Stored (%1)</source>
        <translation>Salvato (%1)</translation>
    </message>
</context>
<context>
    <name>ConflictFieldsTableModel</name>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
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
        <translation>%1 conflitto rilevato</translation>
    </message>
    <message>
        <source>%1 conflicts detected</source>
        <translation>%1 conflitti rilevati</translation>
    </message>
    <message>
        <source>%1/%2 resolved</source>
        <translation>%1/%2 risolti</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Modificato: %1</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionSheet</name>
    <message>
        <source>No conflicts to resolve</source>
        <translation>Nessun conflitto da risolvere</translation>
    </message>
    <message>
        <source>Resolve Conflicts</source>
        <translation>Risolvi conflitti</translation>
    </message>
    <message>
        <source>Resolve All</source>
        <translation>Risolvi tutto</translation>
    </message>
    <message>
        <source>Keep All Local</source>
        <translation>Mantieni tutto locale</translation>
    </message>
    <message>
        <source>Keep All Server</source>
        <translation>Mantieni tutto dal server</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Mantieni locale</translation>
    </message>
    <message>
        <source>Keep Server</source>
        <translation>Mantieni server</translation>
    </message>
    <message>
        <source>Merge (server wins conflicts)</source>
        <translation>Unisci (nei conflitti vince il server)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply Resolutions</source>
        <translation>Applica risoluzioni</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Seleziona una sezione</translation>
    </message>
</context>
<context>
    <name>CredentialRule</name>
    <message>
        <source>Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key.</source>
        <translation>Non inviato: %1 non è un indirizzo sicuro (https://) e la richiesta contiene una password, un token o una chiave.</translation>
    </message>
</context>
<context>
    <name>CustomerCSVActions</name>
    <message>
        <source>Importing customers…</source>
        <translation>Importazione clienti…</translation>
    </message>
</context>
<context>
    <name>CustomerDetailModel</name>
    <message>
        <source>%1 orders</source>
        <translation>%1 ordini</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Eliminare davvero «%1»?</translation>
    </message>
</context>
<context>
    <name>CustomerDetailView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Elimina cliente</translation>
    </message>
</context>
<context>
    <name>CustomerFormModel</name>
    <message>
        <source>Edit Customer</source>
        <translation>Modifica cliente</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Aggiungi cliente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>CustomerFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Informazioni di contatto</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>CustomerListModel</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Delete %1 Customers</source>
        <translation>Elimina %1 clienti</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 customers? This action cannot be undone.</source>
        <translation>Eliminare davvero %1 clienti? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Eliminare davvero «%1»? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Il file CSV è vuoto.</translation>
    </message>
    <message>
        <source>Imported %1 customers.</source>
        <translation>Importati %1 clienti.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListView</name>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Cerca clienti...</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Scarica modello</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Aggiungi cliente</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Esporta selezione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Elimina cliente</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>CustomerTableView</name>
    <message>
        <source>View Details</source>
        <translation>Vedi dettagli</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DangerZonePanel</name>
    <message>
        <source>Danger Zone</source>
        <translation>Zona pericolosa</translation>
    </message>
    <message>
        <source>Deletes every item, stock movement, customer, work order, production record, label and setting on this computer. Back up first: this cannot be undone.</source>
        <translation>Elimina tutti gli articoli, i movimenti di magazzino, i clienti, gli ordini di lavoro, i dati di produzione, le etichette e le impostazioni di questo computer. Esegui prima un backup: l’operazione non si può annullare.</translation>
    </message>
    <message>
        <source>I understand that all data will be deleted</source>
        <translation>Ho capito che tutti i dati verranno eliminati</translation>
    </message>
    <message>
        <source>Delete All Data…</source>
        <translation>Elimina tutti i dati…</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Eliminare tutti i dati?</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>Elimina tutti i dati</translation>
    </message>
</context>
<context>
    <name>DashboardRows</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qtà: %1</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Ordina %1</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Ordine di magazzino</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Scadenza: da definire</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Scadenza: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n articolo</numerusform>
            <numerusform>%n articoli</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSearchSection</name>
    <message>
        <source>Search inventory, orders, customers, BOMs...</source>
        <translation>Cerca inventario, ordini, clienti, distinte base...</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>Nessun risultato per &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Active Production Orders</source>
        <translation>Ordini di produzione attivi</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>Articoli totali</translation>
    </message>
    <message>
        <source>Inventory Value</source>
        <translation>Valore dell’inventario</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Scorte basse</translation>
    </message>
    <message>
        <source>Active Orders</source>
        <translation>Ordini attivi</translation>
    </message>
    <message>
        <source>Recent Work Orders</source>
        <translation>Ordini di lavoro recenti</translation>
    </message>
    <message>
        <source>Reorder Alerts</source>
        <translation>Avvisi di riordino</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorView</name>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>Quenbridge could not open its database. This may be caused by a corrupted file or a permissions issue.</source>
        <translation>Quenbridge non è riuscito ad aprire il proprio database. La causa può essere un file danneggiato o un problema di permessi.</translation>
    </message>
    <message>
        <source>Try these steps:</source>
        <translation>Prova questi passaggi:</translation>
    </message>
    <message>
        <source>Quit and relaunch the app.</source>
        <translation>Esci dall’app e riaprila.</translation>
    </message>
    <message>
        <source>If the problem persists, restore from a backup via Settings &gt; Backup &amp; Restore.</source>
        <translation>Se il problema persiste, ripristina un backup da Impostazioni &gt; Backup e ripristino.</translation>
    </message>
    <message>
        <source>Contact support if the issue continues.</source>
        <translation>Contatta l’assistenza se il problema continua.</translation>
    </message>
</context>
<context>
    <name>DensitySwitch</name>
    <message>
        <source>Switch to compact view</source>
        <translation>Passa alla vista compatta</translation>
    </message>
    <message>
        <source>Switch to comfortable view</source>
        <translation>Passa alla vista ampia</translation>
    </message>
</context>
<context>
    <name>DuplicateSerialView</name>
    <message>
        <source>Check Duplicates</source>
        <translation>Controlla duplicati</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Auto-Clean</source>
        <translation>Pulizia automatica</translation>
    </message>
    <message>
        <source>Keep the first unit in each group, delete the rest</source>
        <translation>Mantieni la prima unità di ogni gruppo, elimina le altre</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Nessun duplicato trovato</translation>
    </message>
    <message>
        <source>%1 unique serials for %2</source>
        <translation>%1 numeri di serie univoci per %2</translation>
    </message>
    <message>
        <source>%1 duplicate group(s) found. Select which units to keep.</source>
        <translation>Trovati %1 gruppi di duplicati. Scegli quali unità mantenere.</translation>
    </message>
    <message>
        <source>Serial: %1 (%2 copies)</source>
        <translation>Seriale: %1 (%2 copie)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DymoImportError</name>
    <message>
        <source>Could not parse .dymo file</source>
        <translation>Impossibile leggere il file .dymo</translation>
    </message>
    <message>
        <source>No printable area found in .dymo file</source>
        <translation>Nessuna area stampabile trovata nel file .dymo</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB.</source>
        <translation>Il file supera i 16 MB.</translation>
    </message>
    <message>
        <source>This .dymo file uses the older DYMO Label Software format, which cannot be imported.</source>
        <translation>Questo file .dymo usa il vecchio formato di DYMO Label Software, che non può essere importato.</translation>
    </message>
    <message>
        <source>The label size in the file is not usable.</source>
        <translation>La dimensione dell’etichetta nel file non è utilizzabile.</translation>
    </message>
    <message>
        <source>The label size in the file (%1 × %2 in) is not usable.</source>
        <translation>La dimensione dell’etichetta nel file (%1 × %2 in) non è utilizzabile.</translation>
    </message>
</context>
<context>
    <name>DymoImportModel</name>
    <message>
        <source>Dymo import failed: %1</source>
        <translation>Importazione Dymo non riuscita: %1</translation>
    </message>
    <message>
        <source>Original design was for %1. Elements may need repositioning.</source>
        <translation>Il design originale era per %1. Potrebbe essere necessario riposizionare gli elementi.</translation>
    </message>
    <message>
        <source>The design is landscape but the label size is portrait. Elements may need repositioning.</source>
        <translation>Il design è orizzontale ma la dimensione dell’etichetta è verticale. Potrebbe essere necessario riposizionare gli elementi.</translation>
    </message>
    <message>
        <source>The design is portrait but the label size is landscape. Elements may need repositioning.</source>
        <translation>Il design è verticale ma la dimensione dell’etichetta è orizzontale. Potrebbe essere necessario riposizionare gli elementi.</translation>
    </message>
</context>
<context>
    <name>DymoImportService</name>
    <message>
        <source>The file&apos;s printable area (%1&quot; × %2&quot;) is larger than a %3 label (%4&quot; × %5&quot;), so the design keeps the file&apos;s own size.</source>
        <translation>L’area stampabile del file (%1&quot; × %2&quot;) è più grande di un’etichetta %3 (%4&quot; × %5&quot;), quindi il design mantiene le dimensioni proprie del file.</translation>
    </message>
</context>
<context>
    <name>DymoImportSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nome del design</translation>
    </message>
    <message>
        <source>e.g. Tarsel Inside Label</source>
        <translation>es. Etichetta interna Tarsel</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Formato etichetta</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Cerca modelli</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>Cerca modelli...</translation>
    </message>
    <message>
        <source>Import Summary</source>
        <translation>Riepilogo importazione</translation>
    </message>
    <message>
        <source>Import .dymo Label</source>
        <translation>Importa etichetta .dymo</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Seleziona un formato etichetta...</translation>
    </message>
    <message>
        <source>Source label</source>
        <translation>Etichetta di origine</translation>
    </message>
    <message>
        <source>Detected model</source>
        <translation>Modello rilevato</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementi</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>%1 embedded</source>
        <translation>%1 incorporate</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importato</translation>
    </message>
</context>
<context>
    <name>DymoParseResult</name>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>codice a barre</translation>
    </message>
    <message>
        <source>qr code</source>
        <translation>codice qr</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>line</source>
        <translation>linea</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rettangolo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 elements: %2</source>
        <translation>%1 elementi: %2</translation>
    </message>
</context>
<context>
    <name>EmailFunctionRow</name>
    <message>
        <source>Method</source>
        <translation>Metodo</translation>
    </message>
    <message>
        <source>Mail App</source>
        <translation>App di posta</translation>
    </message>
    <message>
        <source>Resend API</source>
        <translation>API Resend</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Testo semplice</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifica modello</translation>
    </message>
</context>
<context>
    <name>EmailSettingsView</name>
    <message>
        <source>Manual Email</source>
        <translation>E-mail manuale</translation>
    </message>
    <message>
        <source>Sent when you tap the email button on a work order</source>
        <translation>Inviata quando tocchi il pulsante e-mail di un ordine di lavoro</translation>
    </message>
    <message>
        <source>Work Order Created</source>
        <translation>Ordine di lavoro creato</translation>
    </message>
    <message>
        <source>Sent automatically when a new work order is saved with a customer email</source>
        <translation>Inviata automaticamente quando un nuovo ordine di lavoro viene salvato con l’e-mail del cliente</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>Aggiornamento di stato</translation>
    </message>
    <message>
        <source>Sent automatically when a work order status changes</source>
        <translation>Inviata automaticamente quando cambia lo stato di un ordine di lavoro</translation>
    </message>
    <message>
        <source>Completion Notification</source>
        <translation>Notifica di completamento</translation>
    </message>
    <message>
        <source>Sent automatically when a work order is marked as completed</source>
        <translation>Inviata automaticamente quando un ordine di lavoro viene segnato come completato</translation>
    </message>
    <message>
        <source>Sent!</source>
        <translation>Inviata!</translation>
    </message>
    <message>
        <source>Failed — check API key</source>
        <translation>Non riuscito — controlla la chiave API</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifica modello</translation>
    </message>
    <message>
        <source>Configure email delivery and templates for work order notifications.</source>
        <translation>Configura l’invio e i modelli delle e-mail degli ordini di lavoro.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Resend API Key</source>
        <translation>Chiave API Resend</translation>
    </message>
    <message>
        <source>Sender Email (e.g. %1)</source>
        <translation>E-mail del mittente (ad es. %1)</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>Invia e-mail di prova</translation>
    </message>
    <message>
        <source>Sending test email</source>
        <translation>Invio dell’e-mail di prova</translation>
    </message>
    <message>
        <source>Resend Configuration</source>
        <translation>Configurazione Resend</translation>
    </message>
    <message>
        <source>Provide your own Resend API key and verified sender email to send emails directly. Without this, emails use the mailto: link to open your mail app.</source>
        <translation>Inserisci la tua chiave API Resend e un’e-mail del mittente verificata per inviare le e-mail direttamente. Altrimenti le e-mail usano il link mailto: che apre la tua app di posta.</translation>
    </message>
    <message>
        <source>Email Functions</source>
        <translation>Funzioni e-mail</translation>
    </message>
    <message>
        <source>Auto-triggered emails are sent when the corresponding event occurs. Manual emails are sent when you tap the email button.</source>
        <translation>Le e-mail automatiche vengono inviate quando si verifica l’evento corrispondente. Quelle manuali quando tocchi il pulsante e-mail.</translation>
    </message>
    <message>
        <source>Available Merge Fields</source>
        <translation>Campi di unione disponibili</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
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
        <translation>Testo semplice</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>OGGETTO</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Oggetto dell’e-mail</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>CORPO</translation>
    </message>
    <message>
        <source>Merge Fields</source>
        <translation>Campi di unione</translation>
    </message>
</context>
<context>
    <name>EmailTemplatePreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>OGGETTO</translation>
    </message>
    <message>
        <source>HTML preview with sample data:</source>
        <translation>Anteprima HTML con dati di esempio:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FavoriteStarButton</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
</context>
<context>
    <name>FilterSortBar</name>
    <message>
        <source>Search SKU, item, serial, notes...</source>
        <translation>Cerca SKU, articolo, seriale, note...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Tutti gli stati</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 righe</translation>
    </message>
</context>
<context>
    <name>FlagsSection</name>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Sincronizza con Square</translation>
    </message>
    <message>
        <source>Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import.</source>
        <translation>Collegato automaticamente alla sua voce del catalogo Square. Disattivare la sincronizzazione può creare duplicati alla prossima importazione.</translation>
    </message>
    <message>
        <source>Link to Square Item</source>
        <translation>Collega a un articolo Square</translation>
    </message>
    <message>
        <source>Search Square items...</source>
        <translation>Cerca articoli Square...</translation>
    </message>
    <message>
        <source>Square Item</source>
        <translation>Articolo Square</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Sincronizza con Google Sheets</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Sincronizza con Shopify</translation>
    </message>
    <message>
        <source>Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import.</source>
        <translation>Collegato automaticamente al suo prodotto Shopify. Disattivare la sincronizzazione può creare duplicati alla prossima importazione.</translation>
    </message>
    <message>
        <source>Link to Shopify Item</source>
        <translation>Collega a un articolo Shopify</translation>
    </message>
    <message>
        <source>Search Shopify items...</source>
        <translation>Cerca articoli Shopify...</translation>
    </message>
    <message>
        <source>Shopify Item</source>
        <translation>Articolo Shopify</translation>
    </message>
    <message>
        <source>Track Serial Numbers</source>
        <translation>Traccia numeri di serie</translation>
    </message>
    <message>
        <source>Manufactured In-House</source>
        <translation>Prodotto internamente</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Articolo all’ingrosso</translation>
    </message>
    <message>
        <source>Shopify Location</source>
        <translation>Sede Shopify</translation>
    </message>
    <message>
        <source>Square Location</source>
        <translation>Sede Square</translation>
    </message>
    <message>
        <source>No Retail Item</source>
        <translation>Nessun articolo al dettaglio</translation>
    </message>
    <message>
        <source>Search items...</source>
        <translation>Cerca articoli...</translation>
    </message>
    <message>
        <source>Linked Retail Item</source>
        <translation>Articolo al dettaglio collegato</translation>
    </message>
    <message>
        <source>Linked Item Info</source>
        <translation>Info articolo collegato</translation>
    </message>
    <message>
        <source>Note: Quantity and unit cost are linked. Sale price is independent — wholesale items typically have their own pricing.</source>
        <translation>Nota: quantità e costo unitario sono collegati. Il prezzo di vendita è indipendente: gli articoli all’ingrosso hanno di solito un proprio prezzo.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Will link to: </source>
        <translation>Verrà collegato a: </translation>
    </message>
    <message>
        <source>Qty: </source>
        <translation>Q.tà: </translation>
    </message>
    <message>
        <source>Cost: </source>
        <translation>Costo: </translation>
    </message>
    <message>
        <source>Reorder: </source>
        <translation>Riordino: </translation>
    </message>
</context>
<context>
    <name>FloatingDetailPanel</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qtà: %1</translation>
    </message>
    <message>
        <source>B/O</source>
        <translation>ARR</translation>
    </message>
    <message>
        <source>Backordered</source>
        <translation>In arretrato</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Scorte basse</translation>
    </message>
    <message>
        <source>Pricing &amp; Stock</source>
        <translation>Prezzi e scorte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracciamento</translation>
    </message>
    <message>
        <source>Imported from:</source>
        <translation>Importato da:</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interno</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valore totale</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto di riordino</translation>
    </message>
    <message>
        <source>Reorder Qty</source>
        <translation>Qtà riordino</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializzato</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Ingrosso</translation>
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
        <translation>Trascina per spostare</translation>
    </message>
</context>
<context>
    <name>FloatingPanel</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GoogleSheetSection</name>
    <message>
        <source>Google Sheet ID or URL</source>
        <translation>ID o URL del foglio Google</translation>
    </message>
    <message>
        <source>Paste Google Sheet URL or ID...</source>
        <translation>Incolla l’URL o l’ID del foglio Google...</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nome della scheda</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsModel</name>
    <message>
        <source>Sheet ID: </source>
        <translation>ID del foglio: </translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsView</name>
    <message>
        <source>Google Sheets integration is disabled</source>
        <translation>L’integrazione con Google Sheets è disattivata</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Google Sheets</source>
        <translation>Attiva l’interruttore qui sopra per configurare e sincronizzare con Google Sheets</translation>
    </message>
    <message>
        <source>Push to Sheet</source>
        <translation>Invia al foglio</translation>
    </message>
    <message>
        <source>Pull from Sheet</source>
        <translation>Importa dal foglio</translation>
    </message>
    <message>
        <source>Connected via OAuth</source>
        <translation>Connesso tramite OAuth</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Connetti account Google</translation>
    </message>
    <message>
        <source>Pull Behavior</source>
        <translation>Comportamento dell’importazione</translation>
    </message>
    <message>
        <source>Auto-apply quantity, cost &amp; price changes from Google Sheets</source>
        <translation>Applica automaticamente le modifiche di quantità, costo e prezzo da Google Sheets</translation>
    </message>
    <message>
        <source>When enabled, auto-sync will apply quantity, unit cost, and sale price changes without preview. Item names are never overwritten.</source>
        <translation>Se attivo, la sincronizzazione automatica applica senza anteprima le modifiche di quantità, costo unitario e prezzo di vendita. I nomi degli articoli non vengono mai sovrascritti.</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSetupGuide</name>
    <message>
        <source>Setup Guide</source>
        <translation>Guida alla configurazione</translation>
    </message>
    <message>
        <source>Create or open a Google Sheet</source>
        <translation>Crea o apri un foglio Google</translation>
    </message>
    <message>
        <source>Create a new Google Sheet (or use an existing one) where your inventory data will sync.</source>
        <translation>Crea un nuovo foglio Google (o usane uno esistente) con cui sincronizzare i dati del magazzino.</translation>
    </message>
    <message>
        <source>Connect via Settings</source>
        <translation>Connetti dalle Impostazioni</translation>
    </message>
    <message>
        <source>Click &apos;Connect Google Account&apos; below. This opens a browser window to authorize access through the backend. No API keys needed on your device.</source>
        <translation>Fai clic su «Connetti account Google» qui sotto. Si apre una finestra del browser per autorizzare l’accesso tramite il server. Sul dispositivo non servono chiavi API.</translation>
    </message>
    <message>
        <source>Paste the Sheet ID or URL</source>
        <translation>Incolla l’ID o l’URL del foglio</translation>
    </message>
    <message>
        <source>Copy the Google Sheet URL from your browser and paste it into the field below. The Sheet ID will be extracted automatically.</source>
        <translation>Copia l’URL del foglio Google dal browser e incollalo nel campo qui sotto. L’ID del foglio verrà estratto automaticamente.</translation>
    </message>
</context>
<context>
    <name>GroupByOption</name>
    <message>
        <source>By Item</source>
        <translation>Per articolo</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Per mese</translation>
    </message>
</context>
<context>
    <name>IconActionButton</name>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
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
        <translation>Qtà: %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 unità</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializzato</translation>
    </message>
    <message>
        <source>Not Serialized</source>
        <translation>Non serializzato</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>Links to %1 by SKU</source>
        <translation>Collegato a %1 tramite lo SKU</translation>
    </message>
    <message>
        <source>SKU %1 is on %2 items: imports as a new item</source>
        <translation>Lo SKU %1 è su %2 articoli: importato come nuovo articolo</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Import from All</source>
        <translation>Importa da tutti</translation>
    </message>
    <message>
        <source>Import from %1</source>
        <translation>Importa da %1</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 articoli trovati</translation>
    </message>
    <message>
        <source>No items match &quot;%1&quot;</source>
        <translation>Nessun articolo corrisponde a &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 mostrati</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Import 1 Item</source>
        <translation>Importa 1 articolo</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importa %1 articoli</translation>
    </message>
    <message>
        <source>Qty: %1 → %2</source>
        <translation>Qtà: %1 → %2</translation>
    </message>
    <message>
        <source>Price: %1 → %2</source>
        <translation>Prezzo: %1 → %2</translation>
    </message>
    <message>
        <source>Cost: %1 → %2</source>
        <translation>Costo: %1 → %2</translation>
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
        <translation>Importa questo codice a barre</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowLayout</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qtà: %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUOVO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>quantity unknown</source>
        <translation>quantità sconosciuta</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Costo: %1</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>eliminato in laboratorio</translation>
    </message>
</context>
<context>
    <name>ImportPreviewView</name>
    <message>
        <source>Search by name or SKU...</source>
        <translation>Cerca per nome o SKU...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>Nessun articolo trovato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ImportSelectionModel</name>
    <message>
        <source>Not imported</source>
        <translation>Non importato</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSection</name>
    <message>
        <source>Import Selection</source>
        <translation>Selezione importazione</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Choose which items to include during pull sync</source>
        <translation>Scegli quali articoli includere durante il recupero</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSheet</name>
    <message>
        <source>Search items...</source>
        <translation>Cerca articoli...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>%1 included</source>
        <translation>%1 inclusi</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowDelegate</name>
    <message>
        <source>NEW</source>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Abbinato</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Come testo</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>eliminata in laboratorio</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowsView</name>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Auto: %1</source>
        <translation>Automatico: %1</translation>
    </message>
    <message>
        <source>Match to Customer</source>
        <translation>Abbina al cliente</translation>
    </message>
    <message>
        <source>Keep as Text</source>
        <translation>Mantieni come testo</translation>
    </message>
</context>
<context>
    <name>ImportWorksheetSection</name>
    <message>
        <source>Multiple items match &quot;%1&quot; — select one:</source>
        <translation>Più articoli corrispondono a &quot;%1&quot; — selezionane uno:</translation>
    </message>
    <message>
        <source>No matching item found</source>
        <translation>Nessun articolo corrispondente trovato</translation>
    </message>
    <message>
        <source>Match to:</source>
        <translation>Abbina a:</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Nuovo articolo</translation>
    </message>
    <message>
        <source>This item is not serialized. Importing will enable serial tracking.</source>
        <translation>Questo articolo non è serializzato. L’importazione attiverà il tracciamento dei numeri di serie.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>%1/%2 selected</source>
        <translation>%1/%2 selezionate</translation>
    </message>
</context>
<context>
    <name>InlineQuantityEditor</name>
    <message>
        <source>Edit Quantity</source>
        <translation>Modifica quantità</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>InlineQuantitySave</name>
    <message>
        <source>Qty updated to %1</source>
        <translation>Quantità aggiornata a %1</translation>
    </message>
</context>
<context>
    <name>IntegrationService</name>
    <message>
        <source>Auto-apply failed: </source>
        <translation>Applicazione automatica non riuscita: </translation>
    </message>
    <message>
        <source>Push failed: %1</source>
        <translation>Invio non riuscito: %1</translation>
    </message>
    <message>
        <source>Google token expired — disconnect and reconnect in Google Sheets settings</source>
        <translation>Token di Google scaduto — disconnetti e riconnetti nelle impostazioni di Google Sheets</translation>
    </message>
    <message>
        <source>No Sheet ID configured — enter it in Google Sheets settings</source>
        <translation>Nessun ID foglio configurato — inseriscilo nelle impostazioni di Google Sheets</translation>
    </message>
    <message>
        <source>Import failed: </source>
        <translation>Importazione non riuscita: </translation>
    </message>
    <message>
        <source>Production preview failed: %1</source>
        <translation>Anteprima di produzione non riuscita: %1</translation>
    </message>
    <message>
        <source>Preview failed: %1</source>
        <translation>Anteprima non riuscita: %1</translation>
    </message>
    <message>
        <source>Config update failed: %1</source>
        <translation>Aggiornamento delle impostazioni non riuscito: %1</translation>
    </message>
    <message>
        <source>Failed to load locations: %1</source>
        <translation>Impossibile caricare le sedi: %1</translation>
    </message>
    <message>
        <source>%1 connected via direct OAuth</source>
        <translation>%1 connesso tramite OAuth diretto</translation>
    </message>
    <message>
        <source>Not authenticated — sign in first.</source>
        <translation>Non autenticato — accedi prima.</translation>
    </message>
    <message>
        <source>Backend error for %1: %2</source>
        <translation>Errore del server per %1: %2</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Indirizzo di autorizzazione non valido</translation>
    </message>
    <message>
        <source>Disconnect failed: %1</source>
        <translation>Disconnessione non riuscita: %1</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>Articolo non trovato</translation>
    </message>
    <message>
        <source>Failed to load integration status: %1</source>
        <translation>Impossibile caricare lo stato delle integrazioni: %1</translation>
    </message>
    <message>
        <source>%1 requires authentication — please sign in first</source>
        <translation>%1 richiede l&apos;autenticazione — accedi prima</translation>
    </message>
    <message>
        <source>%1 token unavailable — try disconnecting and reconnecting</source>
        <translation>Token di %1 non disponibile — disconnetti e riconnetti</translation>
    </message>
    <message>
        <source>Failed to fetch %1 token from backend</source>
        <translation>Impossibile ottenere il token di %1 dal server</translation>
    </message>
    <message>
        <source>Direct OAuth failed: %1</source>
        <translation>OAuth diretto non riuscito: %1</translation>
    </message>
    <message>
        <source>The system&apos;s secure random source failed</source>
        <translation>La sorgente casuale sicura del sistema non ha funzionato</translation>
    </message>
    <message>
        <source>Failed to build auth URL</source>
        <translation>Impossibile creare l&apos;indirizzo di autorizzazione</translation>
    </message>
    <message>
        <source>Google Client ID and Secret required</source>
        <translation>Sono richiesti ID client e segreto di Google</translation>
    </message>
    <message>
        <source>Square Application ID and Secret required</source>
        <translation>Sono richiesti ID applicazione e segreto di Square</translation>
    </message>
    <message>
        <source>Shopify API Key, Secret, and Shop Domain required</source>
        <translation>Sono richiesti chiave API, segreto e dominio del negozio Shopify</translation>
    </message>
    <message>
        <source>Invalid shop URL</source>
        <translation>Indirizzo del negozio non valido</translation>
    </message>
    <message>
        <source>OAuth state mismatch — possible CSRF attack</source>
        <translation>Stato OAuth non corrispondente — possibile attacco CSRF</translation>
    </message>
    <message>
        <source>Shopify HMAC validation failed — callback may be forged</source>
        <translation>Verifica HMAC di Shopify non riuscita — la risposta potrebbe essere contraffatta</translation>
    </message>
    <message>
        <source>Invalid shop hostname: %1</source>
        <translation>Nome host del negozio non valido: %1</translation>
    </message>
    <message>
        <source>No authorization code in callback</source>
        <translation>Nessun codice di autorizzazione nella risposta</translation>
    </message>
    <message>
        <source>Update &apos;%1&apos; failed: %2</source>
        <translation>Aggiornamento di «%1» non riuscito: %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Not connected — no access token</source>
        <translation>Non connesso — nessun token di accesso</translation>
    </message>
    <message>
        <source>Model container not available</source>
        <translation>Archivio dati non disponibile</translation>
    </message>
    <message>
        <source>Sync already in progress</source>
        <translation>Sincronizzazione già in corso</translation>
    </message>
    <message>
        <source>Shop domain not configured</source>
        <translation>Dominio del negozio non configurato</translation>
    </message>
    <message>
        <source>Product read failed: %1</source>
        <translation>Lettura dei prodotti non riuscita: %1</translation>
    </message>
    <message>
        <source>Catalog read failed: %1</source>
        <translation>Lettura del catalogo non riuscita: %1</translation>
    </message>
    <message>
        <source>%1 does not stock “%2”; it could not be activated: %3</source>
        <translation>%1 non ha in magazzino «%2»; non è stato possibile attivarlo lì: %3</translation>
    </message>
    <message>
        <source>The stock of “%1” at %2 could not be set: %3</source>
        <translation>Impossibile impostare la giacenza di «%1» presso %2: %3</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Sede %1</translation>
    </message>
    <message>
        <source>Stock counts could not be read: %1; no stock was sent</source>
        <translation>Impossibile leggere le giacenze: %1; nessuna giacenza è stata inviata</translation>
    </message>
    <message>
        <source>“%1”: Square counts %2 there, a figure with a fraction: its stock was left as it stands on both sides</source>
        <translation>«%1»: Square vi conta %2, una cifra con decimali: la giacenza è rimasta com’è su entrambi i lati</translation>
    </message>
    <message>
        <source>No Square location is chosen: no stock counts were sent</source>
        <translation>Nessuna sede Square scelta: nessuna giacenza è stata inviata</translation>
    </message>
    <message>
        <source>%1 It may already exist in %2: the next push takes it up without making another.</source>
        <translation>%1 Potrebbe già esistere in %2: il prossimo invio lo riprende senza crearne un altro.</translation>
    </message>
    <message>
        <source>SKU %1 is already %2&apos;s in %3</source>
        <translation>Lo SKU %1 è già di %2 in %3</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; has no title where &quot;%3&quot; belongs; nothing was read or written there</source>
        <translation>La colonna %1 del foglio «%2» non ha titolo dove va «%3»; lì non è stato letto né scritto nulla</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; is headed &quot;%3&quot; where &quot;%4&quot; belongs; nothing was read or written there</source>
        <translation>La colonna %1 del foglio «%2» ha il titolo «%3» dove va «%4»; lì non è stato letto né scritto nulla</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number; left as it was</source>
        <translation>%1 «%2» non è un numero; lasciato com’era</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>Internal SKU %1 is row %2&apos;s; offered as an item of its own</source>
        <translation>Lo SKU interno %1 è della riga %2; proposto come articolo a sé</translation>
    </message>
    <message>
        <source>Repeats the Internal SKU %1 of row %2; left unticked</source>
        <translation>Ripete lo SKU interno %1 della riga %2; lasciato non selezionato</translation>
    </message>
    <message>
        <source>repeats the Internal SKU %1 of row %2; not applied</source>
        <translation>ripete lo SKU interno %1 della riga %2; non applicato</translation>
    </message>
    <message>
        <source>Serial %1 is on rows %2 of &quot;%3&quot;; imported once, from row %4</source>
        <translation>Il numero di serie %1 è nelle righe %2 di «%3»; importato una volta, dalla riga %4</translation>
    </message>
</context>
<context>
    <name>InventoryCSVActions</name>
    <message>
        <source>Importing items…</source>
        <translation>Importazione articoli…</translation>
    </message>
</context>
<context>
    <name>InventoryColumn</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interno</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Sub / Type</source>
        <translation>Sottocat. / Tipo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>InventoryFormModel</name>
    <message>
        <source>Edit Internal Component</source>
        <translation>Modifica componente interno</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifica articolo</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Aggiungi componente interno</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>InventoryFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>InventoryListModel</name>
    <message>
        <source>Showing %1 of %2</source>
        <translation>Visualizzati %1 di %2</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Elimina %1 articoli</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Eliminare davvero &quot;%1&quot;? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action cannot be undone.</source>
        <translation>Eliminare davvero %1 articoli? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source> (all)</source>
        <translation> (tutti)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All (%1)</source>
        <translation>Seleziona tutto (%1)</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Il file CSV è vuoto.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>Importati %1 articoli.</translation>
    </message>
    <message>
        <source>Delete 1 item?</source>
        <translation>Eliminare 1 articolo?</translation>
    </message>
    <message>
        <source>Delete %1 items?</source>
        <translation>Eliminare %1 articoli?</translation>
    </message>
    <message>
        <source>The items leave the inventory and every list. This action cannot be undone.</source>
        <translation>Gli articoli escono dall’inventario e da ogni elenco. Questa azione non può essere annullata.</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>«%1» eliminato</translation>
    </message>
    <message>
        <source>Deleted %1 items: %2</source>
        <translation>%1 articoli eliminati: %2</translation>
    </message>
</context>
<context>
    <name>InventoryListView</name>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Search by name, SKU, category, location...</source>
        <translation>Cerca per nome, SKU, categoria, ubicazione...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>New Component Field</source>
        <translation>Nuovo campo componente</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Inserisci un nome per il nuovo campo componente.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nome del campo</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Aggiunta rapida</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Aggiungi prodotto</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Aggiungi componente interno</translation>
    </message>
    <message>
        <source>Bulk Add Items</source>
        <translation>Aggiunta articoli in blocco</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Scarica modello</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>InventoryMenu</name>
    <message>
        <source>Bulk Add Items…</source>
        <translation>Aggiungi articoli in blocco…</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>New Item…</source>
        <translation>Nuovo articolo…</translation>
    </message>
    <message>
        <source>Quick Add…</source>
        <translation>Aggiunta rapida…</translation>
    </message>
</context>
<context>
    <name>InventoryPagingFooter</name>
    <message>
        <source>Load More</source>
        <translation>Carica altri</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
</context>
<context>
    <name>InventorySelectionBar</name>
    <message>
        <source>(Ctrl+click to toggle, Shift+click to range-select)</source>
        <translation>(Ctrl+clic per alternare, Maiusc+clic per selezionare un intervallo)</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Modifica selezionati</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>InventoryTab</name>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interni</translation>
    </message>
</context>
<context>
    <name>InventoryTableDelegate</name>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
</context>
<context>
    <name>InventoryTableView</name>
    <message>
        <source>View Details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Push to Google Sheets</source>
        <translation>Invia a Google Sheets</translation>
    </message>
    <message>
        <source>Push to Shopify</source>
        <translation>Invia a Shopify</translation>
    </message>
    <message>
        <source>Push to Square</source>
        <translation>Invia a Square</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Elimina %1 articoli</translation>
    </message>
</context>
<context>
    <name>JsonReply</name>
    <message>
        <source>The reply is not valid JSON.</source>
        <translation>La risposta non è un JSON valido.</translation>
    </message>
    <message>
        <source>The reply does not have the expected form.</source>
        <translation>La risposta non ha la forma prevista.</translation>
    </message>
    <message>
        <source>The reply&apos;s “%1” is missing or not of the expected type.</source>
        <translation>Nella risposta, «%1» manca o non è del tipo previsto.</translation>
    </message>
</context>
<context>
    <name>LabelCanvasView</name>
    <message>
        <source>Label Canvas</source>
        <translation>Area dell’etichetta</translation>
    </message>
</context>
<context>
    <name>LabelDesignRow</name>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
</context>
<context>
    <name>LabelDesignerInspector</name>
    <message>
        <source>PROPERTIES</source>
        <translation>PROPRIETÀ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Delete Element</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>Text or {{placeholder}}</source>
        <translation>Testo o {{placeholder}}</translation>
    </message>
    <message>
        <source>Insert Placeholder:</source>
        <translation>Inserisci segnaposto:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
</context>
<context>
    <name>LabelDesignerModel</name>
    <message>
        <source>Label Designer: </source>
        <translation>Editor di etichette: </translation>
    </message>
</context>
<context>
    <name>LabelDesignerView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Formato etichetta</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>About production labels</source>
        <translation>Informazioni sulle etichette di produzione</translation>
    </message>
    <message>
        <source>ELEMENTS</source>
        <translation>ELEMENTI</translation>
    </message>
    <message>
        <source>Select an element to edit its properties</source>
        <translation>Seleziona un elemento per modificarne le proprietà</translation>
    </message>
    <message>
        <source>Select an image for the label</source>
        <translation>Seleziona un’immagine per l’etichetta</translation>
    </message>
    <message>
        <source>Production Label</source>
        <translation>Etichetta di produzione</translation>
    </message>
    <message>
        <source>When enabled, this label is intended for manufacturing and serialized unit printing. Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) will be shown.</source>
        <translation>Se attiva, questa etichetta è destinata alla produzione e alla stampa delle unità serializzate. Vengono mostrati solo i segnaposto di produzione (nome prodotto, numero di serie, data di produzione, ecc.).</translation>
    </message>
    <message>
        <source>This label size (30333) automatically prints two identical copies stacked on a single 1&quot; × 0.5&quot; label.</source>
        <translation>Questo formato (30333) stampa automaticamente due copie identiche sovrapposte su un’unica etichetta da 1&quot; × 0.5&quot;.</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Nessun modello</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsModel</name>
    <message>
        <source>%1 elements</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>Delete label design &quot;%1&quot;? This cannot be undone.</source>
        <translation>Eliminare il design di etichetta &quot;%1&quot;? L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsView</name>
    <message>
        <source>New Design</source>
        <translation>Nuovo design</translation>
    </message>
    <message>
        <source>No label designs yet.</source>
        <translation>Ancora nessun design di etichetta.</translation>
    </message>
    <message>
        <source>Create a design to visually lay out label content.</source>
        <translation>Crea un design per disporre visivamente il contenuto dell’etichetta.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Elimina design di etichetta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Import .dymo</source>
        <translation>Importa .dymo</translation>
    </message>
    <message>
        <source>Select a DYMO label file to import</source>
        <translation>Seleziona un file di etichetta DYMO da importare</translation>
    </message>
    <message>
        <source>DYMO label files</source>
        <translation>File di etichette DYMO</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>File XML</translation>
    </message>
</context>
<context>
    <name>LabelElementType</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
</context>
<context>
    <name>LabelLibraryModel</name>
    <message>
        <source>%1 pre-built designs across %2 concepts</source>
        <translation>%1 design pronti in %2 concetti</translation>
    </message>
    <message>
        <source>Load All (%1)</source>
        <translation>Carica tutti (%1)</translation>
    </message>
    <message>
        <source>Load %1 (%2)</source>
        <translation>Carica %1 (%2)</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 caricato</translation>
    </message>
    <message>
        <source>Loaded %1 designs</source>
        <translation>%1 design caricati</translation>
    </message>
    <message>
        <source>Loaded %1 %2 designs</source>
        <translation>%1 design %2 caricati</translation>
    </message>
</context>
<context>
    <name>LabelLibraryRow</name>
    <message>
        <source>Loaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Load Design</source>
        <translation>Carica design</translation>
    </message>
</context>
<context>
    <name>LabelLibraryTexts</name>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Riparazione</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Spedizione</translation>
    </message>
    <message>
        <source>Specialty</source>
        <translation>Speciali</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Etichetta prezzo</translation>
    </message>
    <message>
        <source>Inventory Tag</source>
        <translation>Etichetta inventario</translation>
    </message>
    <message>
        <source>Shelf Label</source>
        <translation>Etichetta scaffale</translation>
    </message>
    <message>
        <source>Small Price Sticker</source>
        <translation>Adesivo prezzo piccolo</translation>
    </message>
    <message>
        <source>QR Asset Tag</source>
        <translation>Etichetta cespite QR</translation>
    </message>
    <message>
        <source>Bin Tag</source>
        <translation>Etichetta contenitore</translation>
    </message>
    <message>
        <source>Shelf Edge Price</source>
        <translation>Prezzo bordo scaffale</translation>
    </message>
    <message>
        <source>Large Bin Label</source>
        <translation>Etichetta contenitore grande</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di stoccaggio</translation>
    </message>
    <message>
        <source>Repair Tag</source>
        <translation>Etichetta riparazione</translation>
    </message>
    <message>
        <source>Repair Intake</source>
        <translation>Accettazione riparazione</translation>
    </message>
    <message>
        <source>Customer Pickup</source>
        <translation>Ritiro cliente</translation>
    </message>
    <message>
        <source>Shipping Label</source>
        <translation>Etichetta di spedizione</translation>
    </message>
    <message>
        <source>Packing Slip</source>
        <translation>Distinta di imballaggio</translation>
    </message>
    <message>
        <source>Box Label</source>
        <translation>Etichetta scatola</translation>
    </message>
    <message>
        <source>Return Label</source>
        <translation>Etichetta di reso</translation>
    </message>
    <message>
        <source>Cable Tag</source>
        <translation>Etichetta cavo</translation>
    </message>
    <message>
        <source>Component Label</source>
        <translation>Etichetta componente</translation>
    </message>
    <message>
        <source>Date Sticker</source>
        <translation>Adesivo data</translation>
    </message>
    <message>
        <source>Serial Tag</source>
        <translation>Etichetta seriale</translation>
    </message>
</context>
<context>
    <name>LabelLibraryView</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Libreria etichette</translation>
    </message>
</context>
<context>
    <name>LabelPlaceholder</name>
    <message>
        <source>WO Title</source>
        <translation>Titolo OdL</translation>
    </message>
    <message>
        <source>WO ID</source>
        <translation>N. OdL</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nome attività</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nome articolo</translation>
    </message>
    <message>
        <source>Item SKU</source>
        <translation>SKU articolo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message>
        <source>Reorder Pt</source>
        <translation>Punto riordino</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Data odierna</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
</context>
<context>
    <name>LabelPreviewView</name>
    <message>
        <source>No template</source>
        <translation>Nessun modello</translation>
    </message>
</context>
<context>
    <name>LabelStandIns</name>
    <message>
        <source>may not scan on 203-dpi printers</source>
        <translation>potrebbe non essere leggibile con stampanti a 203 dpi</translation>
    </message>
</context>
<context>
    <name>LabelTemplateRow</name>
    <message>
        <source>Built-in</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>Eliminare «%1»? L’operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Carica predefiniti</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>No label templates configured.</source>
        <translation>Nessun modello di etichetta configurato.</translation>
    </message>
    <message>
        <source>Click &quot;Load Defaults&quot; to add standard Dymo label sizes.</source>
        <translation>Fai clic su «Carica predefiniti» per aggiungere i formati di etichetta Dymo standard.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>LastSyncSection</name>
    <message>
        <source>Last push: </source>
        <translation>Ultimo invio: </translation>
    </message>
    <message>
        <source>Last pull: </source>
        <translation>Ultimo recupero: </translation>
    </message>
</context>
<context>
    <name>LinkToLocalSection</name>
    <message>
        <source>Link to Local Item</source>
        <translation>Collega a un articolo locale</translation>
    </message>
    <message>
        <source>Search local items...</source>
        <translation>Cerca articoli locali...</translation>
    </message>
    <message>
        <source>Local Item</source>
        <translation>Articolo locale</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Q.tà</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Link this %1 import to a local item to copy its quantity, unit cost, and sale price.</source>
        <translation>Collega questa importazione %1 a un articolo locale per copiarne quantità, costo unitario e prezzo di vendita.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 — no internal SKU</source>
        <translation>%1 — nessuno SKU interno</translation>
    </message>
    <message>
        <source>%1 has no Internal SKU. Set one on the local item first to enable linking.</source>
        <translation>%1 non ha uno SKU interno. Impostane uno sull’articolo locale per abilitare il collegamento.</translation>
    </message>
    <message>
        <source>Will sync from: </source>
        <translation>Verrà sincronizzato da: </translation>
    </message>
    <message>
        <source>On save, this %1 item will get the local item&apos;s quantity, unit cost, and sale price.</source>
        <translation>Al salvataggio, questo articolo %1 riceverà quantità, costo unitario e prezzo di vendita dell’articolo locale.</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>Password must be at least 8 characters.</source>
        <translation>La password deve contenere almeno 8 caratteri.</translation>
    </message>
    <message>
        <source>Password reset email sent. Check your inbox.</source>
        <translation>Email per reimpostare la password inviata. Controlla la posta in arrivo.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Email o password non validi.</translation>
    </message>
    <message>
        <source>Invalid credentials.</source>
        <translation>Credenziali non valide.</translation>
    </message>
    <message>
        <source>Server error (%1).</source>
        <translation>Errore del server (%1).</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nome visualizzato</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Almeno 8 caratteri</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crea account</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>Creazione account...</translation>
    </message>
    <message>
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Inserisci la tua email e ti invieremo un link per reimpostare la password.</translation>
    </message>
    <message>
        <source>Send Reset Link</source>
        <translation>Invia link</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Torna all&apos;accesso</translation>
    </message>
</context>
<context>
    <name>LoopbackAuthServer</name>
    <message>
        <source>Connected — you can close this window</source>
        <translation>Connesso — puoi chiudere questa finestra</translation>
    </message>
    <message>
        <source>Quenbridge has the connection.</source>
        <translation>Quenbridge è ora connesso.</translation>
    </message>
    <message>
        <source>Authorization failed: %1</source>
        <translation>Autorizzazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Nothing was connected. You can close this window and try again from Quenbridge.</source>
        <translation>Non è stato collegato nulla. Puoi chiudere questa finestra e riprovare da Quenbridge.</translation>
    </message>
    <message>
        <source>OAuth callback timed out</source>
        <translation>Tempo scaduto per la risposta OAuth</translation>
    </message>
    <message>
        <source>Could not bind to port %1</source>
        <translation>Impossibile usare la porta %1</translation>
    </message>
    <message>
        <source>Could not create socket</source>
        <translation>Impossibile creare il socket</translation>
    </message>
    <message>
        <source>Could not listen</source>
        <translation>Impossibile restare in ascolto</translation>
    </message>
    <message>
        <source>This window was replaced by a newer one</source>
        <translation>Questa finestra è stata sostituita da una più recente</translation>
    </message>
    <message>
        <source>Nothing was connected here. Finish the connection in the newest window Quenbridge opened.</source>
        <translation>Qui non è stato collegato nulla. Completa il collegamento nella finestra più recente aperta da Quenbridge.</translation>
    </message>
    <message>
        <source>the request did not come from the connection Quenbridge is waiting for</source>
        <translation>la richiesta non proviene dal collegamento che Quenbridge sta aspettando</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryModel</name>
    <message>
        <source>Label added to queue</source>
        <translation>Etichetta aggiunta alla coda</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Aggiungi alla coda</translation>
    </message>
    <message>
        <source>Label Design</source>
        <translation>Design etichetta</translation>
    </message>
    <message>
        <source>No production label designs found. Create one in Settings → Label Designs.</source>
        <translation>Nessun design di etichetta di produzione trovato. Creane uno in Impostazioni → Design di etichette.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Label Values</source>
        <translation>Valori etichetta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Include Mfg Date</source>
        <translation>Includi data prod.</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Etichetta manuale</translation>
    </message>
    <message>
        <source>Select a design...</source>
        <translation>Seleziona un design...</translation>
    </message>
</context>
<context>
    <name>MediaSection</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Scegli immagine</translation>
    </message>
</context>
<context>
    <name>MultiSelectionBar</name>
    <message>
        <source>— edit fields below, press Return or Apply All</source>
        <translation>— modifica i campi sotto, premi Invio o Applica tutto</translation>
    </message>
    <message>
        <source>Queue Labels</source>
        <translation>Metti etichette in coda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>This will permanently delete the selected serialized units. This cannot be undone.</source>
        <translation>Le unità serializzate selezionate verranno eliminate definitivamente. L&apos;operazione non può essere annullata.</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Decoding error: %1</source>
        <translation>Errore di decodifica: %1</translation>
    </message>
    <message>
        <source>Rate limited, please try again later</source>
        <translation>Troppe richieste, riprova più tardi</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Risposta del server non valida</translation>
    </message>
    <message>
        <source>Unauthorized — session expired or credentials invalid</source>
        <translation>Non autorizzato: sessione scaduta o credenziali non valide</translation>
    </message>
    <message>
        <source>No data received</source>
        <translation>Nessun dato ricevuto</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be unpacked: it is damaged, or it grows past %1 MB as only a decompression bomb does.</source>
        <translation>Non è stato possibile decomprimere la risposta del server: è danneggiata, oppure supera %1 MB come fa solo una bomba di decompressione.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered; it may have carried out the request, so it was not sent again.</source>
        <translation>La connessione si è interrotta prima che il server rispondesse; potrebbe aver eseguito la richiesta, quindi non è stata inviata di nuovo.</translation>
    </message>
</context>
<context>
    <name>NewCustomerSheet</name>
    <message>
        <source>New Customer</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>NewLabelDesignSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nome del design</translation>
    </message>
    <message>
        <source>e.g. Work Order Tag</source>
        <translation>es. Cartellino ordine di lavoro</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Formato etichetta</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>New Label Design</source>
        <translation>Nuovo design di etichetta</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Seleziona un formato etichetta...</translation>
    </message>
</context>
<context>
    <name>OAuthError</name>
    <message>
        <source>OAuth server error: %1</source>
        <translation>Errore del server OAuth: %1</translation>
    </message>
    <message>
        <source>Missing credentials: %1</source>
        <translation>Credenziali mancanti: %1</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Scambio del token non riuscito: %1</translation>
    </message>
    <message>
        <source>Authorization was declined (%1)</source>
        <translation>L&apos;autorizzazione è stata rifiutata (%1)</translation>
    </message>
</context>
<context>
    <name>PdfSavePanel</name>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
</context>
<context>
    <name>PrintFeedback</name>
    <message>
        <source>Could not open the report: no application for HTML files. Saved as %1.</source>
        <translation>Impossibile aprire il report: nessuna applicazione per i file HTML. Salvato come %1.</translation>
    </message>
    <message>
        <source>Could not save the report: %1. Report copied to the clipboard.</source>
        <translation>Impossibile salvare il report: %1. Report copiato negli appunti.</translation>
    </message>
    <message>
        <source>Could not save the report: %1.</source>
        <translation>Impossibile salvare il report: %1.</translation>
    </message>
    <message>
        <source>Could not open the labels: no application for HTML files. Saved as %1.</source>
        <translation>Impossibile aprire le etichette: nessuna applicazione per i file HTML. Salvate come %1.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1. Labels copied to the clipboard.</source>
        <translation>Impossibile salvare le etichette: %1. Etichette copiate negli appunti.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1.</source>
        <translation>Impossibile salvare le etichette: %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueModel</name>
    <message>
        <source>Printing %1 labels</source>
        <translation>Stampa di %1 etichette</translation>
    </message>
    <message>
        <source>Cleared printed entries</source>
        <translation>Voci stampate cancellate</translation>
    </message>
    <message>
        <source>Could not print on %1: %2</source>
        <translation>Impossibile stampare su %1: %2</translation>
    </message>
    <message>
        <source>Try %1, which holds %2.</source>
        <translation>Prova %1, che contiene %2.</translation>
    </message>
    <message>
        <source>Try %1.</source>
        <translation>Prova %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueRowDelegate</name>
    <message>
        <source>Print All</source>
        <translation>Stampa tutto</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 etichette</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Stampato</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
</context>
<context>
    <name>PrintQueueRows</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>PrintQueueSheet</name>
    <message>
        <source>Print Queue</source>
        <translation>Coda di stampa</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>PrintQueueView</name>
    <message>
        <source>Print Queue</source>
        <translation>Coda di stampa</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Etichetta manuale</translation>
    </message>
    <message>
        <source>No labels in queue</source>
        <translation>Nessuna etichetta in coda</translation>
    </message>
    <message>
        <source>Add serial numbers to automatically generate labels, or add a manual label.</source>
        <translation>Aggiungi numeri di serie per generare automaticamente le etichette, oppure aggiungi un&apos;etichetta manuale.</translation>
    </message>
    <message>
        <source>Clear Printed (%1)</source>
        <translation>Cancella stampate (%1)</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Seriale: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerError</name>
    <message>
        <source>Print server not found</source>
        <translation>Server di stampa non trovato</translation>
    </message>
    <message>
        <source>Invalid response from print server</source>
        <translation>Risposta non valida dal server di stampa</translation>
    </message>
    <message>
        <source>Could not connect to print server</source>
        <translation>Impossibile connettersi al server di stampa</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be read: %1</source>
        <translation>Impossibile leggere la risposta del server di stampa: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost before it answered. It may have printed these labels: check the printer before printing them again.</source>
        <translation>La connessione al server di stampa si è interrotta prima della risposta. Potrebbe aver stampato queste etichette: controlla la stampante prima di stamparle di nuovo.</translation>
    </message>
</context>
<context>
    <name>PrintServerPrinterRow</name>
    <message>
        <source>Label size validation enabled</source>
        <translation>Verifica del formato etichetta attiva</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Stampa pagina di prova</translation>
    </message>
    <message>
        <source>Sending test page</source>
        <translation>Invio della pagina di prova</translation>
    </message>
    <message>
        <source>Test sent!</source>
        <translation>Prova inviata!</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Prova non riuscita</translation>
    </message>
</context>
<context>
    <name>PrintServerRow</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsModel</name>
    <message>
        <source>%1 printer</source>
        <translation>%1 stampante</translation>
    </message>
    <message>
        <source>%1 printers</source>
        <translation>%1 stampanti</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;? You can re-add it later.</source>
        <translation>Rimuovere «%1»? Potrai aggiungerlo di nuovo in seguito.</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsView</name>
    <message>
        <source>Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles format conversion for Dymo, Zebra, Brother, and ESC/POS printers.</source>
        <translation>Collegati a un server di stampa Raspberry Pi della tua rete per stampare etichette termiche. Il server converte il formato per stampanti Dymo, Zebra, Brother ed ESC/POS.</translation>
    </message>
    <message>
        <source>Network Discovery</source>
        <translation>Rilevamento in rete</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Ricerca...</translation>
    </message>
    <message>
        <source>No print servers found on the network. Add one manually or ensure the server is running.</source>
        <translation>Nessun server di stampa trovato in rete. Aggiungine uno manualmente o verifica che il server sia in funzione.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Aggiungi server</translation>
    </message>
    <message>
        <source>No print servers configured.</source>
        <translation>Nessun server di stampa configurato.</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Print Servers (%1)</source>
        <translation>Server di stampa (%1)</translation>
    </message>
    <message>
        <source>Remove Print Server</source>
        <translation>Rimuovi server di stampa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the temporary folder cannot be used</source>
        <translation>la cartella temporanea non è utilizzabile</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>La stampa è stata annullata.</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentModel</name>
    <message>
        <source>Not assigned</source>
        <translation>Non assegnata</translation>
    </message>
    <message>
        <source>System Printers</source>
        <translation>Stampanti di sistema</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Server di stampa</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentView</name>
    <message>
        <source>Refresh Printers</source>
        <translation>Aggiorna stampanti</translation>
    </message>
    <message>
        <source>No label templates created yet.</source>
        <translation>Nessun modello di etichetta ancora creato.</translation>
    </message>
    <message>
        <source>Create label templates in the Labels section to assign printers.</source>
        <translation>Crea modelli di etichetta nella sezione Etichette per assegnare le stampanti.</translation>
    </message>
    <message>
        <source>Connect a printer or add a print server to assign templates.</source>
        <translation>Collega una stampante o aggiungi un server di stampa per assegnare i modelli.</translation>
    </message>
    <message>
        <source>Assign each label template to a system printer. When labels are queued for printing, they will be grouped by printer.</source>
        <translation>Assegna ogni modello di etichetta a una stampante di sistema. Le etichette in coda di stampa saranno raggruppate per stampante.</translation>
    </message>
    <message>
        <source>No system printers detected. Connect a printer and click Refresh.</source>
        <translation>Nessuna stampante di sistema rilevata. Collega una stampante e fai clic su Aggiorna.</translation>
    </message>
    <message>
        <source>Template Assignments</source>
        <translation>Assegnazione dei modelli</translation>
    </message>
    <message>
        <source>Detected Printers (%1)</source>
        <translation>Stampanti rilevate (%1)</translation>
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
        <translation>Controlla duplicati</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Scarica modello</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>ProductionFieldType</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>ProductionFieldsManager</name>
    <message>
        <source>Add Field</source>
        <translation>Aggiungi campo</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Campi di produzione</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Campi esistenti</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nome del campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>No custom production fields defined.</source>
        <translation>Nessun campo di produzione personalizzato definito.</translation>
    </message>
</context>
<context>
    <name>ProductionImportLauncher</name>
    <message>
        <source>Imported %1 unit</source>
        <translation>%1 unità importata</translation>
    </message>
    <message>
        <source>Imported %1 units</source>
        <translation>%1 unità importate</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewModel</name>
    <message>
        <source>%1 worksheet, %2 unit found</source>
        <translation>%1 foglio, %2 unità trovati</translation>
    </message>
    <message>
        <source>%1 worksheet, %2 units found</source>
        <translation>%1 foglio, %2 unità trovati</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 unit found</source>
        <translation>%1 fogli, %2 unità trovati</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 units found</source>
        <translation>%1 fogli, %2 unità trovati</translation>
    </message>
    <message>
        <source>Import %1 Unit</source>
        <translation>Importa %1 unità</translation>
    </message>
    <message>
        <source>Import %1 Units</source>
        <translation>Importa %1 unità</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewView</name>
    <message>
        <source>Import Production Units</source>
        <translation>Importa unità di produzione</translation>
    </message>
    <message>
        <source>Import Serialized Units</source>
        <translation>Importa unità serializzate</translation>
    </message>
    <message>
        <source>Search by serial number...</source>
        <translation>Cerca per numero di serie...</translation>
    </message>
    <message>
        <source>No per-item worksheets found</source>
        <translation>Nessun foglio per articolo trovato</translation>
    </message>
    <message>
        <source>Push serialized units to Google Sheets first, or create per-item worksheets with columns: Serial Number, Status, Mfg Date, Notes</source>
        <translation>Invia prima le unità serializzate a Google Sheets oppure crea fogli per articolo con le colonne: Serial Number, Status, Mfg Date, Notes</translation>
    </message>
    <message>
        <source>Match all worksheets to import</source>
        <translation>Abbina tutti i fogli per importare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Seleziona un articolo...</translation>
    </message>
</context>
<context>
    <name>ProductionItemBar</name>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campi</translation>
    </message>
    <message>
        <source>Import from Sheets</source>
        <translation>Importa da Sheets</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Coda di stampa</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Seleziona un articolo...</translation>
    </message>
    <message>
        <source>Import serialized units from Google Sheets</source>
        <translation>Importa unità con numero di serie da Google Sheets</translation>
    </message>
    <message>
        <source>Connect Google Sheets first</source>
        <translation>Collega prima Google Sheets</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsModel</name>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Eliminare davvero «%1»?</translation>
    </message>
    <message>
        <source>All defaults already exist</source>
        <translation>Tutti i predefiniti esistono già</translation>
    </message>
    <message>
        <source>%1 production label(s) created</source>
        <translation>%1 etichetta/e di produzione create</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Carica predefiniti</translation>
    </message>
    <message>
        <source>Production labels are automatically applied when serial numbers are added. Use placeholders like {{serial_number}} and {{product_name}} for dynamic content.</source>
        <translation>Le etichette di produzione vengono applicate automaticamente quando si aggiungono numeri di serie. Usa segnaposto come {{serial_number}} e {{product_name}} per i contenuti dinamici.</translation>
    </message>
    <message>
        <source>No production labels configured.</source>
        <translation>Nessuna etichetta di produzione configurata.</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; to create the standard set.</source>
        <translation>Fai clic su «%1» per creare il set standard.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Elimina design di etichetta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ProductionLabelRow</name>
    <message>
        <source>Dual</source>
        <translation>Doppia</translation>
    </message>
</context>
<context>
    <name>ProductionOrderCard</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Modifica ordine</translation>
    </message>
    <message>
        <source>Delete Order</source>
        <translation>Elimina ordine</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 articolo</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 articoli</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Ordine di magazzino</translation>
    </message>
    <message>
        <source>No Customer</source>
        <translation>Nessun cliente</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Scadenza: da definire</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Scadenza: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormModel</name>
    <message>
        <source>The next order number could not be read: %1</source>
        <translation>Impossibile leggere il prossimo numero d&apos;ordine: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormView</name>
    <message>
        <source>New Production Order</source>
        <translation>Nuovo ordine di produzione</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Modifica ordine</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Dettagli ordine</translation>
    </message>
    <message>
        <source>Order #</source>
        <translation>Ordine n.</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Order Type</source>
        <translation>Tipo di ordine</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Cerca clienti...</translation>
    </message>
    <message>
        <source>Or enter name manually</source>
        <translation>Oppure inserisci il nome manualmente</translation>
    </message>
    <message>
        <source>New Customer</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date Ordered: Now</source>
        <translation>Data ordine: adesso</translation>
    </message>
    <message>
        <source>Date Ordered</source>
        <translation>Data ordine</translation>
    </message>
    <message>
        <source>Due Date: TBD</source>
        <translation>Scadenza: da definire</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ProductionOrderLinesEditor</name>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>No manufactured items found. Mark items as &quot;Manufactured In-House&quot; in Inventory.</source>
        <translation>Nessun articolo prodotto trovato. Contrassegna gli articoli come &quot;Prodotto internamente&quot; in Inventario.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListModel</name>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Tutti gli stati</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare l&apos;ordine &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListView</name>
    <message>
        <source>No Order History</source>
        <translation>Nessuno storico ordini</translation>
    </message>
    <message>
        <source>Completed and canceled orders will appear here.</source>
        <translation>Gli ordini completati e annullati appariranno qui.</translation>
    </message>
    <message>
        <source>No Production Orders</source>
        <translation>Nessun ordine di produzione</translation>
    </message>
    <message>
        <source>Create a production order to track manufactured items.</source>
        <translation>Crea un ordine di produzione per seguire gli articoli prodotti.</translation>
    </message>
    <message>
        <source>Search orders...</source>
        <translation>Cerca ordini...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>Nuovo ordine</translation>
    </message>
    <message>
        <source>Delete Production Order</source>
        <translation>Elimina ordine di produzione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ProductionScreenModel</name>
    <message>
        <source>Invalid CSV file</source>
        <translation>File CSV non valido</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Preparing the import preview…</source>
        <translation>Preparazione dell’anteprima di importazione…</translation>
    </message>
</context>
<context>
    <name>ProductionSortField</name>
    <message>
        <source>Mfg Date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Orders</source>
        <translation>Ordini</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Seriali</translation>
    </message>
</context>
<context>
    <name>ProductionUnitsPane</name>
    <message>
        <source>No Units</source>
        <translation>Nessuna unità</translation>
    </message>
    <message>
        <source>Use Quick Add to create serialized units.</source>
        <translation>Usa Aggiunta rapida per creare unità con numero di serie.</translation>
    </message>
    <message>
        <source>Expand Quick Add</source>
        <translation>Apri Aggiunta rapida</translation>
    </message>
    <message>
        <source>No units match your filters.</source>
        <translation>Nessuna unità corrisponde ai filtri.</translation>
    </message>
</context>
<context>
    <name>ProductionView</name>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Select a serialized item to view production units</source>
        <translation>Seleziona un articolo con numero di serie per vedere le unità di produzione</translation>
    </message>
    <message>
        <source>No Serialized Items</source>
        <translation>Nessun articolo con numero di serie</translation>
    </message>
    <message>
        <source>Mark an inventory item as &quot;Serialized&quot; to track individual units here.</source>
        <translation>Contrassegna un articolo di magazzino come &quot;Con numero di serie&quot; per seguire qui le singole unità.</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsModel</name>
    <message>
        <source>Delete tag &quot;%1&quot;?</source>
        <translation>Eliminare il tag &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsView</name>
    <message>
        <source>New tag name</source>
        <translation>Nome del nuovo tag</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>No Progress Tags</source>
        <translation>Nessun tag di avanzamento</translation>
    </message>
    <message>
        <source>Add tags to visually track work order progress.</source>
        <translation>Aggiungi tag per seguire visivamente l&apos;avanzamento degli ordini di lavoro.</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Nome del tag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Elimina tag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ProviderConnectionCard</name>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Richiede attenzione</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Ricollega</translation>
    </message>
</context>
<context>
    <name>ProviderLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Sede</translation>
    </message>
    <message>
        <source>No locations loaded</source>
        <translation>Nessuna sede caricata</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
</context>
<context>
    <name>ProviderSettingsFrame</name>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>QuantityPricingSection</name>
    <message>
        <source>Quantity &amp; Pricing</source>
        <translation>Quantità e prezzi</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>e.g. spool</source>
        <translation>es. bobina</translation>
    </message>
    <message>
        <source>Custom Unit</source>
        <translation>Unità personalizzata</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto di riordino</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
</context>
<context>
    <name>Quenbridge_AppApp</name>
    <message>
        <source>This store is open read-only: its file or its folder cannot be written, so no change is saved.</source>
        <translation>Questo archivio è aperto in sola lettura: il suo file o la sua cartella non sono scrivibili, quindi nessuna modifica viene salvata.</translation>
    </message>
</context>
<context>
    <name>QuickAddFoundCard</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuisci</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumenta</translation>
    </message>
    <message>
        <source>Item Found</source>
        <translation>Articolo trovato</translation>
    </message>
    <message>
        <source>Current Qty</source>
        <translation>Q.tà attuale</translation>
    </message>
    <message>
        <source>Adjust Quantity:</source>
        <translation>Regola quantità:</translation>
    </message>
</context>
<context>
    <name>QuickAddNewItemCard</name>
    <message>
        <source>Item Name *</source>
        <translation>Nome dell&apos;articolo *</translation>
    </message>
    <message>
        <source>SKU *</source>
        <translation>SKU *</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Create Item</source>
        <translation>Crea articolo</translation>
    </message>
    <message>
        <source>Quick add a new item with this barcode:</source>
        <translation>Aggiungi rapidamente un nuovo articolo con questo codice a barre:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Q.tà</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>QuickAddPanel</name>
    <message>
        <source>Quick Add Serials</source>
        <translation>Aggiunta rapida seriali</translation>
    </message>
    <message>
        <source>Start Serial</source>
        <translation>Seriale iniziale</translation>
    </message>
    <message>
        <source>End Serial</source>
        <translation>Seriale finale</translation>
    </message>
    <message>
        <source>Manual Override</source>
        <translation>Inserimento manuale</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Apply Quick Add</source>
        <translation>Applica aggiunta rapida</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Default start uses last numeric serial + 1; if none, starts at 1.</source>
        <translation>L&apos;inizio predefinito è l&apos;ultimo seriale numerico + 1; se non c&apos;è, parte da 1.</translation>
    </message>
    <message>
        <source>Add %1 units?</source>
        <translation>Aggiungere %1 unità?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddModel</name>
    <message>
        <source>Add %1 to Stock</source>
        <translation>Aggiungi %1 alle scorte</translation>
    </message>
    <message>
        <source>Remove %1 from Stock</source>
        <translation>Rimuovi %1 dalle scorte</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot; (now %3)</source>
        <translation>Aggiunto %1 a &quot;%2&quot; (ora %3)</translation>
    </message>
    <message>
        <source>No item found for &quot;%1&quot;</source>
        <translation>Nessun articolo trovato per &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; with qty %2</source>
        <translation>Creato &quot;%1&quot; con quantità %2</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddView</name>
    <message>
        <source>Lookup</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Aggiunta rapida</translation>
    </message>
    <message>
        <source>Scan or enter a barcode to find or add inventory</source>
        <translation>Scansiona o inserisci un codice a barre per trovare o aggiungere inventario</translation>
    </message>
    <message>
        <source>Barcode / SKU...</source>
        <translation>Codice a barre / SKU...</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scansiona codice a barre</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrderRow</name>
    <message>
        <source>Email work order</source>
        <translation>Invia l’ordine di lavoro via e-mail</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrdersCard</name>
    <message>
        <source>No work orders yet.</source>
        <translation>Ancora nessun ordine di lavoro.</translation>
    </message>
</context>
<context>
    <name>RecordTransactionModel</name>
    <message>
        <source>Stock of &quot;%1&quot; would be out of range</source>
        <translation>La giacenza di «%1» sarebbe fuori intervallo</translation>
    </message>
    <message>
        <source>Transaction recorded</source>
        <translation>Transazione registrata</translation>
    </message>
</context>
<context>
    <name>RecordTransactionView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Registra transazione</translation>
    </message>
    <message>
        <source>Transaction Details</source>
        <translation>Dettagli della transazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select item...</source>
        <translation>Seleziona articolo...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Reference (PO#, Invoice#, etc.)</source>
        <translation>Riferimento (n. ordine, n. fattura, ecc.)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Costo totale</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>RenameLabelTemplateSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Rinomina modello</translation>
    </message>
</context>
<context>
    <name>SKUFormat</name>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Category-Type-Product</source>
        <translation>Categoria-Tipo-Prodotto</translation>
    </message>
    <message>
        <source>Product CamelCase</source>
        <translation>Prodotto in CamelCase</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <translation>Modello personalizzato</translation>
    </message>
</context>
<context>
    <name>SaveFeedback</name>
    <message>
        <source>Save failed: </source>
        <translation>Salvataggio non riuscito: </translation>
    </message>
</context>
<context>
    <name>SerializedUnitStatus</name>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Riservata</translation>
    </message>
    <message>
        <source>Consigned</source>
        <translation>In conto vendita</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Venduta</translation>
    </message>
    <message>
        <source>In Repair</source>
        <translation>In riparazione</translation>
    </message>
    <message>
        <source>Defective</source>
        <translation>Difettosa</translation>
    </message>
</context>
<context>
    <name>ServerChangeSpool</name>
    <message>
        <source>The server&apos;s changes could not be set aside: %1</source>
        <translation>Impossibile mettere da parte le modifiche del server: %1</translation>
    </message>
    <message>
        <source>The server&apos;s changes could not be set aside: no private temporary folder could be made.</source>
        <translation>Impossibile mettere da parte le modifiche del server: non è stato possibile creare una cartella temporanea privata.</translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>Business Profile</source>
        <translation>Profilo dell’attività</translation>
    </message>
    <message>
        <source>Categories &amp; Types</source>
        <translation>Categorie e tipi</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campi componente</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Tag di avanzamento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message>
        <source>WO Templates</source>
        <translation>Modelli OdL</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Design di etichette</translation>
    </message>
    <message>
        <source>Labels &amp; Printing</source>
        <translation>Etichette e stampa</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Modelli di etichetta</translation>
    </message>
    <message>
        <source>Production Labels</source>
        <translation>Etichette di produzione</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Server di stampa</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Libreria etichette</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Team &amp; Users</source>
        <translation>Team e utenti</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integrazioni</translation>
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
        <translation>Sincronizzazione cloud</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Choose a section from the list.</source>
        <translation>Scegli una sezione dall’elenco.</translation>
    </message>
</context>
<context>
    <name>SheetSearchBar</name>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
</context>
<context>
    <name>ShopifyAdminAPI</name>
    <message>
        <source>Shopify refused the access token — reconnect Shopify in Settings → Shopify</source>
        <translation>Shopify ha rifiutato il token di accesso — ricollega Shopify in Impostazioni → Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifyReplies</name>
    <message>
        <source>The chosen Shopify location no longer exists</source>
        <translation>La sede Shopify scelta non esiste più</translation>
    </message>
    <message>
        <source>The inventory item no longer exists in Shopify</source>
        <translation>L’articolo di inventario non esiste più in Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifySettingsView</name>
    <message>
        <source>Shopify integration is disabled</source>
        <translation>L’integrazione con Shopify è disattivata</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Shopify</source>
        <translation>Attiva l’interruttore qui sopra per configurare e sincronizzare con Shopify</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Shopify</source>
        <translation>Scegli quali campi inviare durante la sincronizzazione con Shopify</translation>
    </message>
    <message>
        <source>Name / Title</source>
        <translation>Nome / Titolo</translation>
    </message>
    <message>
        <source>Shopify Import Selection</source>
        <translation>Selezione importazione Shopify</translation>
    </message>
    <message>
        <source>Fetching items from Shopify...</source>
        <translation>Recupero articoli da Shopify...</translation>
    </message>
    <message>
        <source>No items found on Shopify</source>
        <translation>Nessun articolo trovato su Shopify</translation>
    </message>
    <message>
        <source>Could not load items from Shopify</source>
        <translation>Impossibile caricare gli articoli da Shopify</translation>
    </message>
    <message>
        <source>%1 items on Shopify</source>
        <translation>%1 articoli su Shopify</translation>
    </message>
    <message>
        <source>Shop Domain</source>
        <translation>Dominio del negozio</translation>
    </message>
    <message>
        <source>my-store</source>
        <translation>mio-negozio</translation>
    </message>
</context>
<context>
    <name>SidebarDestination</name>
    <message>
        <source>Dashboard</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Distinte base</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Report costo del venduto</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro sincronizzazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operazioni</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>Quenbridge</source>
        <translation>Quenbridge</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Realizzato da Marrowind Gear</translation>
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
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Salva firma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Draw your signature below</source>
        <translation>Disegna la tua firma qui sotto</translation>
    </message>
</context>
<context>
    <name>SingleUnitPanel</name>
    <message>
        <source>Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select.</source>
        <translation>Seleziona una riga da modificare. Ctrl+clic o Maiusc+clic per la selezione multipla.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Rivenditore</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Ristampa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>SplashScreenView</name>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTARIO</translation>
    </message>
</context>
<context>
    <name>SquareSettingsView</name>
    <message>
        <source>Square integration is disabled</source>
        <translation>L’integrazione con Square è disattivata</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Square</source>
        <translation>Attiva l’interruttore qui sopra per configurare e sincronizzare con Square</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Square</source>
        <translation>Scegli quali campi inviare durante la sincronizzazione con Square</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Square Import Selection</source>
        <translation>Selezione importazione Square</translation>
    </message>
    <message>
        <source>Fetching items from Square...</source>
        <translation>Recupero articoli da Square...</translation>
    </message>
    <message>
        <source>No items found on Square</source>
        <translation>Nessun articolo trovato su Square</translation>
    </message>
    <message>
        <source>Could not load items from Square</source>
        <translation>Impossibile caricare gli articoli da Square</translation>
    </message>
    <message>
        <source>%1 items on Square</source>
        <translation>%1 articoli su Square</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerModel</name>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambra</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Vuoi davvero eliminare &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerView</name>
    <message>
        <source>Add Status</source>
        <translation>Aggiungi stato</translation>
    </message>
    <message>
        <source>Status Tags</source>
        <translation>Tag di stato</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>Nome dello stato</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>No status tags defined.</source>
        <translation>Nessun tag di stato definito.</translation>
    </message>
    <message>
        <source>Delete Status Tag</source>
        <translation>Elimina tag di stato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>StorageSection</name>
    <message>
        <source>Storage</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
</context>
<context>
    <name>SupabaseAuthService</name>
    <message>
        <source>Sign-in is not configured in this build.</source>
        <translation>L’accesso non è configurato in questa build.</translation>
    </message>
</context>
<context>
    <name>SyncActionsSection</name>
    <message>
        <source>Manual Sync</source>
        <translation>Sincronizzazione manuale</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Loading preview...</source>
        <translation>Caricamento anteprima...</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>Modifiche sovrascritte da cambiamenti più recenti di un altro dispositivo: %1</translation>
    </message>
    <message>
        <source>1 sync conflict waits for your decision</source>
        <translation>1 conflitto di sincronizzazione attende la tua decisione</translation>
    </message>
    <message>
        <source>%1 sync conflicts wait for your decision</source>
        <translation>%1 conflitti di sincronizzazione attendono la tua decisione</translation>
    </message>
</context>
<context>
    <name>SyncFieldsSection</name>
    <message>
        <source>Sync Fields</source>
        <translation>Campi sincronizzati</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
</context>
<context>
    <name>SyncLogModel</name>
    <message>
        <source>Sign in to see the sync log</source>
        <translation>Accedi per vedere il registro di sincronizzazione</translation>
    </message>
</context>
<context>
    <name>SyncLogRow</name>
    <message>
        <source>Entity Breakdown</source>
        <translation>Dettaglio per tipo di record</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 inviati</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 ricevuti</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errori</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avvisi</translation>
    </message>
</context>
<context>
    <name>SyncLogRowDelegate</name>
    <message>
        <source>Load More (%1 remaining)</source>
        <translation>Carica altri (%1 rimanenti)</translation>
    </message>
</context>
<context>
    <name>SyncLogView</name>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Loading sync history...</source>
        <translation>Caricamento della cronologia di sincronizzazione...</translation>
    </message>
    <message>
        <source>No sync history yet</source>
        <translation>Nessuna cronologia di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync events will appear here as they occur</source>
        <translation>Le sincronizzazioni appariranno qui man mano che avvengono</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Starting sync...</source>
        <translation>Avvio della sincronizzazione...</translation>
    </message>
    <message>
        <source>%1 sync...</source>
        <translation>Sincronizzazione %1...</translation>
    </message>
    <message>
        <source>Offline — queued for later</source>
        <translation>Offline — in coda per dopo</translation>
    </message>
    <message>
        <source>Cloud sync...</source>
        <translation>Sincronizzazione cloud...</translation>
    </message>
    <message>
        <source>Loading %1 preview...</source>
        <translation>Caricamento anteprima %1...</translation>
    </message>
    <message>
        <source>Loading preview from all providers...</source>
        <translation>Caricamento anteprima da tutti i fornitori...</translation>
    </message>
    <message>
        <source>Loading cloud preview...</source>
        <translation>Caricamento anteprima cloud...</translation>
    </message>
</context>
<context>
    <name>SyncRecordName</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sottocategoria</translation>
    </message>
    <message>
        <source>Item type</source>
        <translation>Tipo di articolo</translation>
    </message>
    <message>
        <source>Progress tag</source>
        <translation>Tag di avanzamento</translation>
    </message>
    <message>
        <source>Production field</source>
        <translation>Campo di produzione</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Formato etichetta</translation>
    </message>
    <message>
        <source>Work order template</source>
        <translation>Modello di ordine di lavoro</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profilo aziendale</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Ordine di lavoro</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Distinta base</translation>
    </message>
    <message>
        <source>Bill of materials line</source>
        <translation>Riga della distinta base</translation>
    </message>
    <message>
        <source>Serialized unit</source>
        <translation>Unità serializzata</translation>
    </message>
    <message>
        <source>Label design</source>
        <translation>Design di etichetta</translation>
    </message>
    <message>
        <source>Label picture</source>
        <translation>Immagine di etichetta</translation>
    </message>
    <message>
        <source>Printer assignment</source>
        <translation>Assegnazione della stampante</translation>
    </message>
    <message>
        <source>Production order</source>
        <translation>Ordine di produzione</translation>
    </message>
    <message>
        <source>Production field value</source>
        <translation>Valore del campo di produzione</translation>
    </message>
    <message>
        <source>Stock transaction</source>
        <translation>Movimento di magazzino</translation>
    </message>
    <message>
        <source>Production order line</source>
        <translation>Riga dell’ordine di produzione</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 «%2»</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>%1 sync failed: %2</source>
        <translation>Sincronizzazione %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 inviati</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 recuperati</translation>
    </message>
    <message>
        <source>%1 sync complete</source>
        <translation>Sincronizzazione %1 completata</translation>
    </message>
    <message>
        <source>(1 warning)</source>
        <translation>(1 avviso)</translation>
    </message>
    <message>
        <source>(%1 warnings)</source>
        <translation>(%1 avvisi)</translation>
    </message>
    <message>
        <source>%1 sync completed with 1 refused change</source>
        <translation>Sincronizzazione %1 completata con 1 modifica rifiutata</translation>
    </message>
    <message>
        <source>%1 sync completed with %2 refused changes</source>
        <translation>Sincronizzazione %1 completata con %2 modifiche rifiutate</translation>
    </message>
    <message>
        <source>%1 sync paused: %2 of %3 changes sent</source>
        <translation>Sincronizzazione %1 in pausa: %2 di %3 modifiche inviate</translation>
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
        <translation>…e 1 altra</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…e altre %1</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Push All</source>
        <translation>Invia tutto</translation>
    </message>
    <message>
        <source>Pull All</source>
        <translation>Recupera tutto</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Recupera</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Risolvi</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>%1 push...</source>
        <translation>Invio a %1...</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizzazione...</translation>
    </message>
    <message>
        <source>Sign in to sync</source>
        <translation>Accedi per sincronizzare</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>No provider is connected: connect Shopify, Square or Google Sheets in Settings.</source>
        <translation>Nessun fornitore connesso: collega Shopify, Square o Google Sheets nelle Impostazioni.</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <translation>1 conflitto</translation>
    </message>
    <message>
        <source>%1 conflicts</source>
        <translation>%1 conflitti</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>1 refused</source>
        <translation>1 rifiutato</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 rifiutati</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
</context>
<context>
    <name>TaxonomySectionCard</name>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Ancora nessuna categoria.</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nome della nuova categoria</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Sottocategorie</translation>
    </message>
    <message>
        <source>No subcategories yet.</source>
        <translation>Ancora nessuna sottocategoria.</translation>
    </message>
    <message>
        <source>New subcategory name</source>
        <translation>Nome della nuova sottocategoria</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Seleziona categoria</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Tipi di articolo</translation>
    </message>
    <message>
        <source>No item types yet.</source>
        <translation>Ancora nessun tipo di articolo.</translation>
    </message>
    <message>
        <source>New type name</source>
        <translation>Nome del nuovo tipo</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 articoli</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>TaxonomySettingsModel</name>
    <message>
        <source>Uncategorized</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Elimina categoria</translation>
    </message>
    <message>
        <source>Delete Subcategory</source>
        <translation>Elimina sottocategoria</translation>
    </message>
    <message>
        <source>Delete Item Type</source>
        <translation>Elimina tipo di articolo</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Items will become uncategorized.</source>
        <translation>Eliminare &quot;%1&quot;? Gli articoli resteranno senza categoria.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Eliminare &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Item created</source>
        <translation>Articolo creato</translation>
    </message>
    <message>
        <source>Item saved</source>
        <translation>Articolo salvato</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Impostazioni salvate</translation>
    </message>
    <message>
        <source>Labels queued for reprint</source>
        <translation>Etichette in coda per la ristampa</translation>
    </message>
    <message>
        <source>Unit added</source>
        <translation>Unità aggiunta</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unità aggiunte</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Email inviata</translation>
    </message>
    <message>
        <source>Opened in mail app</source>
        <translation>Aperta nell’app di posta</translation>
    </message>
    <message>
        <source>Signature saved</source>
        <translation>Firma salvata</translation>
    </message>
    <message>
        <source>Work order saved</source>
        <translation>Ordine di lavoro salvato</translation>
    </message>
    <message>
        <source>Work order created</source>
        <translation>Ordine di lavoro creato</translation>
    </message>
    <message>
        <source>Order created</source>
        <translation>Ordine creato</translation>
    </message>
    <message>
        <source>Order updated</source>
        <translation>Ordine aggiornato</translation>
    </message>
    <message>
        <source>Order deleted</source>
        <translation>Ordine eliminato</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Modello salvato</translation>
    </message>
    <message>
        <source>Customer saved</source>
        <translation>Cliente salvato</translation>
    </message>
    <message>
        <source>Customer created</source>
        <translation>Cliente creato</translation>
    </message>
    <message>
        <source>Design saved</source>
        <translation>Design salvato</translation>
    </message>
    <message>
        <source>Status update emailed</source>
        <translation>Aggiornamento di stato inviato via email</translation>
    </message>
    <message>
        <source>Email opened in mail app</source>
        <translation>Email aperta nell’app di posta</translation>
    </message>
    <message>
        <source>Printer list refreshed</source>
        <translation>Elenco stampanti aggiornato</translation>
    </message>
    <message>
        <source>BOM saved</source>
        <translation>Distinta base salvata</translation>
    </message>
    <message>
        <source>Email settings saved</source>
        <translation>Impostazioni e-mail salvate</translation>
    </message>
    <message>
        <source>Template reset to default</source>
        <translation>Modello ripristinato al predefinito</translation>
    </message>
    <message>
        <source>Automatic work-order e-mails could not be sent: no mail program opened. Set up sending under Settings → Email.</source>
        <translation>Non è stato possibile inviare le e-mail automatiche degli ordini di lavoro: nessun programma di posta si è aperto. Configura l’invio in Impostazioni → E-mail.</translation>
    </message>
    <message>
        <source>Square disconnected</source>
        <translation>Square disconnesso</translation>
    </message>
    <message>
        <source>Shopify disconnected</source>
        <translation>Shopify disconnesso</translation>
    </message>
    <message>
        <source>Google Sheets disconnected</source>
        <translation>Google Sheets disconnesso</translation>
    </message>
    <message>
        <source>Import selection updated</source>
        <translation>Selezione importazione aggiornata</translation>
    </message>
    <message>
        <source>Conflicts resolved</source>
        <translation>Conflitti risolti</translation>
    </message>
    <message>
        <source>Invalid Shopify domain format</source>
        <translation>Formato del dominio Shopify non valido</translation>
    </message>
</context>
<context>
    <name>TokenStoreNotice</name>
    <message>
        <source>No keyring is available: your sign-in and API keys are kept only until Quenbridge quits.</source>
        <translation>Nessun portachiavi disponibile: l’accesso e le chiavi API vengono conservati solo fino alla chiusura di Quenbridge.</translation>
    </message>
    <message>
        <source>The keyring holds no key for the sign-in and API keys stored earlier. Unlock the keyring and restart Quenbridge, or start over with a new key.</source>
        <translation>Il portachiavi non contiene alcuna chiave per l’accesso e le chiavi API salvati in precedenza. Sblocca il portachiavi e riavvia Quenbridge, oppure ricomincia con una nuova chiave.</translation>
    </message>
    <message>
        <source>Start Over…</source>
        <translation>Ricomincia…</translation>
    </message>
    <message>
        <source>Start over with a new key?</source>
        <translation>Ricominciare con una nuova chiave?</translation>
    </message>
    <message>
        <source>The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter your API keys again.</source>
        <translation>L’accesso e le chiavi API salvati in precedenza vengono messi da parte senza essere aperti. Dovrai accedere e inserire di nuovo le chiavi API.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Start over failed: the keyring did not store a new key.</source>
        <translation>Impossibile ricominciare: il portachiavi non ha salvato una nuova chiave.</translation>
    </message>
    <message>
        <source>The stored sign-in could not be read and was set aside.</source>
        <translation>L’accesso salvato non è stato letto ed è stato messo da parte.</translation>
    </message>
</context>
<context>
    <name>UnitActions</name>
    <message>
        <source>%1 unit(s) queued for labels</source>
        <translation>%1 unità in coda per le etichette</translation>
    </message>
    <message>
        <source>Delete %1 Unit?</source>
        <translation>Eliminare %1 unità?</translation>
    </message>
    <message>
        <source>Delete %1 Units?</source>
        <translation>Eliminare %1 unità?</translation>
    </message>
    <message>
        <source>Deleted %1 unit(s)</source>
        <translation>%1 unità eliminate</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>Unità per %1</translation>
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
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Rivenditore</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Data prod.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionata</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionata</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>WOTemplateChecklistEditor</name>
    <message>
        <source>Add Checklist Item</source>
        <translation>Aggiungi voce di checklist</translation>
    </message>
    <message>
        <source>Checklist item</source>
        <translation>Voce di checklist</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Campo di testo</translation>
    </message>
    <message>
        <source>Include a notes text field</source>
        <translation>Includi un campo note</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>WOTemplateFieldsEditor</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Aggiungi campo personalizzato</translation>
    </message>
    <message>
        <source>Field label</source>
        <translation>Etichetta del campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Options (comma-separated)</source>
        <translation>Opzioni (separate da virgole)</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormModel</name>
    <message>
        <source>Edit Template</source>
        <translation>Modifica modello</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormView</name>
    <message>
        <source>Checklist Items</source>
        <translation>Voci della checklist</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Dettagli del modello</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Default Title</source>
        <translation>Titolo predefinito</translation>
    </message>
    <message>
        <source>Default Description</source>
        <translation>Descrizione predefinita</translation>
    </message>
    <message>
        <source>Default Notes</source>
        <translation>Note predefinite</translation>
    </message>
    <message>
        <source>Header / Terms</source>
        <translation>Intestazione / Condizioni</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsModel</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 checklist</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 campi</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Eliminare il modello &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsView</name>
    <message>
        <source>Add Template</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>No Templates</source>
        <translation>Nessun modello</translation>
    </message>
    <message>
        <source>Create work order templates to speed up common tasks.</source>
        <translation>Crea modelli di ordini di lavoro per velocizzare le attività comuni.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>WorkOrderCardView</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 completato</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Email inviata</translation>
    </message>
    <message>
        <source>Has terms</source>
        <translation>Con condizioni</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Firmato</translation>
    </message>
</context>
<context>
    <name>WorkOrderChecklistSection</name>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Note...</translation>
    </message>
</context>
<context>
    <name>WorkOrderColumnView</name>
    <message>
        <source>No orders</source>
        <translation>Nessun ordine</translation>
    </message>
</context>
<context>
    <name>WorkOrderCsv</name>
    <message>
        <source>Importing work orders…</source>
        <translation>Importazione degli ordini di lavoro…</translation>
    </message>
    <message>
        <source>The template no longer exists.</source>
        <translation>Il modello non esiste più.</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomFieldsSection</name>
    <message>
        <source>Custom Fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomerSection</name>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Cerca clienti...</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>Email cliente</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Telefono cliente</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Azienda cliente</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Indirizzo cliente</translation>
    </message>
    <message>
        <source>Create customer record on save</source>
        <translation>Crea scheda cliente al salvataggio</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailModel</name>
    <message>
        <source>Email sent %1</source>
        <translation>Email inviata %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Eliminare davvero «%1»?</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Sending email</source>
        <translation>Invio email</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Richiesto</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campi personalizzati</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>No signature captured</source>
        <translation>Nessuna firma acquisita</translation>
    </message>
    <message>
        <source>Sign Now</source>
        <translation>Firma ora</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Elimina ordine di lavoro</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormModel</name>
    <message>
        <source>Edit Work Order</source>
        <translation>Modifica ordine di lavoro</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Crea ordine di lavoro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Data richiesta</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Richiesto</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Intestazione / Termini e condizioni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>WorkOrderListModel</name>
    <message>
        <source>No Work Orders</source>
        <translation>Nessun ordine di lavoro</translation>
    </message>
    <message>
        <source>No %1 Orders</source>
        <translation>Nessun ordine: %1</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selezionati</translation>
    </message>
    <message>
        <source>Change status of %1 work orders to &quot;%2&quot;?</source>
        <translation>Cambiare lo stato di %1 ordini di lavoro in «%2»?</translation>
    </message>
    <message>
        <source>Delete %1 Work Orders</source>
        <translation>Elimina %1 ordini di lavoro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 work orders? This action cannot be undone.</source>
        <translation>Eliminare davvero %1 ordini di lavoro? L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Eliminare davvero «%1»?</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Successfully imported 1 work order.</source>
        <translation>1 ordine di lavoro importato.</translation>
    </message>
    <message>
        <source>Successfully imported %1 work orders.</source>
        <translation>%1 ordini di lavoro importati.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Importazione non riuscita: %1</translation>
    </message>
</context>
<context>
    <name>WorkOrderListView</name>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>Search by title, customer, description, or tag...</source>
        <translation>Cerca per titolo, cliente, descrizione o tag...</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Crea ordine di lavoro</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Bacheca</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Cambia stato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Cancella selezione</translation>
    </message>
    <message>
        <source>Manage Templates</source>
        <translation>Gestisci modelli</translation>
    </message>
    <message>
        <source>Export Sample CSV</source>
        <translation>Esporta CSV di esempio</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>Blank Work Order</source>
        <translation>Ordine di lavoro vuoto</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Tutti i modelli</translation>
    </message>
    <message>
        <source>Create a work order to track repairs and projects.</source>
        <translation>Crea un ordine di lavoro per seguire riparazioni e progetti.</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Elimina ordine di lavoro</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importazione completata</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Modelli di ordini di lavoro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>WorkOrderMenus</name>
    <message>
        <source>Change Status</source>
        <translation>Cambia stato</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Visualizza dettagli</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>WorkOrderPrintSheet</name>
    <message>
        <source>Print Options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Full Work Order</source>
        <translation>Ordine di lavoro completo</translation>
    </message>
    <message>
        <source>Print a full 8.5&quot; x 11&quot; work order with your business branding, customer info, checklist, and signature line.</source>
        <translation>Stampa un ordine di lavoro completo da 8.5&quot; x 11&quot; con il marchio della tua attività, i dati del cliente, la checklist e la riga per la firma.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Salva PDF</translation>
    </message>
    <message>
        <source>Work Order Tag</source>
        <translation>Etichetta dell&apos;ordine di lavoro</translation>
    </message>
    <message>
        <source>Print a small label tag for the work order.</source>
        <translation>Stampa una piccola etichetta per l&apos;ordine di lavoro.</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Dimensione etichetta</translation>
    </message>
    <message>
        <source>Print Tag</source>
        <translation>Stampa etichetta</translation>
    </message>
    <message>
        <source>Select size...</source>
        <translation>Seleziona dimensione...</translation>
    </message>
</context>
<context>
    <name>WorkOrderStatus</name>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annullato</translation>
    </message>
</context>
<context>
    <name>WorkOrderTableModel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checklist</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>WorkOrderTagPreview</name>
    <message>
        <source>Due: </source>
        <translation>Scadenza: </translation>
    </message>
</context>
<context>
    <name>WorkOrderTagsSection</name>
    <message>
        <source>Progress Tags</source>
        <translation>Tag di avanzamento</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
