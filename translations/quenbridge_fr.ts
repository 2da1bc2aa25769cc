<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppearancePreference</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>AreaScreens</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>The shop at a glance: stock, work orders and production in figures, with one search across every record.</source>
        <translation>L’atelier en un coup d’œil : stock, bons de travail et production en chiffres, avec une recherche dans tous les enregistrements.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Every catalog item with its stock, cost and price, to search, edit and push to your sales channels.</source>
        <translation>Tous les articles du catalogue avec leur stock, leur coût et leur prix, à rechercher, modifier et envoyer vers vos canaux de vente.</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Bons de travail</translation>
    </message>
    <message>
        <source>Repair and service jobs from intake to completion, with checklists, signatures and customer e-mails.</source>
        <translation>Les travaux de réparation et d’entretien, de la prise en charge à la fin, avec listes de contrôle, signatures et e-mails aux clients.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>The people you work for, with their contact details, work orders, units and orders.</source>
        <translation>Les personnes pour qui vous travaillez, avec leurs coordonnées, bons de travail, unités et commandes.</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Nomenclature</translation>
    </message>
    <message>
        <source>The components that make up each product you build, with its estimated cost.</source>
        <translation>Les composants de chaque produit que vous fabriquez, avec son coût estimé.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Production orders and the serialized units they make, with their labels and history.</source>
        <translation>Les ordres de production et les unités numérotées qu’ils produisent, avec leurs étiquettes et leur historique.</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Rapport du coût des ventes</translation>
    </message>
    <message>
        <source>The cost of goods sold over a period, with charts, breakdowns and manual stock transactions.</source>
        <translation>Le coût des marchandises vendues sur une période, avec graphiques, ventilations et mouvements de stock manuels.</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Journal de synchronisation</translation>
    </message>
    <message>
        <source>The history of every sync with the cloud, Shopify, Square and Google Sheets.</source>
        <translation>L’historique de chaque synchronisation avec le cloud, Shopify, Square et Google Sheets.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Your business profile, integrations, cloud sync, backups, labels, e-mail and preferences.</source>
        <translation>Le profil de votre entreprise, les intégrations, la synchronisation cloud, les sauvegardes, les étiquettes, l’e-mail et les préférences.</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Sélectionnez une section</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorView</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Quenbridge could not open its database. This may be caused by a corrupted file or a permissions issue.</source>
        <translation>Quenbridge n’a pas pu ouvrir sa base de données. Cela peut être dû à un fichier endommagé ou à un problème d’autorisations.</translation>
    </message>
    <message>
        <source>Try these steps:</source>
        <translation>Essayez ces étapes :</translation>
    </message>
    <message>
        <source>Quit and relaunch the app.</source>
        <translation>Quittez puis relancez l’application.</translation>
    </message>
    <message>
        <source>If the problem persists, restore from a backup via Settings &gt; Backup &amp; Restore.</source>
        <translation>Si le problème persiste, restaurez une sauvegarde via Réglages &gt; Sauvegarde et restauration.</translation>
    </message>
    <message>
        <source>Contact support if the issue continues.</source>
        <translation>Contactez l’assistance si le problème continue.</translation>
    </message>
</context>
<context>
    <name>IconActionButton</name>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanner</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Quitter Quenbridge</translation>
    </message>
</context>
<context>
    <name>PullPreviewDialog</name>
    <message>
        <source>Import Preview</source>
        <translation>Aperçu de l’importation</translation>
    </message>
    <message>
        <source>Choose the items to import from %1.</source>
        <translation>Choisissez les articles à importer depuis %1.</translation>
    </message>
    <message>
        <source>The preview holds no items.</source>
        <translation>L’aperçu ne contient aucun article.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>all connected providers</source>
        <translation>tous les services connectés</translation>
    </message>
</context>
<context>
    <name>SKUFormat</name>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Category-Type-Product</source>
        <translation>Catégorie-Type-Produit</translation>
    </message>
    <message>
        <source>Product CamelCase</source>
        <translation>Produit en CamelCase</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <translation>Modèle personnalisé</translation>
    </message>
</context>
<context>
    <name>SaveFeedback</name>
    <message>
        <source>Save failed: </source>
        <translation>Échec de l&apos;enregistrement : </translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Quenbridge</source>
        <translation>Quenbridge</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Conçu par Marrowind Gear</translation>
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
        <translation>INVENTAIRE</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 modification(s) remplacée(s) par des changements plus récents d’un autre appareil</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Non synchronisé</translation>
    </message>
</context>
</TS>
