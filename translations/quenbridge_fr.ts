<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quenbridge</source>
        <translation>À propos de Quenbridge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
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
    <name>ApplicationMenu</name>
    <message>
        <source>About Quenbridge</source>
        <translation>À propos de Quenbridge</translation>
    </message>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Quitter Quenbridge</translation>
    </message>
</context>
<context>
    <name>AreaScreens</name>
    <message>
        <source>The shop at a glance: stock, work orders and production in figures, with one search across every record.</source>
        <translation>L’atelier en un coup d’œil : stock, bons de travail et production en chiffres, avec une recherche dans tous les enregistrements.</translation>
    </message>
    <message>
        <source>Repair and service jobs from intake to completion, with checklists, signatures and customer e-mails.</source>
        <translation>Les travaux de réparation et d’entretien, de la prise en charge à la fin, avec listes de contrôle, signatures et e-mails aux clients.</translation>
    </message>
    <message>
        <source>The people you work for, with their contact details, work orders, units and orders.</source>
        <translation>Les personnes pour qui vous travaillez, avec leurs coordonnées, bons de travail, unités et commandes.</translation>
    </message>
    <message>
        <source>The components that make up each product you build, with its estimated cost.</source>
        <translation>Les composants de chaque produit que vous fabriquez, avec son coût estimé.</translation>
    </message>
    <message>
        <source>Production orders and the serialized units they make, with their labels and history.</source>
        <translation>Les ordres de production et les unités numérotées qu’ils produisent, avec leurs étiquettes et leur historique.</translation>
    </message>
    <message>
        <source>The cost of goods sold over a period, with charts, breakdowns and manual stock transactions.</source>
        <translation>Le coût des marchandises vendues sur une période, avec graphiques, ventilations et mouvements de stock manuels.</translation>
    </message>
    <message>
        <source>The history of every sync with the cloud, Shopify, Square and Google Sheets.</source>
        <translation>L’historique de chaque synchronisation avec le cloud, Shopify, Square et Google Sheets.</translation>
    </message>
</context>
<context>
    <name>BarcodeScannerView</name>
    <message>
        <source>Go</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scanner le code-barres</translation>
    </message>
    <message>
        <source>Scan or Enter Barcode</source>
        <translation>Scannez ou saisissez le code-barres</translation>
    </message>
    <message>
        <source>Use a USB barcode scanner or type manually</source>
        <translation>Utilisez un lecteur de codes-barres USB ou saisissez manuellement</translation>
    </message>
    <message>
        <source>Barcode value...</source>
        <translation>Valeur du code-barres...</translation>
    </message>
</context>
<context>
    <name>BasicInfoSection</name>
    <message>
        <source>Basic Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>SKU is required. Enter one manually or click Generate.</source>
        <translation>Le SKU est obligatoire. Saisissez-en un manuellement ou cliquez sur Générer.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Changing the Internal SKU may break sync links. Use with caution.</source>
        <translation>Modifier le SKU interne peut rompre les liens de synchronisation. À utiliser avec précaution.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scanner le code-barres</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nom de l&apos;article</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interne</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Auto-generated on save</source>
        <translation>Généré à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unlock to edit Internal SKU</source>
        <translation>Déverrouiller pour modifier le SKU interne</translation>
    </message>
    <message>
        <source>Lock Internal SKU</source>
        <translation>Verrouiller le SKU interne</translation>
    </message>
</context>
<context>
    <name>BulkAddInlinePrompt</name>
    <message>
        <source>New Component Field</source>
        <translation>Nouveau champ de composant</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Saisissez un nom pour le nouveau champ de composant.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Enter a name for the new category.</source>
        <translation>Saisissez un nom pour la nouvelle catégorie.</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nom de la catégorie</translation>
    </message>
    <message>
        <source>New Subcategory</source>
        <translation>Nouvelle sous-catégorie</translation>
    </message>
    <message>
        <source>Enter a name for the new subcategory.</source>
        <translation>Saisissez un nom pour la nouvelle sous-catégorie.</translation>
    </message>
    <message>
        <source>Subcategory name</source>
        <translation>Nom de la sous-catégorie</translation>
    </message>
    <message>
        <source>New Type</source>
        <translation>Nouveau type</translation>
    </message>
    <message>
        <source>Enter a name for the new type.</source>
        <translation>Saisissez un nom pour le nouveau type.</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Nom du type</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsModel</name>
    <message>
        <source>Created %1 internal component</source>
        <translation>%1 composant interne créé</translation>
    </message>
    <message>
        <source>Created %1 internal components</source>
        <translation>%1 composants internes créés</translation>
    </message>
    <message>
        <source>Created %1 product</source>
        <translation>%1 produit créé</translation>
    </message>
    <message>
        <source>Created %1 products</source>
        <translation>%1 produits créés</translation>
    </message>
    <message>
        <source>Create %1 Item</source>
        <translation>Créer %1 article</translation>
    </message>
    <message>
        <source>Create %1 Items</source>
        <translation>Créer %1 articles</translation>
    </message>
    <message>
        <source>%1 item, %2 total units</source>
        <translation>%1 article, %2 unités au total</translation>
    </message>
    <message>
        <source>%1 items, %2 total units</source>
        <translation>%1 articles, %2 unités au total</translation>
    </message>
    <message>
        <source>Total: $%1</source>
        <translation>Total : $%1</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsView</name>
    <message>
        <source>Bulk Add Items</source>
        <translation>Ajout d’articles en lot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Composant interne</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Type d’article</translation>
    </message>
</context>
<context>
    <name>BulkAddPropertiesSection</name>
    <message>
        <source>Shared Item Properties</source>
        <translation>Propriétés communes des articles</translation>
    </message>
    <message>
        <source>Apply Category</source>
        <translation>Appliquer la catégorie</translation>
    </message>
    <message>
        <source>Apply Unit of Measure</source>
        <translation>Appliquer l’unité de mesure</translation>
    </message>
    <message>
        <source>Apply Location</source>
        <translation>Appliquer l’emplacement</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Custom unit</source>
        <translation>Unité personnalisée</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>BulkAddRowsSection</name>
    <message>
        <source>Items to Add</source>
        <translation>Articles à ajouter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>Nom de l’article</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Supprimer la ligne</translation>
    </message>
</context>
<context>
    <name>BulkAddSharedFieldsSection</name>
    <message>
        <source>Shared Component Fields</source>
        <translation>Champs de composant communs</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Aucun champ de composant défini.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Ajouter un champ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>BusinessSettingsView</name>
    <message>
        <source>This information appears on printed labels and reports.</source>
        <translation>Ces informations figurent sur les étiquettes et les rapports imprimés.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>No Logo</source>
        <translation>Aucun logo</translation>
    </message>
    <message>
        <source>Business Info</source>
        <translation>Informations sur l’entreprise</translation>
    </message>
    <message>
        <source>Use DBA as dealer name</source>
        <translation>Utiliser le nom commercial comme revendeur</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nom de l’entreprise</translation>
    </message>
    <message>
        <source>DBA (Doing Business As)</source>
        <translation>Nom commercial (DBA)</translation>
    </message>
    <message>
        <source>When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer</source>
        <translation>Si cette option est activée, votre nom commercial est proposé comme revendeur lorsque vous vendez directement à un client</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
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
    <name>ComponentFieldsManagerView</name>
    <message>
        <source>Add Field</source>
        <translation>Ajouter le champ</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Champs de composant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Champs existants</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Ajouter un champ personnalisé</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>Aucun champ de composant défini.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>Supprimer le champ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsModel</name>
    <message>
        <source>Delete component field &quot;%1&quot;? This cannot be undone.</source>
        <translation>Supprimer le champ de composant « %1 » ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>ConfirmationAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
    <name>FileDialogs</name>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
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
    <name>InventoryColumn</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interne</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Sub / Type</source>
        <translation>Sous-cat. / Type</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>InventoryFormModel</name>
    <message>
        <source>Edit Internal Component</source>
        <translation>Modifier le composant interne</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;article</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Ajouter un composant interne</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>InventoryFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>InventoryListModel</name>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%1 sur %2 affichés</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’article</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Supprimer %1 articles</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %1 articles ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>InventoryListView</name>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Search by name, SKU, category, location...</source>
        <translation>Rechercher par nom, SKU, catégorie, emplacement...</translation>
    </message>
</context>
<context>
    <name>InventoryMenu</name>
    <message>
        <source>Bulk Add Items…</source>
        <translation>Ajout d’articles en lot…</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>New Item…</source>
        <translation>Nouvel article…</translation>
    </message>
</context>
<context>
    <name>InventoryPagingFooter</name>
    <message>
        <source>Load More</source>
        <translation>Charger plus</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>InventoryTab</name>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internes</translation>
    </message>
</context>
<context>
    <name>InventoryTableView</name>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Push to Google Sheets</source>
        <translation>Envoyer vers Google Sheets</translation>
    </message>
    <message>
        <source>Push to Shopify</source>
        <translation>Envoyer vers Shopify</translation>
    </message>
    <message>
        <source>Push to Square</source>
        <translation>Envoyer vers Square</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Supprimer %1 articles</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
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
    <name>SettingsSections</name>
    <message>
        <source>Business Profile</source>
        <translation>Profil de l’entreprise</translation>
    </message>
    <message>
        <source>Categories &amp; Types</source>
        <translation>Catégories et types</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Champs de composant</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Choose a section from the list.</source>
        <translation>Choisissez une section dans la liste.</translation>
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
<context>
    <name>TaxonomySectionCard</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Aucune catégorie pour l’instant.</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nom de la nouvelle catégorie</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Sous-catégories</translation>
    </message>
    <message>
        <source>No subcategories yet.</source>
        <translation>Aucune sous-catégorie pour l’instant.</translation>
    </message>
    <message>
        <source>New subcategory name</source>
        <translation>Nom de la nouvelle sous-catégorie</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Choisir une catégorie</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Types d’article</translation>
    </message>
    <message>
        <source>No item types yet.</source>
        <translation>Aucun type d’article pour l’instant.</translation>
    </message>
    <message>
        <source>New type name</source>
        <translation>Nom du nouveau type</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Aucune catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 articles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>TaxonomySettingsModel</name>
    <message>
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <source>Delete Subcategory</source>
        <translation>Supprimer la sous-catégorie</translation>
    </message>
    <message>
        <source>Delete Item Type</source>
        <translation>Supprimer le type d’article</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Items will become uncategorized.</source>
        <translation>Supprimer « %1 » ? Les articles n’auront plus de catégorie.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Item created</source>
        <translation>Article créé</translation>
    </message>
    <message>
        <source>Item saved</source>
        <translation>Article enregistré</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Réglages enregistrés</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>Unités par %1</translation>
    </message>
</context>
</TS>
