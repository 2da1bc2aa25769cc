<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
    <name>AreaScreens</name>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>The shop at a glance: stock, work orders and production in figures, with one search across every record.</source>
        <translation>Il laboratorio a colpo d’occhio: scorte, ordini di lavoro e produzione in cifre, con un’unica ricerca su tutti i record.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Every catalog item with its stock, cost and price, to search, edit and push to your sales channels.</source>
        <translation>Tutti gli articoli del catalogo con scorte, costo e prezzo, da cercare, modificare e inviare ai tuoi canali di vendita.</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordini di lavoro</translation>
    </message>
    <message>
        <source>Repair and service jobs from intake to completion, with checklists, signatures and customer e-mails.</source>
        <translation>Lavori di riparazione e assistenza dall’accettazione alla consegna, con checklist, firme ed e-mail ai clienti.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>The people you work for, with their contact details, work orders, units and orders.</source>
        <translation>Le persone per cui lavori, con i loro recapiti, ordini di lavoro, unità e ordini.</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Distinta base</translation>
    </message>
    <message>
        <source>The components that make up each product you build, with its estimated cost.</source>
        <translation>I componenti di ogni prodotto che realizzi, con il suo costo stimato.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Production orders and the serialized units they make, with their labels and history.</source>
        <translation>Gli ordini di produzione e le unità con numero di serie che producono, con etichette e cronologia.</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Report COGS</translation>
    </message>
    <message>
        <source>The cost of goods sold over a period, with charts, breakdowns and manual stock transactions.</source>
        <translation>Il costo del venduto in un periodo, con grafici, ripartizioni e movimenti di magazzino manuali.</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro di sincronizzazione</translation>
    </message>
    <message>
        <source>The history of every sync with the cloud, Shopify, Square and Google Sheets.</source>
        <translation>La cronologia di ogni sincronizzazione con il cloud, Shopify, Square e Google Sheets.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Your business profile, integrations, cloud sync, backups, labels, e-mail and preferences.</source>
        <translation>Il profilo della tua attività, integrazioni, sincronizzazione cloud, backup, etichette, e-mail e preferenze.</translation>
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
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Seleziona una sezione</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Esci da Quenbridge</translation>
    </message>
</context>
<context>
    <name>PullPreviewDialog</name>
    <message>
        <source>Import Preview</source>
        <translation>Anteprima importazione</translation>
    </message>
    <message>
        <source>Choose the items to import from %1.</source>
        <translation>Scegli gli articoli da importare da %1.</translation>
    </message>
    <message>
        <source>The preview holds no items.</source>
        <translation>L’anteprima non contiene articoli.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>all connected providers</source>
        <translation>tutti i servizi collegati</translation>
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
    <name>SplashScreenView</name>
    <message>
        <source>INVENTORY</source>
        <translation>INVENTARIO</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>Modifiche sovrascritte da cambiamenti più recenti di un altro dispositivo: %1</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Non sincronizzato</translation>
    </message>
</context>
</TS>
