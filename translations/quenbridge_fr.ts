<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>APISyncService</name>
    <message>
        <source>the server answered “%1”</source>
        <translation>le serveur a répondu « %1 »</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be set aside: %1</source>
        <translation>La réponse du serveur n&apos;a pas pu être mise de côté : %1</translation>
    </message>
</context>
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
    <name>AccountSettingsView</name>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Checking the sign-in</source>
        <translation>Vérification de la connexion</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
</context>
<context>
    <name>AddLabelTemplateSheet</name>
    <message>
        <source>Select a size...</source>
        <translation>Choisir une taille…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Label Size Preset</source>
        <translation>Taille d’étiquette prédéfinie</translation>
    </message>
    <message>
        <source>Dymo Labels</source>
        <translation>Étiquettes Dymo</translation>
    </message>
    <message>
        <source>Other Labels</source>
        <translation>Autres étiquettes</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Détails du modèle</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Width (inches)</source>
        <translation>Largeur (pouces)</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Hauteur (pouces)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Add Label Template</source>
        <translation>Ajouter un gabarit d’étiquette</translation>
    </message>
</context>
<context>
    <name>AddPrintServerSheet</name>
    <message>
        <source>Add Print Server</source>
        <translation>Ajouter un serveur d&apos;impression</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Workshop Pi</source>
        <translation>Pi de l’atelier</translation>
    </message>
    <message>
        <source>Host / IP Address</source>
        <translation>Hôte / adresse IP</translation>
    </message>
    <message>
        <source>192.168.1.50 or labelpi.local</source>
        <translation>192.168.1.50 ou labelpi.local</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Test de la connexion</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Connection successful!</source>
        <translation>Connexion réussie !</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
</context>
<context>
    <name>AddTeamUserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
</context>
<context>
    <name>AdminSettingsModel</name>
    <message>
        <source>Role updated to %1</source>
        <translation>Rôle changé en %1</translation>
    </message>
    <message>
        <source>User activated</source>
        <translation>Utilisateur activé</translation>
    </message>
    <message>
        <source>User deactivated</source>
        <translation>Utilisateur désactivé</translation>
    </message>
    <message>
        <source>Deactivate &quot;%1&quot;? They will be unable to log in.</source>
        <translation>Désactiver « %1 » ? Cette personne ne pourra plus se connecter.</translation>
    </message>
    <message>
        <source>Sign in under Account to manage your team.</source>
        <translation>Connectez-vous dans Compte pour gérer votre équipe.</translation>
    </message>
</context>
<context>
    <name>AdminSettingsView</name>
    <message>
        <source>Team &amp; Users</source>
        <translation>Équipe et utilisateurs</translation>
    </message>
    <message>
        <source>Manage users and roles for your organization</source>
        <translation>Gérez les utilisateurs et les rôles de votre organisation</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Loading users...</source>
        <translation>Chargement des utilisateurs...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Aucun utilisateur trouvé</translation>
    </message>
    <message>
        <source>Deactivate User</source>
        <translation>Désactiver l’utilisateur</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>AdminUserRow</name>
    <message>
        <source>User Actions</source>
        <translation>Actions utilisateur</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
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
    <name>AutoSyncSection</name>
    <message>
        <source>Auto-Sync</source>
        <translation>Synchronisation automatique</translation>
    </message>
    <message>
        <source>Enable Auto-Sync</source>
        <translation>Activer la synchronisation automatique</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Every 15 min</source>
        <translation>Toutes les 15 min</translation>
    </message>
    <message>
        <source>Every 30 min</source>
        <translation>Toutes les 30 min</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Toutes les 2 heures</translation>
    </message>
</context>
<context>
    <name>BOMCardView</name>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>COMPONENTS</source>
        <translation>COMPOSANTS</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Coût estimé</translation>
    </message>
</context>
<context>
    <name>BOMComponentsEditor</name>
    <message>
        <source>Add Component</source>
        <translation>Ajouter un composant</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Enter a quantity above 0.</source>
        <translation>Saisissez une quantité supérieure à 0.</translation>
    </message>
</context>
<context>
    <name>BOMFormModel</name>
    <message>
        <source>Edit BOM</source>
        <translation>Modifier la nomenclature</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Créer une nomenclature</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>BOMFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>BOM Details</source>
        <translation>Détails de la nomenclature</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Output Item</source>
        <translation>Article produit</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Quantité produite</translation>
    </message>
    <message>
        <source>Cost Summary</source>
        <translation>Récapitulatif des coûts</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Coût estimé</translation>
    </message>
</context>
<context>
    <name>BOMListModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This will also remove all component entries.</source>
        <translation>Supprimer « %1 » ? Toutes les entrées de composants seront aussi retirées.</translation>
    </message>
</context>
<context>
    <name>BOMListView</name>
    <message>
        <source>No Bills of Materials</source>
        <translation>Aucune nomenclature</translation>
    </message>
    <message>
        <source>Create a BOM to define assemblies and track component costs.</source>
        <translation>Créez une nomenclature pour définir des assemblages et suivre le coût des composants.</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Créer une nomenclature</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Nomenclatures</translation>
    </message>
    <message>
        <source>Search BOMs...</source>
        <translation>Rechercher des nomenclatures...</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Cards view</source>
        <translation>Vue en cartes</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Jump to BOM</source>
        <translation>Aller à la nomenclature</translation>
    </message>
    <message>
        <source>No BOMs match &quot;%1&quot;</source>
        <translation>Aucune nomenclature ne correspond à « %1 »</translation>
    </message>
    <message>
        <source>Delete BOM</source>
        <translation>Supprimer la nomenclature</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>BOMTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Est. Cost</source>
        <translation>Coût est.</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>Invalid backup file: %1</source>
        <translation>Fichier de sauvegarde non valide : %1</translation>
    </message>
</context>
<context>
    <name>BackupFileList</name>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
</context>
<context>
    <name>BackupFrequency</name>
    <message>
        <source>Manual Only</source>
        <translation>Manuellement uniquement</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
</context>
<context>
    <name>BackupJson</name>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>La sauvegarde ne peut pas être écrite : %1</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>pas du texte</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>pas un nombre entier</translation>
    </message>
    <message>
        <source>a whole number out of range</source>
        <translation>un nombre entier hors limites</translation>
    </message>
    <message>
        <source>a number of more than 38 digits</source>
        <translation>un nombre de plus de 38 chiffres</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>ni true ni false</translation>
    </message>
    <message>
        <source>not a time like 2025-03-01T09:30:00Z</source>
        <translation>pas une heure comme 2025-03-01T09:30:00Z</translation>
    </message>
    <message>
        <source>a time outside the years 0001 to 9999</source>
        <translation>une heure hors des années 0001 à 9999</translation>
    </message>
    <message>
        <source>not Base64</source>
        <translation>pas du Base64</translation>
    </message>
    <message>
        <source>not a UUID</source>
        <translation>pas un UUID</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>pas un objet</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>pas une liste</translation>
    </message>
    <message>
        <source>null where a value is required</source>
        <translation>null là où une valeur est requise</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>JSON non valide</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>le fichier n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>values nested too deeply</source>
        <translation>valeurs imbriquées trop profondément</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>un nombre hors limites</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>le fichier se termine prématurément</translation>
    </message>
    <message>
        <source>text follows the end of the JSON document</source>
        <translation>du texte suit la fin du document JSON</translation>
    </message>
    <message>
        <source>not a valid time</source>
        <translation>pas une heure valide</translation>
    </message>
    <message>
        <source>the year %1 lies outside 0001 to 9999</source>
        <translation>l’année %1 est hors de 0001 à 9999</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 dans %2 : %3</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>pas un fichier de sauvegarde</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>SKU %1</source>
        <translation>SKU %1</translation>
    </message>
    <message>
        <source>“%1” (SKU %2)</source>
        <translation>« %1 » (SKU %2)</translation>
    </message>
</context>
<context>
    <name>BackupRestoreActions</name>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting is deleted from this computer. E-mail templates, the backup settings and the backup files stay.

Cloud sync is not told of the deletions: records it already holds stay there.</source>
        <translation>Tous les articles, mouvements de stock, clients, ordres de travail, données de production, étiquettes et réglages sont supprimés de cet ordinateur. Les modèles d’e-mail, les réglages de sauvegarde et les fichiers de sauvegarde restent.

La synchronisation cloud n’est pas informée des suppressions : les enregistrements qu’elle détient déjà y restent.</translation>
    </message>
    <message>
        <source>Restore failed: %1</source>
        <translation>Échec de la restauration : %1</translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message>
        <source>Delete failed: %1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <source>All data deleted</source>
        <translation>Toutes les données ont été supprimées</translation>
    </message>
    <message>
        <source>Cloud sync is not told that the current records were removed: records it already holds stay there.</source>
        <translation>La synchronisation cloud n’est pas informée de la suppression des enregistrements actuels : ceux qu’elle détient déjà y restent.</translation>
    </message>
    <message>
        <source>Every category, item type, item and stock movement on this computer is replaced by the backup&apos;s. Serialized units, bills of materials, production order lines and queued labels are linked to the matching restored items; restored stock movements have no work order.</source>
        <translation>Toutes les catégories, tous les types d’article, articles et mouvements de stock de cet ordinateur sont remplacés par ceux de la sauvegarde. Les unités sérialisées, les nomenclatures, les lignes d’ordres de fabrication et les étiquettes en file d’impression sont reliées aux articles restaurés correspondants ; les mouvements de stock restaurés n’ont pas de bon de travail.</translation>
    </message>
    <message>
        <source>Every work order, work-order template and progress tag on this computer is replaced by the backup&apos;s. Customers stay as they are: a restored work order keeps its customer where one with the same name and e-mail is stored here.</source>
        <translation>Tous les bons de travail, modèles de bon de travail et étiquettes de progression de cet ordinateur sont remplacés par ceux de la sauvegarde. Les clients restent tels quels : un bon de travail restauré garde son client lorsqu’un client de même nom et de même e-mail est enregistré ici.</translation>
    </message>
    <message>
        <source>Every customer on this computer is replaced by the backup&apos;s. Work orders, serialized units and production orders are linked to the matching restored customers.</source>
        <translation>Tous les clients de cet ordinateur sont remplacés par ceux de la sauvegarde. Les bons de travail, unités sérialisées et ordres de fabrication sont reliés aux clients restaurés correspondants.</translation>
    </message>
    <message>
        <source>Every bill of materials on this computer is replaced by the backup&apos;s. Items stay as they are: output items and components are found by their SKU.</source>
        <translation>Toutes les nomenclatures de cet ordinateur sont remplacées par celles de la sauvegarde. Les articles restent tels quels : les articles produits et les composants sont retrouvés par leur SKU.</translation>
    </message>
    <message>
        <source>Every production field, serialized unit and field value on this computer is replaced by the backup&apos;s, and the production orders too when the backup holds them. Items and customers stay as they are: units and orders find their item by SKU and their customer by name.</source>
        <translation>Tous les champs de production, unités sérialisées et valeurs de champ de cet ordinateur sont remplacés par ceux de la sauvegarde, ainsi que les ordres de fabrication lorsque la sauvegarde en contient. Les articles et les clients restent tels quels : les unités et les ordres retrouvent leur article par le SKU et leur client par le nom.</translation>
    </message>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting on this computer is replaced by the backup&apos;s. E-mail templates and the backup settings stay as they are.</source>
        <translation>Tous les articles, mouvements de stock, clients, ordres de travail, données de production, étiquettes et réglages de cet ordinateur sont remplacés par ceux de la sauvegarde. Les modèles d’e-mail et les réglages de sauvegarde restent tels quels.</translation>
    </message>
</context>
<context>
    <name>BackupRestorePanel</name>
    <message>
        <source>Restore from File</source>
        <translation>Restaurer depuis un fichier</translation>
    </message>
    <message>
        <source>Restore the file as:</source>
        <translation>Restaurer le fichier en tant que :</translation>
    </message>
    <message>
        <source>Restoring backup…</source>
        <translation>Restauration de la sauvegarde…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore from File…</source>
        <translation>Restaurer depuis un fichier…</translation>
    </message>
    <message>
        <source>Quenbridge backups (*.quenbridge)</source>
        <translation>Sauvegardes Quenbridge (*.quenbridge)</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restaurer cette sauvegarde ?</translation>
    </message>
    <message>
        <source>Put a backup back in place of what this computer holds now. Use &quot;Restore…&quot; beside a backup above, or choose a backup file anywhere and say what kind of backup it is.</source>
        <translation>Remet une sauvegarde à la place de ce que contient cet ordinateur. Utilisez « Restaurer… » à côté d’une sauvegarde ci-dessus, ou choisissez un fichier de sauvegarde n’importe où et indiquez de quel type de sauvegarde il s’agit.</translation>
    </message>
</context>
<context>
    <name>BackupScope</name>
    <message>
        <source>Full System</source>
        <translation>Système complet</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Bons de travail</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Nomenclature</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
</context>
<context>
    <name>BackupScopeCard</name>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Backup file is empty</source>
        <translation>Le fichier de sauvegarde est vide</translation>
    </message>
    <message>
        <source>Backup contains no data</source>
        <translation>La sauvegarde ne contient aucune donnée</translation>
    </message>
    <message>
        <source>Cannot create the folder “%1”: %2</source>
        <translation>Impossible de créer le dossier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>Impossible d’écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>BackupSettingsModel</name>
    <message>
        <source>Backup saved</source>
        <translation>Sauvegarde enregistrée</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Échec de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Backing up %1…</source>
        <translation>Sauvegarde de %1…</translation>
    </message>
    <message>
        <source>Never backed up</source>
        <translation>Jamais sauvegardé</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Dernière sauvegarde : %1</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Date inconnue</translation>
    </message>
</context>
<context>
    <name>BackupSettingsView</name>
    <message>
        <source>Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its newest files in a subfolder of its own.</source>
        <translation>Sauvegardez vos données dans le dossier de votre choix, maintenant ou selon un planning. Chaque type de sauvegarde conserve ses fichiers les plus récents dans un sous-dossier qui lui est propre.</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Dossier de sauvegarde</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Sauvegardes plus anciennes</translation>
    </message>
    <message>
        <source>Full backups written before each kind had a subfolder of its own.</source>
        <translation>Sauvegardes complètes écrites avant que chaque type ait son propre sous-dossier.</translation>
    </message>
    <message>
        <source>Choose Backup Folder</source>
        <translation>Choisir le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Aucun dossier choisi</translation>
    </message>
</context>
<context>
    <name>BackupTextPipe</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’ont pas pu être écrits</translation>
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
    <name>BuiltInMergeOffer</name>
    <message>
        <source>Duplicate Built-in Records</source>
        <translation>Enregistrements intégrés en double</translation>
    </message>
    <message>
        <source>Syncs of an earlier version left copies of built-in records in this store that nobody has changed.

Extra label sizes: %1
Extra progress tags: %2
Extra production labels: %3

Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. Copies someone changed stay as they are.</source>
        <translation>Des synchronisations d’une version antérieure ont laissé dans ce magasin des copies d’enregistrements intégrés que personne n’a modifiées.

Tailles d’étiquette en trop : %1
Étiquettes d’avancement en trop : %2
Étiquettes de production en trop : %3

Fusionner chacune en une seule ? Ce qui utilise une copie passe à celle conservée, sur chaque machine dès qu’elle se synchronise. Les copies que quelqu’un a modifiées restent telles quelles.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Les conserver</translation>
    </message>
    <message>
        <source>Duplicate built-in records merged</source>
        <translation>Enregistrements intégrés en double fusionnés</translation>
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
        <source>Total: %1</source>
        <translation>Total : %1</translation>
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
    <name>BulkEditInventoryModel</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 articles sélectionnés</translation>
    </message>
    <message>
        <source>Apply to %1 Items</source>
        <translation>Appliquer à %1 articles</translation>
    </message>
    <message>
        <source>No items found to update</source>
        <translation>Aucun article à mettre à jour</translation>
    </message>
    <message>
        <source>Updated %1 items</source>
        <translation>%1 articles mis à jour</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Modification groupée</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>Modifier la catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Change Subcategory</source>
        <translation>Modifier la sous-catégorie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Modifier le type</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Modifier l’emplacement</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Change Reorder Point</source>
        <translation>Modifier le seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder at: %1</source>
        <translation>Réapprovisionner à : %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Change Sale Price</source>
        <translation>Modifier le prix de vente</translation>
    </message>
    <message>
        <source>Sync Flags</source>
        <translation>Options de synchronisation</translation>
    </message>
    <message>
        <source>Change Sync to Square</source>
        <translation>Modifier la synchro Square</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Synchroniser avec Square</translation>
    </message>
    <message>
        <source>Change Sync to Google</source>
        <translation>Modifier la synchro Google</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Synchroniser avec Google Sheets</translation>
    </message>
    <message>
        <source>Change Sync to Shopify</source>
        <translation>Modifier la synchro Shopify</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Synchroniser avec Shopify</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Type d’article</translation>
    </message>
    <message>
        <source>Change Item Type</source>
        <translation>Modifier le type d’article</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Composant interne</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>BulkEditPanel</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Revendeur</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Tout appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
</context>
<context>
    <name>BulkUnitEdit</name>
    <message>
        <source>notes</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>revision</source>
        <translation>révision</translation>
    </message>
    <message>
        <source>color</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>revendeur</translation>
    </message>
    <message>
        <source>Notes set on %1 unit(s)</source>
        <translation>Notes appliquées à %1 unité(s)</translation>
    </message>
    <message>
        <source>Revision set on %1 unit(s)</source>
        <translation>Révision appliquée à %1 unité(s)</translation>
    </message>
    <message>
        <source>Color set on %1 unit(s)</source>
        <translation>Couleur appliquée à %1 unité(s)</translation>
    </message>
    <message>
        <source>Dealer set on %1 unit(s)</source>
        <translation>Revendeur appliqué à %1 unité(s)</translation>
    </message>
    <message>
        <source>Status → %1 on %2 unit(s)</source>
        <translation>Statut → %1 pour %2 unité(s)</translation>
    </message>
    <message>
        <source>Customer set on %1 unit(s)</source>
        <translation>Client appliqué à %1 unité(s)</translation>
    </message>
    <message>
        <source>Updated %1 on %2 unit(s)</source>
        <translation>%1 mis à jour pour %2 unité(s)</translation>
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
    <name>COGSBreakdownCard</name>
    <message>
        <source>BREAKDOWN</source>
        <translation>RÉPARTITION</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Grouper par</translation>
    </message>
    <message>
        <source>Tap a column header to sort ascending or descending.</source>
        <translation>Touchez un en-tête de colonne pour trier par ordre croissant ou décroissant.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Chiffre d’affaires</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
</context>
<context>
    <name>COGSChartCard</name>
    <message>
        <source>CHART</source>
        <translation>GRAPHIQUE</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Chiffre d’affaires</translation>
    </message>
</context>
<context>
    <name>COGSLedgerCard</name>
    <message>
        <source>TRANSACTION LEDGER</source>
        <translation>JOURNAL DES TRANSACTIONS</translation>
    </message>
    <message>
        <source>No transactions in this date range.</source>
        <translation>Aucune transaction dans cette période.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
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
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>COGSPeriod</name>
    <message>
        <source>7D</source>
        <translation>7J</translation>
    </message>
    <message>
        <source>30D</source>
        <translation>30J</translation>
    </message>
    <message>
        <source>90D</source>
        <translation>90J</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1A</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>COGSReportView</name>
    <message>
        <source>Revenue</source>
        <translation>Chiffre d&apos;affaires</translation>
    </message>
    <message>
        <source>COGS</source>
        <translation>Coût des ventes</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>Bénéfice brut</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>Marge brute</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Rapport du coût des ventes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Enregistrer une transaction</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Préparation du rapport…</translation>
    </message>
</context>
<context>
    <name>CSVColumnMappingView</name>
    <message>
        <source>Map CSV Columns</source>
        <translation>Associer les colonnes CSV</translation>
    </message>
    <message>
        <source>Some columns in your CSV don&apos;t match the expected headers. Map them below or skip unneeded columns.</source>
        <translation>Certaines colonnes de votre CSV ne correspondent pas aux en-têtes attendus. Associez-les ci-dessous ou ignorez les colonnes inutiles.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Auto-Matched</source>
        <translation>Associées automatiquement</translation>
    </message>
    <message>
        <source>No columns auto-matched.</source>
        <translation>Aucune colonne associée automatiquement.</translation>
    </message>
    <message>
        <source>Needs Mapping</source>
        <translation>À associer</translation>
    </message>
    <message>
        <source>All columns matched!</source>
        <translation>Toutes les colonnes correspondent !</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>CSVFileExchange</name>
    <message>
        <source>CSV save failed: </source>
        <translation>Échec de l’enregistrement du CSV : </translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
</context>
<context>
    <name>CSVImportAlert</name>
    <message>
        <source>CSV Import</source>
        <translation>Importation CSV</translation>
    </message>
</context>
<context>
    <name>CSVImportApprovalView</name>
    <message>
        <source>under %1</source>
        <translation>sous %1</translation>
    </message>
    <message>
        <source>%1 items to import. Found %2 new classification entries that need to be created.</source>
        <translation>%1 articles à importer. %2 nouvelles classifications à créer ont été trouvées.</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importer %1 articles</translation>
    </message>
    <message>
        <source>New Classifications</source>
        <translation>Nouvelles classifications</translation>
    </message>
    <message>
        <source>New Categories</source>
        <translation>Nouvelles catégories</translation>
    </message>
    <message>
        <source>New Subcategories</source>
        <translation>Nouvelles sous-catégories</translation>
    </message>
    <message>
        <source>New Types</source>
        <translation>Nouveaux types</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>%1 items to import.</source>
        <translation>%1 articles à importer.</translation>
    </message>
    <message>
        <source>SKU %1 already belongs to an item</source>
        <translation>Le SKU %1 appartient déjà à un article</translation>
    </message>
    <message>
        <source>… and %1 more SKUs that already belong to items</source>
        <translation>… et %1 autres SKU qui appartiennent déjà à des articles</translation>
    </message>
    <message>
        <source>SKU %1 is on more than one row (rows %2)</source>
        <translation>Le SKU %1 figure sur plusieurs lignes (lignes %2)</translation>
    </message>
    <message>
        <source>… and %1 more SKUs on more than one row</source>
        <translation>… et %1 autres SKU sur plusieurs lignes</translation>
    </message>
</context>
<context>
    <name>CSVImportNotes</name>
    <message>
        <source>%1 values could not be read and were set to 0 or off (rows %2).</source>
        <translation>%1 valeurs n’ont pas pu être lues et ont été mises à 0 ou désactivées (lignes %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were left at their defaults (rows %2).</source>
        <translation>%1 valeurs n’ont pas pu être lues et ont gardé leurs valeurs par défaut (lignes %2).</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that already belonged to an item.</source>
        <translation>%1 d’entre eux ont reçu un SKU qui appartenait déjà à un article.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>closes a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that an earlier row also gave (rows %2).</source>
        <translation>%1 d’entre eux ont reçu un SKU déjà donné par une ligne précédente (lignes %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were not imported (rows %2).</source>
        <translation>%1 valeurs n’ont pas pu être lues et n’ont pas été importées (lignes %2).</translation>
    </message>
</context>
<context>
    <name>CSVText</name>
    <message>
        <source>Could not read the file: %1</source>
        <translation>Impossible de lire le fichier : %1</translation>
    </message>
    <message>
        <source>The file has a quote that is never closed (line %1).</source>
        <translation>Le fichier contient un guillemet qui n’est jamais fermé (ligne %1).</translation>
    </message>
    <message>
        <source>Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.</source>
        <translation>Impossible de lire le fichier : ce n’est pas du texte UTF-8. Enregistrez-le au format CSV UTF-8 et réessayez.</translation>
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
    <name>ClassificationSection</name>
    <message>
        <source>Classification</source>
        <translation>Classification</translation>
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
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>CloudSyncActivitySections</name>
    <message>
        <source>Manual Sync</source>
        <translation>Synchronisation manuelle</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>Pushes local changes and pulls remote updates in a single batch.</source>
        <translation>Envoie les modifications locales et récupère les mises à jour distantes en un seul lot.</translation>
    </message>
    <message>
        <source>Manual conflict resolution</source>
        <translation>Résolution manuelle des conflits</translation>
    </message>
    <message>
        <source>When enabled, conflicts are shown for you to resolve instead of auto-resolving.</source>
        <translation>Si activé, les conflits vous sont présentés pour que vous les résolviez au lieu d’être résolus automatiquement.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Conflict History (%1)</source>
        <translation>Historique des conflits (%1)</translation>
    </message>
</context>
<context>
    <name>CloudSyncPreviewSheet</name>
    <message>
        <source>Cloud Sync Preview</source>
        <translation>Aperçu de la synchronisation cloud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Tout est à jour</translation>
    </message>
    <message>
        <source>No remote changes to pull.</source>
        <translation>Aucune modification distante à récupérer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sync 1 Change</source>
        <translation>Synchroniser 1 modification</translation>
    </message>
    <message>
        <source>Sync %1 Changes</source>
        <translation>Synchroniser %1 modifications</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsModel</name>
    <message>
        <source>OK — server is reachable</source>
        <translation>OK — le serveur est joignable</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Échec : </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Sous-catégories</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Types d’article</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Étiquettes d’avancement</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Champs de production</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Modèles d’étiquettes</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Modèles d’ordres de travail</translation>
    </message>
    <message>
        <source>Business Settings</source>
        <translation>Paramètres de l’entreprise</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Inventory Items</source>
        <translation>Articles en stock</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Ordres de travail</translation>
    </message>
    <message>
        <source>BOMs</source>
        <translation>Nomenclatures</translation>
    </message>
    <message>
        <source>BOM Items</source>
        <translation>Lignes de nomenclature</translation>
    </message>
    <message>
        <source>Serialized Units</source>
        <translation>Unités sérialisées</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Designs d’étiquettes</translation>
    </message>
    <message>
        <source>Label Images</source>
        <translation>Images d’étiquettes</translation>
    </message>
    <message>
        <source>Printer Assignments</source>
        <translation>Affectations d’imprimantes</translation>
    </message>
    <message>
        <source>Production Orders</source>
        <translation>Ordres de production</translation>
    </message>
    <message>
        <source>Production Field Values</source>
        <translation>Valeurs des champs de production</translation>
    </message>
    <message>
        <source>Inventory Transactions</source>
        <translation>Mouvements de stock</translation>
    </message>
    <message>
        <source>Production Order Items</source>
        <translation>Lignes d’ordres de production</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Le fichier de réglages n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Dernière synchronisation : </translation>
    </message>
    <message>
        <source>Retry in %1s (%2 consecutive failures)</source>
        <translation>Nouvel essai dans %1 s (%2 échecs consécutifs)</translation>
    </message>
    <message>
        <source>1 pending change queued</source>
        <translation>1 modification en attente dans la file</translation>
    </message>
    <message>
        <source>%1 pending changes queued</source>
        <translation>%1 modifications en attente dans la file</translation>
    </message>
    <message>
        <source>%1 — %2 wins</source>
        <translation>%1 — %2 l’emporte</translation>
    </message>
    <message>
        <source>%1: “%2” here, “%3” on the server</source>
        <translation>%1 : « %2 » ici, « %3 » sur le serveur</translation>
    </message>
    <message>
        <source>%1 — server wins</source>
        <translation>%1 — le serveur l&apos;emporte</translation>
    </message>
    <message>
        <source>%1 — this machine wins</source>
        <translation>%1 — cet ordinateur l&apos;emporte</translation>
    </message>
    <message>
        <source>%1 — merged</source>
        <translation>%1 — fusionné</translation>
    </message>
    <message>
        <source>%1 — waiting for your choice</source>
        <translation>%1 — en attente de votre choix</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsView</name>
    <message>
        <source>Sync your data with the Quenbridge backend server for multi-device access.</source>
        <translation>Synchronisez vos données avec le serveur Quenbridge pour y accéder depuis plusieurs appareils.</translation>
    </message>
    <message>
        <source>Enable Cloud Sync</source>
        <translation>Activer la synchronisation cloud</translation>
    </message>
    <message>
        <source>Enable to sync inventory, customers, work orders, and more with the cloud backend.</source>
        <translation>Activez-la pour synchroniser le stock, les clients, les ordres de travail et plus encore avec le serveur cloud.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Test de la connexion</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Auto-Sync</source>
        <translation>Synchronisation automatique</translation>
    </message>
    <message>
        <source>Enable automatic sync</source>
        <translation>Activer la synchronisation automatique</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Choose which data types sync to the cloud. Disabling a parent type (e.g. Categories) may leave child references empty.</source>
        <translation>Choisissez les types de données synchronisés avec le cloud. Désactiver un type parent (p. ex. Catégories) peut laisser vides les références des éléments enfants.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Synchronisation sélective</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>CompletionEmailSheet</name>
    <message>
        <source>Work Order Completed</source>
        <translation>Bon de travail terminé</translation>
    </message>
    <message>
        <source>Send a status update to the customer?</source>
        <translation>Envoyer une mise à jour du statut au client ?</translation>
    </message>
    <message>
        <source>customer@example.com</source>
        <translation>client@exemple.fr</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Send Status Update</source>
        <translation>Envoyer la mise à jour</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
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
    <name>ComponentFieldsSection</name>
    <message>
        <source>Component Details</source>
        <translation>Détails du composant</translation>
    </message>
    <message>
        <source>No component fields defined. Add them in Settings.</source>
        <translation>Aucun champ de composant défini. Ajoutez-en dans les Réglages.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Ajouter un champ</translation>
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
    <name>ConflictFields</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <source>Units per Package</source>
        <translation>Unités par emballage</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Sérialisé</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Vente en gros</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interne</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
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
        <source>Wholesale Item</source>
        <translation>Article de gros</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Composant interne</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Champs de composant</translation>
    </message>
    <message>
        <source>Last Square Quantity</source>
        <translation>Dernière quantité Square</translation>
    </message>
    <message>
        <source>Last Shopify Quantity</source>
        <translation>Dernière quantité Shopify</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>En-tête / Conditions générales</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Téléphone du client</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Société du client</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Date demandée</translation>
    </message>
    <message>
        <source>Email Sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Champs personnalisés</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Manufactured Date</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Revendeur</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>DBA Name</source>
        <translation>Nom commercial</translation>
    </message>
    <message>
        <source>Use DBA</source>
        <translation>Utiliser le nom commercial</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Sender Email</source>
        <translation>E-mail de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Numéro de commande</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Format d&apos;étiquette</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Stored (%1)</source>
        <translation>Enregistré (%1)</translation>
    </message>
</context>
<context>
    <name>ConflictFieldsTableModel</name>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionModel</name>
    <message>
        <source>%1 conflict detected</source>
        <translation>%1 conflit détecté</translation>
    </message>
    <message>
        <source>%1 conflicts detected</source>
        <translation>%1 conflits détectés</translation>
    </message>
    <message>
        <source>%1/%2 resolved</source>
        <translation>%1/%2 résolus</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Modifié : %1</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionSheet</name>
    <message>
        <source>No conflicts to resolve</source>
        <translation>Aucun conflit à résoudre</translation>
    </message>
    <message>
        <source>Resolve Conflicts</source>
        <translation>Résoudre les conflits</translation>
    </message>
    <message>
        <source>Resolve All</source>
        <translation>Tout résoudre</translation>
    </message>
    <message>
        <source>Keep All Local</source>
        <translation>Tout garder en local</translation>
    </message>
    <message>
        <source>Keep All Server</source>
        <translation>Tout prendre du serveur</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Garder le local</translation>
    </message>
    <message>
        <source>Keep Server</source>
        <translation>Garder le serveur</translation>
    </message>
    <message>
        <source>Merge (server wins conflicts)</source>
        <translation>Fusionner (le serveur l’emporte en cas de conflit)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply Resolutions</source>
        <translation>Appliquer les résolutions</translation>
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
    <name>CredentialRule</name>
    <message>
        <source>Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key.</source>
        <translation>Non envoyé : %1 n’est pas une adresse sécurisée (https://), et la requête contient un mot de passe, un jeton ou une clé.</translation>
    </message>
</context>
<context>
    <name>CustomerCSVActions</name>
    <message>
        <source>Importing customers…</source>
        <translation>Importation des clients…</translation>
    </message>
</context>
<context>
    <name>CustomerDetailModel</name>
    <message>
        <source>%1 orders</source>
        <translation>%1 bons</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
</context>
<context>
    <name>CustomerDetailView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Bons de travail</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Supprimer le client</translation>
    </message>
</context>
<context>
    <name>CustomerFormModel</name>
    <message>
        <source>Edit Customer</source>
        <translation>Modifier le client</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Ajouter un client</translation>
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
    <name>CustomerFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>CustomerListModel</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Delete %1 Customers</source>
        <translation>Supprimer %1 clients</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 customers? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %1 clients ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Le fichier CSV est vide.</translation>
    </message>
    <message>
        <source>Imported %1 customers.</source>
        <translation>%1 clients importés.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l’importation : %1</translation>
    </message>
</context>
<context>
    <name>CustomerListView</name>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Rechercher des clients...</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Ajouter un client</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Supprimer le client</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Bons</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>CustomerTableView</name>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DangerZonePanel</name>
    <message>
        <source>Danger Zone</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Deletes every item, stock movement, customer, work order, production record, label and setting on this computer. Back up first: this cannot be undone.</source>
        <translation>Supprime tous les articles, mouvements de stock, clients, ordres de travail, données de production, étiquettes et réglages de cet ordinateur. Sauvegardez d’abord : cette action est irréversible.</translation>
    </message>
    <message>
        <source>I understand that all data will be deleted</source>
        <translation>Je comprends que toutes les données seront supprimées</translation>
    </message>
    <message>
        <source>Delete All Data…</source>
        <translation>Supprimer toutes les données…</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>Supprimer toutes les données ?</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>Supprimer toutes les données</translation>
    </message>
</context>
<context>
    <name>DashboardRows</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qté : %1</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Commander %1</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Ordre pour le stock</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Échéance : à déterminer</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Échéance : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n article</numerusform>
            <numerusform>%n articles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSearchSection</name>
    <message>
        <source>Search inventory, orders, customers, BOMs...</source>
        <translation>Rechercher stock, commandes, clients, nomenclatures…</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>Aucun résultat pour « %1 »</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Active Production Orders</source>
        <translation>Ordres de fabrication actifs</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>Articles au total</translation>
    </message>
    <message>
        <source>Inventory Value</source>
        <translation>Valeur du stock</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Stock bas</translation>
    </message>
    <message>
        <source>Active Orders</source>
        <translation>Commandes actives</translation>
    </message>
    <message>
        <source>Recent Work Orders</source>
        <translation>Bons de travail récents</translation>
    </message>
    <message>
        <source>Reorder Alerts</source>
        <translation>Alertes de réapprovisionnement</translation>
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
    <name>DensitySwitch</name>
    <message>
        <source>Switch to compact view</source>
        <translation>Passer à la vue compacte</translation>
    </message>
    <message>
        <source>Switch to comfortable view</source>
        <translation>Passer à la vue aérée</translation>
    </message>
</context>
<context>
    <name>DuplicateSerialView</name>
    <message>
        <source>Check Duplicates</source>
        <translation>Vérifier les doublons</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Auto-Clean</source>
        <translation>Nettoyage auto</translation>
    </message>
    <message>
        <source>Keep the first unit in each group, delete the rest</source>
        <translation>Garder la première unité de chaque groupe, supprimer les autres</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Aucun doublon trouvé</translation>
    </message>
    <message>
        <source>%1 unique serials for %2</source>
        <translation>%1 numéros de série uniques pour %2</translation>
    </message>
    <message>
        <source>%1 duplicate group(s) found. Select which units to keep.</source>
        <translation>%1 groupe(s) de doublons trouvé(s). Choisissez les unités à garder.</translation>
    </message>
    <message>
        <source>Serial: %1 (%2 copies)</source>
        <translation>Série : %1 (%2 exemplaires)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DymoImportError</name>
    <message>
        <source>Could not parse .dymo file</source>
        <translation>Impossible de lire le fichier .dymo</translation>
    </message>
    <message>
        <source>No printable area found in .dymo file</source>
        <translation>Aucune zone imprimable trouvée dans le fichier .dymo</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB.</source>
        <translation>Le fichier dépasse 16 Mo.</translation>
    </message>
    <message>
        <source>This .dymo file uses the older DYMO Label Software format, which cannot be imported.</source>
        <translation>Ce fichier .dymo utilise l’ancien format de DYMO Label Software, qui ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The label size in the file is not usable.</source>
        <translation>La taille d’étiquette du fichier n’est pas utilisable.</translation>
    </message>
    <message>
        <source>The label size in the file (%1 × %2 in) is not usable.</source>
        <translation>La taille d’étiquette du fichier (%1 × %2 in) n’est pas utilisable.</translation>
    </message>
</context>
<context>
    <name>DymoImportModel</name>
    <message>
        <source>Dymo import failed: %1</source>
        <translation>Échec de l’import Dymo : %1</translation>
    </message>
    <message>
        <source>Original design was for %1. Elements may need repositioning.</source>
        <translation>Le modèle d’origine était prévu pour %1. Les éléments devront peut-être être repositionnés.</translation>
    </message>
    <message>
        <source>The design is landscape but the label size is portrait. Elements may need repositioning.</source>
        <translation>Le modèle est en paysage mais la taille d’étiquette est en portrait. Les éléments devront peut-être être repositionnés.</translation>
    </message>
    <message>
        <source>The design is portrait but the label size is landscape. Elements may need repositioning.</source>
        <translation>Le modèle est en portrait mais la taille d’étiquette est en paysage. Les éléments devront peut-être être repositionnés.</translation>
    </message>
</context>
<context>
    <name>DymoImportService</name>
    <message>
        <source>The file&apos;s printable area (%1&quot; × %2&quot;) is larger than a %3 label (%4&quot; × %5&quot;), so the design keeps the file&apos;s own size.</source>
        <translation>La zone imprimable du fichier (%1&quot; × %2&quot;) est plus grande qu’une étiquette %3 (%4&quot; × %5&quot;) : le modèle garde la taille propre du fichier.</translation>
    </message>
</context>
<context>
    <name>DymoImportSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>e.g. Tarsel Inside Label</source>
        <translation>ex. Étiquette intérieure Tarsel</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille d’étiquette</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Rechercher des modèles</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>Rechercher des modèles...</translation>
    </message>
    <message>
        <source>Import Summary</source>
        <translation>Résumé de l’import</translation>
    </message>
    <message>
        <source>Import .dymo Label</source>
        <translation>Importer une étiquette .dymo</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Choisir une taille d’étiquette…</translation>
    </message>
    <message>
        <source>Source label</source>
        <translation>Étiquette source</translation>
    </message>
    <message>
        <source>Detected model</source>
        <translation>Modèle détecté</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>%1 embedded</source>
        <translation>%1 intégrées</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importé</translation>
    </message>
</context>
<context>
    <name>DymoParseResult</name>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>qr code</source>
        <translation>code qr</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 elements: %2</source>
        <translation>%1 éléments : %2</translation>
    </message>
</context>
<context>
    <name>EmailFunctionRow</name>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Mail App</source>
        <translation>App de messagerie</translation>
    </message>
    <message>
        <source>Resend API</source>
        <translation>API Resend</translation>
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
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
</context>
<context>
    <name>EmailSettingsView</name>
    <message>
        <source>Manual Email</source>
        <translation>E-mail manuel</translation>
    </message>
    <message>
        <source>Sent when you tap the email button on a work order</source>
        <translation>Envoyé lorsque vous appuyez sur le bouton e-mail d’un bon de travail</translation>
    </message>
    <message>
        <source>Work Order Created</source>
        <translation>Bon de travail créé</translation>
    </message>
    <message>
        <source>Sent automatically when a new work order is saved with a customer email</source>
        <translation>Envoyé automatiquement lorsqu’un nouveau bon de travail est enregistré avec l’e-mail d’un client</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>Mise à jour du statut</translation>
    </message>
    <message>
        <source>Sent automatically when a work order status changes</source>
        <translation>Envoyé automatiquement lorsque le statut d’un bon de travail change</translation>
    </message>
    <message>
        <source>Completion Notification</source>
        <translation>Avis d’achèvement</translation>
    </message>
    <message>
        <source>Sent automatically when a work order is marked as completed</source>
        <translation>Envoyé automatiquement lorsqu’un bon de travail est marqué comme terminé</translation>
    </message>
    <message>
        <source>Sent!</source>
        <translation>Envoyé !</translation>
    </message>
    <message>
        <source>Failed — check API key</source>
        <translation>Échec — vérifiez la clé d’API</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Configure email delivery and templates for work order notifications.</source>
        <translation>Configurez l’envoi et les modèles des e-mails des bons de travail.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Resend API Key</source>
        <translation>Clé d’API Resend</translation>
    </message>
    <message>
        <source>Sender Email (e.g. %1)</source>
        <translation>E-mail de l’expéditeur (p. ex. %1)</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>Envoyer un e-mail de test</translation>
    </message>
    <message>
        <source>Sending test email</source>
        <translation>Envoi de l’e-mail de test</translation>
    </message>
    <message>
        <source>Resend Configuration</source>
        <translation>Configuration Resend</translation>
    </message>
    <message>
        <source>Provide your own Resend API key and verified sender email to send emails directly. Without this, emails use the mailto: link to open your mail app.</source>
        <translation>Indiquez votre propre clé d’API Resend et un e-mail d’expéditeur vérifié pour envoyer les e-mails directement. Sinon, les e-mails passent par le lien mailto: qui ouvre votre app de messagerie.</translation>
    </message>
    <message>
        <source>Email Functions</source>
        <translation>Fonctions d’e-mail</translation>
    </message>
    <message>
        <source>Auto-triggered emails are sent when the corresponding event occurs. Manual emails are sent when you tap the email button.</source>
        <translation>Les e-mails automatiques partent lorsque l’événement correspondant survient. Les e-mails manuels partent lorsque vous appuyez sur le bouton e-mail.</translation>
    </message>
    <message>
        <source>Available Merge Fields</source>
        <translation>Champs de fusion disponibles</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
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
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>OBJET</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Objet de l’e-mail</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>CORPS</translation>
    </message>
    <message>
        <source>Merge Fields</source>
        <translation>Champs de fusion</translation>
    </message>
</context>
<context>
    <name>EmailTemplatePreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>OBJET</translation>
    </message>
    <message>
        <source>HTML preview with sample data:</source>
        <translation>Aperçu HTML avec des données d’exemple :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FavoriteStarButton</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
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
    <name>FilterSortBar</name>
    <message>
        <source>Search SKU, item, serial, notes...</source>
        <translation>Rechercher SKU, article, série, notes...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Tous les statuts</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
</context>
<context>
    <name>FlagsSection</name>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Synchroniser avec Square</translation>
    </message>
    <message>
        <source>Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import.</source>
        <translation>Lié automatiquement à son entrée du catalogue Square. Désactiver la synchronisation peut créer des doublons à la prochaine importation.</translation>
    </message>
    <message>
        <source>Link to Square Item</source>
        <translation>Lier à un article Square</translation>
    </message>
    <message>
        <source>Search Square items...</source>
        <translation>Rechercher des articles Square...</translation>
    </message>
    <message>
        <source>Square Item</source>
        <translation>Article Square</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Synchroniser avec Google Sheets</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Synchroniser avec Shopify</translation>
    </message>
    <message>
        <source>Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import.</source>
        <translation>Lié automatiquement à son produit Shopify. Désactiver la synchronisation peut créer des doublons à la prochaine importation.</translation>
    </message>
    <message>
        <source>Link to Shopify Item</source>
        <translation>Lier à un article Shopify</translation>
    </message>
    <message>
        <source>Search Shopify items...</source>
        <translation>Rechercher des articles Shopify...</translation>
    </message>
    <message>
        <source>Shopify Item</source>
        <translation>Article Shopify</translation>
    </message>
    <message>
        <source>Track Serial Numbers</source>
        <translation>Suivre les numéros de série</translation>
    </message>
    <message>
        <source>Manufactured In-House</source>
        <translation>Fabriqué en interne</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Article de gros</translation>
    </message>
    <message>
        <source>Shopify Location</source>
        <translation>Emplacement Shopify</translation>
    </message>
    <message>
        <source>Square Location</source>
        <translation>Emplacement Square</translation>
    </message>
    <message>
        <source>No Retail Item</source>
        <translation>Pas d’article de détail</translation>
    </message>
    <message>
        <source>Search items...</source>
        <translation>Rechercher des articles...</translation>
    </message>
    <message>
        <source>Linked Retail Item</source>
        <translation>Article de détail lié</translation>
    </message>
    <message>
        <source>Linked Item Info</source>
        <translation>Infos de l’article lié</translation>
    </message>
    <message>
        <source>Note: Quantity and unit cost are linked. Sale price is independent — wholesale items typically have their own pricing.</source>
        <translation>Remarque : la quantité et le coût unitaire sont liés. Le prix de vente est indépendant — les articles de gros ont généralement leur propre prix.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Will link to: </source>
        <translation>Sera lié à : </translation>
    </message>
    <message>
        <source>Qty: </source>
        <translation>Qté : </translation>
    </message>
    <message>
        <source>Cost: </source>
        <translation>Coût : </translation>
    </message>
    <message>
        <source>Reorder: </source>
        <translation>Réappro. : </translation>
    </message>
</context>
<context>
    <name>FloatingDetailPanel</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qté : %1</translation>
    </message>
    <message>
        <source>B/O</source>
        <translation>RUPT</translation>
    </message>
    <message>
        <source>Backordered</source>
        <translation>En rupture</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Stock faible</translation>
    </message>
    <message>
        <source>Pricing &amp; Stock</source>
        <translation>Prix et stock</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Suivi</translation>
    </message>
    <message>
        <source>Imported from:</source>
        <translation>Importé de :</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’article</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <source>Type</source>
        <translation>Type</translation>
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
        <source>Total Value</source>
        <translation>Valeur totale</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Qty</source>
        <translation>Qté réappro.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Sérialisé</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Vente en gros</translation>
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
        <translation>Faire glisser pour déplacer</translation>
    </message>
</context>
<context>
    <name>FloatingPanel</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GoogleSheetSection</name>
    <message>
        <source>Google Sheet ID or URL</source>
        <translation>ID ou URL de la feuille Google</translation>
    </message>
    <message>
        <source>Paste Google Sheet URL or ID...</source>
        <translation>Collez l’URL ou l’ID de la feuille Google...</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nom de l’onglet</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsModel</name>
    <message>
        <source>Sheet ID: </source>
        <translation>ID de la feuille : </translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsView</name>
    <message>
        <source>Google Sheets integration is disabled</source>
        <translation>L’intégration Google Sheets est désactivée</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Google Sheets</source>
        <translation>Activez l’interrupteur ci-dessus pour configurer Google Sheets et synchroniser</translation>
    </message>
    <message>
        <source>Push to Sheet</source>
        <translation>Envoyer vers la feuille</translation>
    </message>
    <message>
        <source>Pull from Sheet</source>
        <translation>Récupérer depuis la feuille</translation>
    </message>
    <message>
        <source>Connected via OAuth</source>
        <translation>Connecté via OAuth</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Connecter le compte Google</translation>
    </message>
    <message>
        <source>Pull Behavior</source>
        <translation>Comportement de récupération</translation>
    </message>
    <message>
        <source>Auto-apply quantity, cost &amp; price changes from Google Sheets</source>
        <translation>Appliquer automatiquement les changements de quantité, coût et prix de Google Sheets</translation>
    </message>
    <message>
        <source>When enabled, auto-sync will apply quantity, unit cost, and sale price changes without preview. Item names are never overwritten.</source>
        <translation>Si activé, la synchronisation automatique applique sans aperçu les changements de quantité, de coût unitaire et de prix de vente. Les noms des articles ne sont jamais remplacés.</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSetupGuide</name>
    <message>
        <source>Setup Guide</source>
        <translation>Guide de configuration</translation>
    </message>
    <message>
        <source>Create or open a Google Sheet</source>
        <translation>Créez ou ouvrez une feuille Google</translation>
    </message>
    <message>
        <source>Create a new Google Sheet (or use an existing one) where your inventory data will sync.</source>
        <translation>Créez une nouvelle feuille Google (ou utilisez-en une existante) avec laquelle vos données d’inventaire seront synchronisées.</translation>
    </message>
    <message>
        <source>Connect via Settings</source>
        <translation>Connectez-vous dans les réglages</translation>
    </message>
    <message>
        <source>Click &apos;Connect Google Account&apos; below. This opens a browser window to authorize access through the backend. No API keys needed on your device.</source>
        <translation>Cliquez sur « Connecter le compte Google » ci-dessous. Une fenêtre du navigateur s’ouvre pour autoriser l’accès via le serveur. Aucune clé d’API n’est nécessaire sur votre appareil.</translation>
    </message>
    <message>
        <source>Paste the Sheet ID or URL</source>
        <translation>Collez l’ID ou l’URL de la feuille</translation>
    </message>
    <message>
        <source>Copy the Google Sheet URL from your browser and paste it into the field below. The Sheet ID will be extracted automatically.</source>
        <translation>Copiez l’URL de la feuille Google depuis votre navigateur et collez-la dans le champ ci-dessous. L’ID de la feuille sera extrait automatiquement.</translation>
    </message>
</context>
<context>
    <name>GroupByOption</name>
    <message>
        <source>By Item</source>
        <translation>Par article</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Par mois</translation>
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
    <name>ImportCandidateRow</name>
    <message>
        <source>SKU: %1</source>
        <translation>SKU : %1</translation>
    </message>
    <message>
        <source>Qty: %1</source>
        <translation>Qté : %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 unités</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Sérialisé</translation>
    </message>
    <message>
        <source>Not Serialized</source>
        <translation>Non sérialisé</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>Links to %1 by SKU</source>
        <translation>Lié à %1 par le SKU</translation>
    </message>
    <message>
        <source>SKU %1 is on %2 items: imports as a new item</source>
        <translation>Le SKU %1 est porté par %2 articles : importé comme nouvel article</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Import from All</source>
        <translation>Importer depuis tous</translation>
    </message>
    <message>
        <source>Import from %1</source>
        <translation>Importer depuis %1</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 articles trouvés</translation>
    </message>
    <message>
        <source>No items match &quot;%1&quot;</source>
        <translation>Aucun article ne correspond à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 affichés</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Import 1 Item</source>
        <translation>Importer 1 article</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importer %1 articles</translation>
    </message>
    <message>
        <source>Qty: %1 → %2</source>
        <translation>Qté : %1 → %2</translation>
    </message>
    <message>
        <source>Price: %1 → %2</source>
        <translation>Prix : %1 → %2</translation>
    </message>
    <message>
        <source>Cost: %1 → %2</source>
        <translation>Coût : %1 → %2</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowDelegate</name>
    <message>
        <source>SKU: %1</source>
        <translation>SKU : %1</translation>
    </message>
    <message>
        <source>Import this barcode</source>
        <translation>Importer ce code-barres</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowLayout</name>
    <message>
        <source>Qty: %1</source>
        <translation>Qté : %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>quantity unknown</source>
        <translation>quantité inconnue</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Coût : %1</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>supprimé dans l’atelier</translation>
    </message>
</context>
<context>
    <name>ImportPreviewView</name>
    <message>
        <source>Search by name or SKU...</source>
        <translation>Rechercher par nom ou SKU...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>Aucun article trouvé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportSelectionModel</name>
    <message>
        <source>Not imported</source>
        <translation>Non importé</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSection</name>
    <message>
        <source>Import Selection</source>
        <translation>Sélection d’import</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Choose which items to include during pull sync</source>
        <translation>Choisissez les articles inclus lors de la récupération</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSheet</name>
    <message>
        <source>Search items...</source>
        <translation>Rechercher des articles...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>%1 included</source>
        <translation>%1 inclus</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowDelegate</name>
    <message>
        <source>NEW</source>
        <translation>NOUVELLE</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>MISE À JOUR</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>En texte</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>supprimée dans l’atelier</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowsView</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Auto: %1</source>
        <translation>Automatique : %1</translation>
    </message>
    <message>
        <source>Match to Customer</source>
        <translation>Associer à un client</translation>
    </message>
    <message>
        <source>Keep as Text</source>
        <translation>Garder en texte</translation>
    </message>
</context>
<context>
    <name>ImportWorksheetSection</name>
    <message>
        <source>Multiple items match &quot;%1&quot; — select one:</source>
        <translation>Plusieurs articles correspondent à &quot;%1&quot; — choisissez-en un :</translation>
    </message>
    <message>
        <source>No matching item found</source>
        <translation>Aucun article correspondant</translation>
    </message>
    <message>
        <source>Match to:</source>
        <translation>Associer à :</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Nouvel article</translation>
    </message>
    <message>
        <source>This item is not serialized. Importing will enable serial tracking.</source>
        <translation>Cet article n’est pas sérialisé. L’importation activera le suivi des numéros de série.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>%1/%2 selected</source>
        <translation>%1/%2 sélectionnées</translation>
    </message>
</context>
<context>
    <name>InlineQuantityEditor</name>
    <message>
        <source>Edit Quantity</source>
        <translation>Modifier la quantité</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>InlineQuantitySave</name>
    <message>
        <source>Qty updated to %1</source>
        <translation>Quantité mise à jour : %1</translation>
    </message>
</context>
<context>
    <name>IntegrationService</name>
    <message>
        <source>Auto-apply failed: </source>
        <translation>Échec de l&apos;application automatique : </translation>
    </message>
    <message>
        <source>Push failed: %1</source>
        <translation>Échec de l&apos;envoi : %1</translation>
    </message>
    <message>
        <source>Google token expired — disconnect and reconnect in Google Sheets settings</source>
        <translation>Jeton Google expiré — déconnectez puis reconnectez dans les réglages de Google Sheets</translation>
    </message>
    <message>
        <source>No Sheet ID configured — enter it in Google Sheets settings</source>
        <translation>Aucun identifiant de feuille configuré — saisissez-le dans les réglages de Google Sheets</translation>
    </message>
    <message>
        <source>Import failed: </source>
        <translation>Échec de l&apos;importation : </translation>
    </message>
    <message>
        <source>Production preview failed: %1</source>
        <translation>Échec de l&apos;aperçu de production : %1</translation>
    </message>
    <message>
        <source>Preview failed: %1</source>
        <translation>Échec de l&apos;aperçu : %1</translation>
    </message>
    <message>
        <source>Config update failed: %1</source>
        <translation>Échec de la mise à jour des réglages : %1</translation>
    </message>
    <message>
        <source>Failed to load locations: %1</source>
        <translation>Impossible de charger les emplacements : %1</translation>
    </message>
    <message>
        <source>%1 connected via direct OAuth</source>
        <translation>%1 connecté par OAuth direct</translation>
    </message>
    <message>
        <source>Not authenticated — sign in first.</source>
        <translation>Non authentifié — connectez-vous d&apos;abord.</translation>
    </message>
    <message>
        <source>Backend error for %1: %2</source>
        <translation>Erreur du serveur pour %1 : %2</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Adresse d&apos;autorisation non valide</translation>
    </message>
    <message>
        <source>Disconnect failed: %1</source>
        <translation>Échec de la déconnexion : %1</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>Article introuvable</translation>
    </message>
    <message>
        <source>Failed to load integration status: %1</source>
        <translation>Impossible de charger l&apos;état des intégrations : %1</translation>
    </message>
    <message>
        <source>%1 requires authentication — please sign in first</source>
        <translation>%1 nécessite une authentification — connectez-vous d&apos;abord</translation>
    </message>
    <message>
        <source>%1 token unavailable — try disconnecting and reconnecting</source>
        <translation>Jeton %1 indisponible — déconnectez puis reconnectez</translation>
    </message>
    <message>
        <source>Failed to fetch %1 token from backend</source>
        <translation>Impossible d&apos;obtenir le jeton %1 du serveur</translation>
    </message>
    <message>
        <source>Direct OAuth failed: %1</source>
        <translation>Échec de l&apos;OAuth direct : %1</translation>
    </message>
    <message>
        <source>The system&apos;s secure random source failed</source>
        <translation>La source aléatoire sécurisée du système a échoué</translation>
    </message>
    <message>
        <source>Failed to build auth URL</source>
        <translation>Impossible de créer l&apos;adresse d&apos;autorisation</translation>
    </message>
    <message>
        <source>Google Client ID and Secret required</source>
        <translation>Identifiant client et secret Google requis</translation>
    </message>
    <message>
        <source>Square Application ID and Secret required</source>
        <translation>Identifiant d&apos;application et secret Square requis</translation>
    </message>
    <message>
        <source>Shopify API Key, Secret, and Shop Domain required</source>
        <translation>Clé API, secret et domaine de boutique Shopify requis</translation>
    </message>
    <message>
        <source>Invalid shop URL</source>
        <translation>Adresse de boutique non valide</translation>
    </message>
    <message>
        <source>OAuth state mismatch — possible CSRF attack</source>
        <translation>État OAuth non concordant — attaque CSRF possible</translation>
    </message>
    <message>
        <source>Shopify HMAC validation failed — callback may be forged</source>
        <translation>Échec de la vérification HMAC Shopify — le retour est peut-être falsifié</translation>
    </message>
    <message>
        <source>Invalid shop hostname: %1</source>
        <translation>Nom d&apos;hôte de boutique non valide : %1</translation>
    </message>
    <message>
        <source>No authorization code in callback</source>
        <translation>Aucun code d&apos;autorisation dans le retour</translation>
    </message>
    <message>
        <source>Update &apos;%1&apos; failed: %2</source>
        <translation>Échec de la mise à jour de « %1 » : %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Not connected — no access token</source>
        <translation>Non connecté — aucun jeton d&apos;accès</translation>
    </message>
    <message>
        <source>Model container not available</source>
        <translation>Magasin de données indisponible</translation>
    </message>
    <message>
        <source>Sync already in progress</source>
        <translation>Une synchronisation est déjà en cours</translation>
    </message>
    <message>
        <source>Shop domain not configured</source>
        <translation>Domaine de la boutique non configuré</translation>
    </message>
    <message>
        <source>Product read failed: %1</source>
        <translation>Échec de la lecture des produits : %1</translation>
    </message>
    <message>
        <source>Catalog read failed: %1</source>
        <translation>Échec de la lecture du catalogue : %1</translation>
    </message>
    <message>
        <source>%1 does not stock “%2”; it could not be activated: %3</source>
        <translation>%1 n’a pas « %2 » en stock ; impossible de l’y activer : %3</translation>
    </message>
    <message>
        <source>The stock of “%1” at %2 could not be set: %3</source>
        <translation>Impossible de définir le stock de « %1 » à %2 : %3</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>Stock counts could not be read: %1; no stock was sent</source>
        <translation>Les stocks n’ont pas pu être lus : %1 ; aucun stock n’a été envoyé</translation>
    </message>
    <message>
        <source>“%1”: Square counts %2 there, a figure with a fraction: its stock was left as it stands on both sides</source>
        <translation>« %1 » : Square y compte %2, un chiffre avec décimales : son stock a été laissé tel quel des deux côtés</translation>
    </message>
    <message>
        <source>No Square location is chosen: no stock counts were sent</source>
        <translation>Aucun emplacement Square n’est choisi : aucun stock n’a été envoyé</translation>
    </message>
    <message>
        <source>%1 It may already exist in %2: the next push takes it up without making another.</source>
        <translation>%1 Il existe peut-être déjà dans %2 : le prochain envoi le reprend sans en créer un autre.</translation>
    </message>
    <message>
        <source>SKU %1 is already %2&apos;s in %3</source>
        <translation>Le SKU %1 appartient déjà à %2 dans %3</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; has no title where &quot;%3&quot; belongs; nothing was read or written there</source>
        <translation>La colonne %1 de la feuille « %2 » n’a pas de titre là où « %3 » doit figurer ; rien n’y a été lu ni écrit</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; is headed &quot;%3&quot; where &quot;%4&quot; belongs; nothing was read or written there</source>
        <translation>La colonne %1 de la feuille « %2 » s’intitule « %3 » là où « %4 » doit figurer ; rien n’y a été lu ni écrit</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number; left as it was</source>
        <translation>%1 « %2 » n’est pas un nombre ; laissé tel quel</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Internal SKU %1 is row %2&apos;s; offered as an item of its own</source>
        <translation>Le SKU interne %1 est celui de la ligne %2 ; proposé comme article distinct</translation>
    </message>
    <message>
        <source>Repeats the Internal SKU %1 of row %2; left unticked</source>
        <translation>Répète le SKU interne %1 de la ligne %2 ; laissé décoché</translation>
    </message>
    <message>
        <source>repeats the Internal SKU %1 of row %2; not applied</source>
        <translation>répète le SKU interne %1 de la ligne %2 ; non appliqué</translation>
    </message>
    <message>
        <source>Serial %1 is on rows %2 of &quot;%3&quot;; imported once, from row %4</source>
        <translation>Le numéro de série %1 figure aux lignes %2 de « %3 » ; importé une fois, depuis la ligne %4</translation>
    </message>
</context>
<context>
    <name>InventoryCSVActions</name>
    <message>
        <source>Importing items…</source>
        <translation>Importation des articles…</translation>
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
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message>
        <source> (all)</source>
        <translation> (tous)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All (%1)</source>
        <translation>Tout sélectionner (%1)</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>Le fichier CSV est vide.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l’importation : %1</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>%1 articles importés.</translation>
    </message>
    <message>
        <source>Delete 1 item?</source>
        <translation>Supprimer 1 article ?</translation>
    </message>
    <message>
        <source>Delete %1 items?</source>
        <translation>Supprimer %1 articles ?</translation>
    </message>
    <message>
        <source>The items leave the inventory and every list. This action cannot be undone.</source>
        <translation>Les articles quittent l’inventaire et toutes les listes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>« %1 » supprimé</translation>
    </message>
    <message>
        <source>Deleted %1 items: %2</source>
        <translation>%1 articles supprimés : %2</translation>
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
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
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
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Ajouter un composant interne</translation>
    </message>
    <message>
        <source>Bulk Add Items</source>
        <translation>Ajout d’articles en lot</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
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
    <message>
        <source>Quick Add…</source>
        <translation>Ajout rapide…</translation>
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
    <name>InventorySelectionBar</name>
    <message>
        <source>(Ctrl+click to toggle, Shift+click to range-select)</source>
        <translation>(Ctrl+clic pour basculer, Maj+clic pour sélectionner une plage)</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
    <name>InventoryTableDelegate</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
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
    <name>JsonReply</name>
    <message>
        <source>The reply is not valid JSON.</source>
        <translation>La réponse n’est pas un JSON valide.</translation>
    </message>
    <message>
        <source>The reply does not have the expected form.</source>
        <translation>La réponse n’a pas la forme attendue.</translation>
    </message>
    <message>
        <source>The reply&apos;s “%1” is missing or not of the expected type.</source>
        <translation>Dans la réponse, « %1 » est absent ou n’est pas du type attendu.</translation>
    </message>
</context>
<context>
    <name>LabelCanvasView</name>
    <message>
        <source>Label Canvas</source>
        <translation>Zone de l’étiquette</translation>
    </message>
</context>
<context>
    <name>LabelDesignRow</name>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
</context>
<context>
    <name>LabelDesignerInspector</name>
    <message>
        <source>PROPERTIES</source>
        <translation>PROPRIÉTÉS</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Delete Element</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Text or {{placeholder}}</source>
        <translation>Texte ou {{placeholder}}</translation>
    </message>
    <message>
        <source>Insert Placeholder:</source>
        <translation>Insérer un champ :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Graisse</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
</context>
<context>
    <name>LabelDesignerModel</name>
    <message>
        <source>Label Designer: </source>
        <translation>Éditeur d’étiquettes : </translation>
    </message>
</context>
<context>
    <name>LabelDesignerView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille d’étiquette</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>About production labels</source>
        <translation>À propos des étiquettes de production</translation>
    </message>
    <message>
        <source>ELEMENTS</source>
        <translation>ÉLÉMENTS</translation>
    </message>
    <message>
        <source>Select an element to edit its properties</source>
        <translation>Sélectionnez un élément pour modifier ses propriétés</translation>
    </message>
    <message>
        <source>Select an image for the label</source>
        <translation>Choisissez une image pour l’étiquette</translation>
    </message>
    <message>
        <source>Production Label</source>
        <translation>Étiquette de production</translation>
    </message>
    <message>
        <source>When enabled, this label is intended for manufacturing and serialized unit printing. Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) will be shown.</source>
        <translation>Activée, cette étiquette sert à la fabrication et à l’impression des unités sérialisées. Seuls les champs propres à la production (nom du produit, numéro de série, date de fabrication, etc.) sont proposés.</translation>
    </message>
    <message>
        <source>This label size (30333) automatically prints two identical copies stacked on a single 1&quot; × 0.5&quot; label.</source>
        <translation>Ce format (30333) imprime automatiquement deux copies identiques l’une au-dessus de l’autre sur une seule étiquette de 1&quot; × 0.5&quot;.</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Aucun modèle</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsModel</name>
    <message>
        <source>%1 elements</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Delete label design &quot;%1&quot;? This cannot be undone.</source>
        <translation>Supprimer le modèle d’étiquette « %1 » ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsView</name>
    <message>
        <source>New Design</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>No label designs yet.</source>
        <translation>Aucun modèle d’étiquette pour l’instant.</translation>
    </message>
    <message>
        <source>Create a design to visually lay out label content.</source>
        <translation>Créez un modèle pour disposer visuellement le contenu de l’étiquette.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Supprimer le modèle d’étiquette</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Import .dymo</source>
        <translation>Importer .dymo</translation>
    </message>
    <message>
        <source>Select a DYMO label file to import</source>
        <translation>Choisissez un fichier d’étiquette DYMO à importer</translation>
    </message>
    <message>
        <source>DYMO label files</source>
        <translation>Fichiers d’étiquette DYMO</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Fichiers XML</translation>
    </message>
</context>
<context>
    <name>LabelElementType</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
</context>
<context>
    <name>LabelLibraryModel</name>
    <message>
        <source>%1 pre-built designs across %2 concepts</source>
        <translation>%1 modèles prêts à l’emploi dans %2 concepts</translation>
    </message>
    <message>
        <source>Load All (%1)</source>
        <translation>Tout charger (%1)</translation>
    </message>
    <message>
        <source>Load %1 (%2)</source>
        <translation>Charger %1 (%2)</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 chargé</translation>
    </message>
    <message>
        <source>Loaded %1 designs</source>
        <translation>%1 modèles chargés</translation>
    </message>
    <message>
        <source>Loaded %1 %2 designs</source>
        <translation>%1 modèles %2 chargés</translation>
    </message>
</context>
<context>
    <name>LabelLibraryRow</name>
    <message>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Load Design</source>
        <translation>Charger le modèle</translation>
    </message>
</context>
<context>
    <name>LabelLibraryTexts</name>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>Entrepôt</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Réparation</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Expédition</translation>
    </message>
    <message>
        <source>Specialty</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Étiquette de prix</translation>
    </message>
    <message>
        <source>Inventory Tag</source>
        <translation>Étiquette d&apos;inventaire</translation>
    </message>
    <message>
        <source>Shelf Label</source>
        <translation>Étiquette d&apos;étagère</translation>
    </message>
    <message>
        <source>Small Price Sticker</source>
        <translation>Petit autocollant de prix</translation>
    </message>
    <message>
        <source>QR Asset Tag</source>
        <translation>Étiquette d&apos;actif QR</translation>
    </message>
    <message>
        <source>Bin Tag</source>
        <translation>Étiquette de bac</translation>
    </message>
    <message>
        <source>Shelf Edge Price</source>
        <translation>Prix de bord d&apos;étagère</translation>
    </message>
    <message>
        <source>Large Bin Label</source>
        <translation>Grande étiquette de bac</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Repair Tag</source>
        <translation>Étiquette de réparation</translation>
    </message>
    <message>
        <source>Repair Intake</source>
        <translation>Réception de réparation</translation>
    </message>
    <message>
        <source>Customer Pickup</source>
        <translation>Retrait client</translation>
    </message>
    <message>
        <source>Shipping Label</source>
        <translation>Étiquette d&apos;expédition</translation>
    </message>
    <message>
        <source>Packing Slip</source>
        <translation>Bordereau d&apos;expédition</translation>
    </message>
    <message>
        <source>Box Label</source>
        <translation>Étiquette de carton</translation>
    </message>
    <message>
        <source>Return Label</source>
        <translation>Étiquette de retour</translation>
    </message>
    <message>
        <source>Cable Tag</source>
        <translation>Étiquette de câble</translation>
    </message>
    <message>
        <source>Component Label</source>
        <translation>Étiquette de composant</translation>
    </message>
    <message>
        <source>Date Sticker</source>
        <translation>Autocollant de date</translation>
    </message>
    <message>
        <source>Serial Tag</source>
        <translation>Étiquette de série</translation>
    </message>
</context>
<context>
    <name>LabelLibraryView</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Bibliothèque d’étiquettes</translation>
    </message>
</context>
<context>
    <name>LabelPlaceholder</name>
    <message>
        <source>WO Title</source>
        <translation>Titre de l’OT</translation>
    </message>
    <message>
        <source>WO ID</source>
        <translation>N° d’OT</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nom de l’entreprise</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nom de l’article</translation>
    </message>
    <message>
        <source>Item SKU</source>
        <translation>SKU de l’article</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Reorder Pt</source>
        <translation>Seuil de réappro.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Date de fab.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
</context>
<context>
    <name>LabelPreviewView</name>
    <message>
        <source>No template</source>
        <translation>Aucun modèle</translation>
    </message>
</context>
<context>
    <name>LabelStandIns</name>
    <message>
        <source>may not scan on 203-dpi printers</source>
        <translation>risque de ne pas être lu sur les imprimantes 203 ppp</translation>
    </message>
</context>
<context>
    <name>LabelTemplateRow</name>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>Supprimer « %1 » ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un gabarit</translation>
    </message>
    <message>
        <source>No label templates configured.</source>
        <translation>Aucun gabarit d’étiquette configuré.</translation>
    </message>
    <message>
        <source>Click &quot;Load Defaults&quot; to add standard Dymo label sizes.</source>
        <translation>Cliquez sur « Charger les valeurs par défaut » pour ajouter les tailles d’étiquettes Dymo standard.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le gabarit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>LastSyncSection</name>
    <message>
        <source>Last push: </source>
        <translation>Dernier envoi : </translation>
    </message>
    <message>
        <source>Last pull: </source>
        <translation>Dernière récupération : </translation>
    </message>
</context>
<context>
    <name>LinkToLocalSection</name>
    <message>
        <source>Link to Local Item</source>
        <translation>Lier à un article local</translation>
    </message>
    <message>
        <source>Search local items...</source>
        <translation>Rechercher des articles locaux...</translation>
    </message>
    <message>
        <source>Local Item</source>
        <translation>Article local</translation>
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
        <source>Link this %1 import to a local item to copy its quantity, unit cost, and sale price.</source>
        <translation>Liez cette importation %1 à un article local pour copier sa quantité, son coût unitaire et son prix de vente.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 — no internal SKU</source>
        <translation>%1 — sans SKU interne</translation>
    </message>
    <message>
        <source>%1 has no Internal SKU. Set one on the local item first to enable linking.</source>
        <translation>%1 n’a pas de SKU interne. Définissez-en un sur l’article local pour permettre la liaison.</translation>
    </message>
    <message>
        <source>Will sync from: </source>
        <translation>Sera synchronisé depuis : </translation>
    </message>
    <message>
        <source>On save, this %1 item will get the local item&apos;s quantity, unit cost, and sale price.</source>
        <translation>À l’enregistrement, cet article %1 prendra la quantité, le coût unitaire et le prix de vente de l’article local.</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>Password must be at least 8 characters.</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères.</translation>
    </message>
    <message>
        <source>Password reset email sent. Check your inbox.</source>
        <translation>E-mail de réinitialisation du mot de passe envoyé. Consultez votre boîte de réception.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>E-mail ou mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Invalid credentials.</source>
        <translation>Identifiants incorrects.</translation>
    </message>
    <message>
        <source>Server error (%1).</source>
        <translation>Erreur du serveur (%1).</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Au moins 8 caractères</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Créer le compte</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>Création du compte...</translation>
    </message>
    <message>
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Saisissez votre e-mail et nous vous enverrons un lien pour réinitialiser votre mot de passe.</translation>
    </message>
    <message>
        <source>Send Reset Link</source>
        <translation>Envoyer le lien</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Retour à la connexion</translation>
    </message>
</context>
<context>
    <name>LoopbackAuthServer</name>
    <message>
        <source>Connected — you can close this window</source>
        <translation>Connecté — vous pouvez fermer cette fenêtre</translation>
    </message>
    <message>
        <source>Quenbridge has the connection.</source>
        <translation>Quenbridge est maintenant connecté.</translation>
    </message>
    <message>
        <source>Authorization failed: %1</source>
        <translation>Échec de l&apos;autorisation : %1</translation>
    </message>
    <message>
        <source>Nothing was connected. You can close this window and try again from Quenbridge.</source>
        <translation>Rien n&apos;a été connecté. Vous pouvez fermer cette fenêtre et réessayer depuis Quenbridge.</translation>
    </message>
    <message>
        <source>OAuth callback timed out</source>
        <translation>Délai dépassé pour le retour OAuth</translation>
    </message>
    <message>
        <source>Could not bind to port %1</source>
        <translation>Impossible d&apos;écouter sur le port %1</translation>
    </message>
    <message>
        <source>Could not create socket</source>
        <translation>Impossible de créer le socket</translation>
    </message>
    <message>
        <source>Could not listen</source>
        <translation>Impossible d&apos;attendre les connexions</translation>
    </message>
    <message>
        <source>This window was replaced by a newer one</source>
        <translation>Cette fenêtre a été remplacée par une plus récente</translation>
    </message>
    <message>
        <source>Nothing was connected here. Finish the connection in the newest window Quenbridge opened.</source>
        <translation>Rien n’a été connecté ici. Terminez la connexion dans la fenêtre la plus récente ouverte par Quenbridge.</translation>
    </message>
    <message>
        <source>the request did not come from the connection Quenbridge is waiting for</source>
        <translation>la requête ne provient pas de la connexion qu’attend Quenbridge</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryModel</name>
    <message>
        <source>Label added to queue</source>
        <translation>Étiquette ajoutée à la file</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Ajouter à la file</translation>
    </message>
    <message>
        <source>Label Design</source>
        <translation>Modèle d&apos;étiquette</translation>
    </message>
    <message>
        <source>No production label designs found. Create one in Settings → Label Designs.</source>
        <translation>Aucun modèle d&apos;étiquette de production trouvé. Créez-en un dans Réglages → Modèles d’étiquettes.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Label Values</source>
        <translation>Valeurs de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Include Mfg Date</source>
        <translation>Inclure la date de fab.</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Date de fab.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Étiquette manuelle</translation>
    </message>
    <message>
        <source>Select a design...</source>
        <translation>Choisir un modèle...</translation>
    </message>
</context>
<context>
    <name>MediaSection</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Supprimer l’image</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>MultiSelectionBar</name>
    <message>
        <source>— edit fields below, press Return or Apply All</source>
        <translation>— modifiez les champs ci-dessous, puis Entrée ou Tout appliquer</translation>
    </message>
    <message>
        <source>Queue Labels</source>
        <translation>Mettre les étiquettes en file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message>
        <source>This will permanently delete the selected serialized units. This cannot be undone.</source>
        <translation>Les unités sérialisées sélectionnées seront définitivement supprimées. Cette action est irréversible.</translation>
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
    <name>NetworkError</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Decoding error: %1</source>
        <translation>Erreur de décodage : %1</translation>
    </message>
    <message>
        <source>Rate limited, please try again later</source>
        <translation>Trop de requêtes, veuillez réessayer plus tard</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Réponse du serveur non valide</translation>
    </message>
    <message>
        <source>Unauthorized — session expired or credentials invalid</source>
        <translation>Non autorisé — session expirée ou identifiants non valides</translation>
    </message>
    <message>
        <source>No data received</source>
        <translation>Aucune donnée reçue</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be unpacked: it is damaged, or it grows past %1 MB as only a decompression bomb does.</source>
        <translation>La réponse du serveur n&apos;a pas pu être décompressée : elle est endommagée, ou elle dépasse %1 Mo, comme seule une bombe de décompression le fait.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered; it may have carried out the request, so it was not sent again.</source>
        <translation>La connexion a été perdue avant la réponse du serveur ; il a peut-être exécuté la requête, elle n&apos;a donc pas été renvoyée.</translation>
    </message>
</context>
<context>
    <name>NewCustomerSheet</name>
    <message>
        <source>New Customer</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>NewLabelDesignSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>e.g. Work Order Tag</source>
        <translation>p. ex. Étiquette d’ordre de travail</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille d’étiquette</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>New Label Design</source>
        <translation>Nouveau modèle d’étiquette</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Choisir une taille d’étiquette…</translation>
    </message>
</context>
<context>
    <name>OAuthError</name>
    <message>
        <source>OAuth server error: %1</source>
        <translation>Erreur du serveur OAuth : %1</translation>
    </message>
    <message>
        <source>Missing credentials: %1</source>
        <translation>Identifiants manquants : %1</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Échec de l’échange de jeton : %1</translation>
    </message>
    <message>
        <source>Authorization was declined (%1)</source>
        <translation>L&apos;autorisation a été refusée (%1)</translation>
    </message>
</context>
<context>
    <name>PdfSavePanel</name>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer le PDF</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
</context>
<context>
    <name>PrintFeedback</name>
    <message>
        <source>Could not open the report: no application for HTML files. Saved as %1.</source>
        <translation>Impossible d’ouvrir le rapport : aucune application pour les fichiers HTML. Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Could not save the report: %1. Report copied to the clipboard.</source>
        <translation>Impossible d’enregistrer le rapport : %1. Rapport copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Could not save the report: %1.</source>
        <translation>Impossible d’enregistrer le rapport : %1.</translation>
    </message>
    <message>
        <source>Could not open the labels: no application for HTML files. Saved as %1.</source>
        <translation>Impossible d&apos;ouvrir les étiquettes : aucune application pour les fichiers HTML. Enregistrées sous %1.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1. Labels copied to the clipboard.</source>
        <translation>Impossible d&apos;enregistrer les étiquettes : %1. Étiquettes copiées dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1.</source>
        <translation>Impossible d&apos;enregistrer les étiquettes : %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueModel</name>
    <message>
        <source>Printing %1 labels</source>
        <translation>Impression de %1 étiquettes</translation>
    </message>
    <message>
        <source>Cleared printed entries</source>
        <translation>Entrées imprimées effacées</translation>
    </message>
    <message>
        <source>Could not print on %1: %2</source>
        <translation>Impossible d’imprimer sur %1 : %2</translation>
    </message>
    <message>
        <source>Try %1, which holds %2.</source>
        <translation>Essayez %1, qui contient %2.</translation>
    </message>
    <message>
        <source>Try %1.</source>
        <translation>Essayez %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueRowDelegate</name>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>PrintQueueRows</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>PrintQueueSheet</name>
    <message>
        <source>Print Queue</source>
        <translation>File d&apos;impression</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PrintQueueView</name>
    <message>
        <source>Print Queue</source>
        <translation>File d&apos;impression</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Étiquette manuelle</translation>
    </message>
    <message>
        <source>No labels in queue</source>
        <translation>Aucune étiquette dans la file</translation>
    </message>
    <message>
        <source>Add serial numbers to automatically generate labels, or add a manual label.</source>
        <translation>Ajoutez des numéros de série pour générer automatiquement des étiquettes, ou ajoutez une étiquette manuelle.</translation>
    </message>
    <message>
        <source>Clear Printed (%1)</source>
        <translation>Effacer les imprimées (%1)</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Série : %1</translation>
    </message>
</context>
<context>
    <name>PrintServerError</name>
    <message>
        <source>Print server not found</source>
        <translation>Serveur d’impression introuvable</translation>
    </message>
    <message>
        <source>Invalid response from print server</source>
        <translation>Réponse non valide du serveur d’impression</translation>
    </message>
    <message>
        <source>Could not connect to print server</source>
        <translation>Impossible de se connecter au serveur d’impression</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be read: %1</source>
        <translation>La réponse du serveur d’impression est illisible : %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost before it answered. It may have printed these labels: check the printer before printing them again.</source>
        <translation>La connexion au serveur d&apos;impression a été perdue avant sa réponse. Il a peut-être imprimé ces étiquettes : vérifiez l&apos;imprimante avant de les réimprimer.</translation>
    </message>
</context>
<context>
    <name>PrintServerPrinterRow</name>
    <message>
        <source>Label size validation enabled</source>
        <translation>Contrôle de la taille des étiquettes activé</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Imprimer une page de test</translation>
    </message>
    <message>
        <source>Sending test page</source>
        <translation>Envoi de la page de test</translation>
    </message>
    <message>
        <source>Test sent!</source>
        <translation>Test envoyé !</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
</context>
<context>
    <name>PrintServerRow</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsModel</name>
    <message>
        <source>%1 printer</source>
        <translation>%1 imprimante</translation>
    </message>
    <message>
        <source>%1 printers</source>
        <translation>%1 imprimantes</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;? You can re-add it later.</source>
        <translation>Retirer « %1 » ? Vous pourrez l’ajouter de nouveau plus tard.</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsView</name>
    <message>
        <source>Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles format conversion for Dymo, Zebra, Brother, and ESC/POS printers.</source>
        <translation>Connectez-vous à un serveur d&apos;impression Raspberry Pi de votre réseau pour imprimer des étiquettes thermiques. Le serveur se charge de la conversion de format pour les imprimantes Dymo, Zebra, Brother et ESC/POS.</translation>
    </message>
    <message>
        <source>Network Discovery</source>
        <translation>Découverte réseau</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>No print servers found on the network. Add one manually or ensure the server is running.</source>
        <translation>Aucun serveur d&apos;impression trouvé sur le réseau. Ajoutez-en un manuellement ou vérifiez que le serveur fonctionne.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Ajouter un serveur</translation>
    </message>
    <message>
        <source>No print servers configured.</source>
        <translation>Aucun serveur d&apos;impression configuré.</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Print Servers (%1)</source>
        <translation>Serveurs d&apos;impression (%1)</translation>
    </message>
    <message>
        <source>Remove Print Server</source>
        <translation>Retirer le serveur d&apos;impression</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the temporary folder cannot be used</source>
        <translation>le dossier temporaire est inutilisable</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>L’impression a été annulée.</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentModel</name>
    <message>
        <source>Not assigned</source>
        <translation>Non attribuée</translation>
    </message>
    <message>
        <source>System Printers</source>
        <translation>Imprimantes du système</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Serveurs d&apos;impression</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentView</name>
    <message>
        <source>Refresh Printers</source>
        <translation>Actualiser les imprimantes</translation>
    </message>
    <message>
        <source>No label templates created yet.</source>
        <translation>Aucun modèle d&apos;étiquette créé pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Create label templates in the Labels section to assign printers.</source>
        <translation>Créez des modèles d&apos;étiquette dans la section Étiquettes pour leur attribuer des imprimantes.</translation>
    </message>
    <message>
        <source>Connect a printer or add a print server to assign templates.</source>
        <translation>Connectez une imprimante ou ajoutez un serveur d&apos;impression pour attribuer des modèles.</translation>
    </message>
    <message>
        <source>Assign each label template to a system printer. When labels are queued for printing, they will be grouped by printer.</source>
        <translation>Attribuez chaque modèle d&apos;étiquette à une imprimante du système. Les étiquettes mises en file d&apos;attente d&apos;impression seront regroupées par imprimante.</translation>
    </message>
    <message>
        <source>No system printers detected. Connect a printer and click Refresh.</source>
        <translation>Aucune imprimante du système détectée. Connectez une imprimante et cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>Template Assignments</source>
        <translation>Attribution des modèles</translation>
    </message>
    <message>
        <source>Detected Printers (%1)</source>
        <translation>Imprimantes détectées (%1)</translation>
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
        <translation>Vérifier les doublons</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Télécharger le modèle</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ProductionFieldType</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>ProductionFieldsManager</name>
    <message>
        <source>Add Field</source>
        <translation>Ajouter un champ</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Champs de production</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Champs existants</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nom du champ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No custom production fields defined.</source>
        <translation>Aucun champ de production personnalisé défini.</translation>
    </message>
</context>
<context>
    <name>ProductionImportLauncher</name>
    <message>
        <source>Imported %1 unit</source>
        <translation>%1 unité importée</translation>
    </message>
    <message>
        <source>Imported %1 units</source>
        <translation>%1 unités importées</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l’importation : %1</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewModel</name>
    <message>
        <source>%1 worksheet, %2 unit found</source>
        <translation>%1 feuille, %2 unité trouvées</translation>
    </message>
    <message>
        <source>%1 worksheet, %2 units found</source>
        <translation>%1 feuille, %2 unités trouvées</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 unit found</source>
        <translation>%1 feuilles, %2 unité trouvées</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 units found</source>
        <translation>%1 feuilles, %2 unités trouvées</translation>
    </message>
    <message>
        <source>Import %1 Unit</source>
        <translation>Importer %1 unité</translation>
    </message>
    <message>
        <source>Import %1 Units</source>
        <translation>Importer %1 unités</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewView</name>
    <message>
        <source>Import Production Units</source>
        <translation>Importer des unités de production</translation>
    </message>
    <message>
        <source>Import Serialized Units</source>
        <translation>Importer des unités sérialisées</translation>
    </message>
    <message>
        <source>Search by serial number...</source>
        <translation>Rechercher par numéro de série...</translation>
    </message>
    <message>
        <source>No per-item worksheets found</source>
        <translation>Aucune feuille par article trouvée</translation>
    </message>
    <message>
        <source>Push serialized units to Google Sheets first, or create per-item worksheets with columns: Serial Number, Status, Mfg Date, Notes</source>
        <translation>Envoyez d’abord les unités sérialisées vers Google Sheets, ou créez des feuilles par article avec les colonnes : Serial Number, Status, Mfg Date, Notes</translation>
    </message>
    <message>
        <source>Match all worksheets to import</source>
        <translation>Associez toutes les feuilles pour importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Sélectionnez un article...</translation>
    </message>
</context>
<context>
    <name>ProductionItemBar</name>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>Import from Sheets</source>
        <translation>Importer depuis Sheets</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>File d&apos;impression</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Sélectionnez un article...</translation>
    </message>
    <message>
        <source>Import serialized units from Google Sheets</source>
        <translation>Importer des unités sérialisées depuis Google Sheets</translation>
    </message>
    <message>
        <source>Connect Google Sheets first</source>
        <translation>Connectez d&apos;abord Google Sheets</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsModel</name>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>All defaults already exist</source>
        <translation>Toutes les valeurs par défaut existent déjà</translation>
    </message>
    <message>
        <source>%1 production label(s) created</source>
        <translation>%1 étiquette(s) de production créée(s)</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Production labels are automatically applied when serial numbers are added. Use placeholders like {{serial_number}} and {{product_name}} for dynamic content.</source>
        <translation>Les étiquettes de production sont appliquées automatiquement à l’ajout de numéros de série. Utilisez des variables comme {{serial_number}} et {{product_name}} pour le contenu dynamique.</translation>
    </message>
    <message>
        <source>No production labels configured.</source>
        <translation>Aucune étiquette de production configurée.</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; to create the standard set.</source>
        <translation>Cliquez sur « %1 » pour créer le jeu standard.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Supprimer le modèle d’étiquette</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProductionLabelRow</name>
    <message>
        <source>Dual</source>
        <translation>Double</translation>
    </message>
</context>
<context>
    <name>ProductionOrderCard</name>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Modifier l&apos;ordre</translation>
    </message>
    <message>
        <source>Delete Order</source>
        <translation>Supprimer l&apos;ordre</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 article</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 articles</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Ordre pour le stock</translation>
    </message>
    <message>
        <source>No Customer</source>
        <translation>Aucun client</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Échéance : à déterminer</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Échéance : %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormModel</name>
    <message>
        <source>The next order number could not be read: %1</source>
        <translation>Impossible de lire le prochain numéro d&apos;ordre : %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormView</name>
    <message>
        <source>New Production Order</source>
        <translation>Nouvel ordre de fabrication</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Modifier l&apos;ordre</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Détails de l&apos;ordre</translation>
    </message>
    <message>
        <source>Order #</source>
        <translation>Ordre n°</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Order Type</source>
        <translation>Type d&apos;ordre</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Rechercher des clients...</translation>
    </message>
    <message>
        <source>Or enter name manually</source>
        <translation>Ou saisissez le nom manuellement</translation>
    </message>
    <message>
        <source>New Customer</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Date Ordered: Now</source>
        <translation>Date de commande : maintenant</translation>
    </message>
    <message>
        <source>Date Ordered</source>
        <translation>Date de commande</translation>
    </message>
    <message>
        <source>Due Date: TBD</source>
        <translation>Échéance : à déterminer</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ProductionOrderLinesEditor</name>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un article</translation>
    </message>
    <message>
        <source>No manufactured items found. Mark items as &quot;Manufactured In-House&quot; in Inventory.</source>
        <translation>Aucun article fabriqué trouvé. Marquez des articles comme « Fabriqué en interne » dans l&apos;inventaire.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListModel</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Tous les statuts</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;ordre « %1 » ?</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListView</name>
    <message>
        <source>No Order History</source>
        <translation>Aucun historique des ordres</translation>
    </message>
    <message>
        <source>Completed and canceled orders will appear here.</source>
        <translation>Les ordres terminés et annulés apparaîtront ici.</translation>
    </message>
    <message>
        <source>No Production Orders</source>
        <translation>Aucun ordre de fabrication</translation>
    </message>
    <message>
        <source>Create a production order to track manufactured items.</source>
        <translation>Créez un ordre de fabrication pour suivre les articles fabriqués.</translation>
    </message>
    <message>
        <source>Search orders...</source>
        <translation>Rechercher des ordres...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Statuts</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>Nouvel ordre</translation>
    </message>
    <message>
        <source>Delete Production Order</source>
        <translation>Supprimer l&apos;ordre de fabrication</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProductionScreenModel</name>
    <message>
        <source>Invalid CSV file</source>
        <translation>Fichier CSV non valide</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l’importation : %1</translation>
    </message>
    <message>
        <source>Preparing the import preview…</source>
        <translation>Préparation de l’aperçu de l’importation…</translation>
    </message>
</context>
<context>
    <name>ProductionSortField</name>
    <message>
        <source>Mfg Date</source>
        <translation>Date fab.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Séries</translation>
    </message>
</context>
<context>
    <name>ProductionUnitsPane</name>
    <message>
        <source>No Units</source>
        <translation>Aucune unité</translation>
    </message>
    <message>
        <source>Use Quick Add to create serialized units.</source>
        <translation>Utilisez l&apos;ajout rapide pour créer des unités sérialisées.</translation>
    </message>
    <message>
        <source>Expand Quick Add</source>
        <translation>Ouvrir l&apos;ajout rapide</translation>
    </message>
    <message>
        <source>No units match your filters.</source>
        <translation>Aucune unité ne correspond à vos filtres.</translation>
    </message>
</context>
<context>
    <name>ProductionView</name>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Onglet</translation>
    </message>
    <message>
        <source>Select a serialized item to view production units</source>
        <translation>Sélectionnez un article sérialisé pour voir ses unités de production</translation>
    </message>
    <message>
        <source>No Serialized Items</source>
        <translation>Aucun article sérialisé</translation>
    </message>
    <message>
        <source>Mark an inventory item as &quot;Serialized&quot; to track individual units here.</source>
        <translation>Marquez un article du stock comme &quot;Sérialisé&quot; pour suivre ici chaque unité.</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsModel</name>
    <message>
        <source>Delete tag &quot;%1&quot;?</source>
        <translation>Supprimer l&apos;étiquette « %1 » ?</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsView</name>
    <message>
        <source>New tag name</source>
        <translation>Nom de la nouvelle étiquette</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>No Progress Tags</source>
        <translation>Aucune étiquette de progression</translation>
    </message>
    <message>
        <source>Add tags to visually track work order progress.</source>
        <translation>Ajoutez des étiquettes pour suivre visuellement l&apos;avancement des bons de travail.</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Nom de l&apos;étiquette</translation>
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
        <source>Delete Tag</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ProviderConnectionCard</name>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Intervention requise</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconnecter</translation>
    </message>
</context>
<context>
    <name>ProviderLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>No locations loaded</source>
        <translation>Aucun emplacement chargé</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
</context>
<context>
    <name>ProviderSettingsFrame</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>QuantityPricingSection</name>
    <message>
        <source>Quantity &amp; Pricing</source>
        <translation>Quantité et prix</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>e.g. spool</source>
        <translation>ex. bobine</translation>
    </message>
    <message>
        <source>Custom Unit</source>
        <translation>Unité personnalisée</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unité de mesure</translation>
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
        <source>Reorder Point</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
</context>
<context>
    <name>Quenbridge_AppApp</name>
    <message>
        <source>This store is open read-only: its file or its folder cannot be written, so no change is saved.</source>
        <translation>Cette base est ouverte en lecture seule : son fichier ou son dossier n’est pas modifiable, aucune modification n’est donc enregistrée.</translation>
    </message>
</context>
<context>
    <name>QuickAddFoundCard</name>
    <message>
        <source>Decrease</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Item Found</source>
        <translation>Article trouvé</translation>
    </message>
    <message>
        <source>Current Qty</source>
        <translation>Qté actuelle</translation>
    </message>
    <message>
        <source>Adjust Quantity:</source>
        <translation>Ajuster la quantité :</translation>
    </message>
</context>
<context>
    <name>QuickAddNewItemCard</name>
    <message>
        <source>Item Name *</source>
        <translation>Nom de l&apos;article *</translation>
    </message>
    <message>
        <source>SKU *</source>
        <translation>SKU *</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Create Item</source>
        <translation>Créer l&apos;article</translation>
    </message>
    <message>
        <source>Quick add a new item with this barcode:</source>
        <translation>Ajouter rapidement un nouvel article avec ce code-barres :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>QuickAddPanel</name>
    <message>
        <source>Quick Add Serials</source>
        <translation>Ajout rapide de numéros de série</translation>
    </message>
    <message>
        <source>Start Serial</source>
        <translation>Premier numéro</translation>
    </message>
    <message>
        <source>End Serial</source>
        <translation>Dernier numéro</translation>
    </message>
    <message>
        <source>Manual Override</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Date fab.</translation>
    </message>
    <message>
        <source>Apply Quick Add</source>
        <translation>Appliquer l&apos;ajout rapide</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Default start uses last numeric serial + 1; if none, starts at 1.</source>
        <translation>Le début par défaut est le dernier numéro numérique + 1 ; sinon, il commence à 1.</translation>
    </message>
    <message>
        <source>Add %1 units?</source>
        <translation>Ajouter %1 unités ?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddModel</name>
    <message>
        <source>Add %1 to Stock</source>
        <translation>Ajouter %1 au stock</translation>
    </message>
    <message>
        <source>Remove %1 from Stock</source>
        <translation>Retirer %1 du stock</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot; (now %3)</source>
        <translation>%1 ajouté à &quot;%2&quot; (maintenant %3)</translation>
    </message>
    <message>
        <source>No item found for &quot;%1&quot;</source>
        <translation>Aucun article trouvé pour &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; with qty %2</source>
        <translation>&quot;%1&quot; créé avec la quantité %2</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddView</name>
    <message>
        <source>Lookup</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Scan or enter a barcode to find or add inventory</source>
        <translation>Scannez ou saisissez un code-barres pour trouver ou ajouter du stock</translation>
    </message>
    <message>
        <source>Barcode / SKU...</source>
        <translation>Code-barres / SKU...</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Scanner le code-barres</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrderRow</name>
    <message>
        <source>Email work order</source>
        <translation>Envoyer le bon de travail par e-mail</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrdersCard</name>
    <message>
        <source>No work orders yet.</source>
        <translation>Aucun bon de travail pour l’instant.</translation>
    </message>
</context>
<context>
    <name>RecordTransactionModel</name>
    <message>
        <source>Stock of &quot;%1&quot; would be out of range</source>
        <translation>Le stock de « %1 » serait hors limites</translation>
    </message>
    <message>
        <source>Transaction recorded</source>
        <translation>Transaction enregistrée</translation>
    </message>
</context>
<context>
    <name>RecordTransactionView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Enregistrer une transaction</translation>
    </message>
    <message>
        <source>Transaction Details</source>
        <translation>Détails de la transaction</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select item...</source>
        <translation>Choisir un article…</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Reference (PO#, Invoice#, etc.)</source>
        <translation>Référence (n° de commande, n° de facture, etc.)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Coût total</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RenameLabelTemplateSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renommer le gabarit</translation>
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
    <name>SerializedUnitStatus</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservée</translation>
    </message>
    <message>
        <source>Consigned</source>
        <translation>En dépôt</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendue</translation>
    </message>
    <message>
        <source>In Repair</source>
        <translation>En réparation</translation>
    </message>
    <message>
        <source>Defective</source>
        <translation>Défectueuse</translation>
    </message>
</context>
<context>
    <name>ServerChangeSpool</name>
    <message>
        <source>The server&apos;s changes could not be set aside: %1</source>
        <translation>Les modifications du serveur n&apos;ont pas pu être mises de côté : %1</translation>
    </message>
    <message>
        <source>The server&apos;s changes could not be set aside: no private temporary folder could be made.</source>
        <translation>Les modifications du serveur n&apos;ont pas pu être mises de côté : aucun dossier temporaire privé n&apos;a pu être créé.</translation>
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
    <message>
        <source>Progress Tags</source>
        <translation>Étiquettes de progression</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>WO Templates</source>
        <translation>Modèles d’OT</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Modèles d’étiquettes</translation>
    </message>
    <message>
        <source>Labels &amp; Printing</source>
        <translation>Étiquettes et impression</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Gabarits d’étiquettes</translation>
    </message>
    <message>
        <source>Production Labels</source>
        <translation>Étiquettes de production</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Serveurs d&apos;impression</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Bibliothèque d’étiquettes</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Team &amp; Users</source>
        <translation>Équipe et utilisateurs</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Intégrations</translation>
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
        <translation>Synchronisation cloud</translation>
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
    <name>SheetSearchBar</name>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>ShopifyAdminAPI</name>
    <message>
        <source>Shopify refused the access token — reconnect Shopify in Settings → Shopify</source>
        <translation>Shopify a refusé le jeton d’accès — reconnectez Shopify dans Réglages → Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifyReplies</name>
    <message>
        <source>The chosen Shopify location no longer exists</source>
        <translation>L’emplacement Shopify choisi n’existe plus</translation>
    </message>
    <message>
        <source>The inventory item no longer exists in Shopify</source>
        <translation>L’article d’inventaire n’existe plus dans Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifySettingsView</name>
    <message>
        <source>Shopify integration is disabled</source>
        <translation>L’intégration Shopify est désactivée</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Shopify</source>
        <translation>Activez l’interrupteur ci-dessus pour configurer Shopify et synchroniser</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Shopify</source>
        <translation>Choisissez les champs envoyés lors de la synchronisation avec Shopify</translation>
    </message>
    <message>
        <source>Name / Title</source>
        <translation>Nom / Titre</translation>
    </message>
    <message>
        <source>Shopify Import Selection</source>
        <translation>Sélection d’import Shopify</translation>
    </message>
    <message>
        <source>Fetching items from Shopify...</source>
        <translation>Récupération des articles depuis Shopify...</translation>
    </message>
    <message>
        <source>No items found on Shopify</source>
        <translation>Aucun article trouvé sur Shopify</translation>
    </message>
    <message>
        <source>Could not load items from Shopify</source>
        <translation>Impossible de charger les articles depuis Shopify</translation>
    </message>
    <message>
        <source>%1 items on Shopify</source>
        <translation>%1 articles sur Shopify</translation>
    </message>
    <message>
        <source>Shop Domain</source>
        <translation>Domaine de la boutique</translation>
    </message>
    <message>
        <source>my-store</source>
        <translation>ma-boutique</translation>
    </message>
</context>
<context>
    <name>SidebarDestination</name>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventaire</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Bons de travail</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Nomenclatures</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Rapport du coût des ventes</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Journal de synchronisation</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
    <name>SignatureCaptureView</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Enregistrer la signature</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Draw your signature below</source>
        <translation>Dessinez votre signature ci-dessous</translation>
    </message>
</context>
<context>
    <name>SingleUnitPanel</name>
    <message>
        <source>Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select.</source>
        <translation>Sélectionnez une ligne à modifier. Ctrl+clic ou Maj+clic pour une sélection multiple.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Revendeur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Réimprimer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
    <name>SquareSettingsView</name>
    <message>
        <source>Square integration is disabled</source>
        <translation>L’intégration Square est désactivée</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Square</source>
        <translation>Activez l’interrupteur ci-dessus pour configurer Square et synchroniser</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Square</source>
        <translation>Choisissez les champs envoyés lors de la synchronisation avec Square</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Square Import Selection</source>
        <translation>Sélection d’import Square</translation>
    </message>
    <message>
        <source>Fetching items from Square...</source>
        <translation>Récupération des articles depuis Square...</translation>
    </message>
    <message>
        <source>No items found on Square</source>
        <translation>Aucun article trouvé sur Square</translation>
    </message>
    <message>
        <source>Could not load items from Square</source>
        <translation>Impossible de charger les articles depuis Square</translation>
    </message>
    <message>
        <source>%1 items on Square</source>
        <translation>%1 articles sur Square</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerModel</name>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ambre</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerView</name>
    <message>
        <source>Add Status</source>
        <translation>Ajouter un statut</translation>
    </message>
    <message>
        <source>Status Tags</source>
        <translation>Étiquettes de statut</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>Nom du statut</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>No status tags defined.</source>
        <translation>Aucune étiquette de statut définie.</translation>
    </message>
    <message>
        <source>Delete Status Tag</source>
        <translation>Supprimer l&apos;étiquette de statut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>StorageSection</name>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
</context>
<context>
    <name>SupabaseAuthService</name>
    <message>
        <source>Sign-in is not configured in this build.</source>
        <translation>La connexion n’est pas configurée dans cette version.</translation>
    </message>
</context>
<context>
    <name>SyncActionsSection</name>
    <message>
        <source>Manual Sync</source>
        <translation>Synchronisation manuelle</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronisation en cours</translation>
    </message>
    <message>
        <source>Loading preview...</source>
        <translation>Chargement de l’aperçu...</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 modification(s) remplacée(s) par des changements plus récents d’un autre appareil</translation>
    </message>
    <message>
        <source>1 sync conflict waits for your decision</source>
        <translation>1 conflit de synchronisation attend votre décision</translation>
    </message>
    <message>
        <source>%1 sync conflicts wait for your decision</source>
        <translation>%1 conflits de synchronisation attendent votre décision</translation>
    </message>
</context>
<context>
    <name>SyncFieldsSection</name>
    <message>
        <source>Sync Fields</source>
        <translation>Champs synchronisés</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
</context>
<context>
    <name>SyncLogModel</name>
    <message>
        <source>Sign in to see the sync log</source>
        <translation>Connectez-vous pour voir le journal de synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncLogRow</name>
    <message>
        <source>Entity Breakdown</source>
        <translation>Répartition par type d’enregistrement</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 envoyés</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 reçus</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l’appareil</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
</context>
<context>
    <name>SyncLogRowDelegate</name>
    <message>
        <source>Load More (%1 remaining)</source>
        <translation>Charger plus (%1 restants)</translation>
    </message>
</context>
<context>
    <name>SyncLogView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Loading sync history...</source>
        <translation>Chargement de l’historique de synchronisation...</translation>
    </message>
    <message>
        <source>No sync history yet</source>
        <translation>Aucun historique de synchronisation</translation>
    </message>
    <message>
        <source>Sync events will appear here as they occur</source>
        <translation>Les synchronisations apparaîtront ici au fur et à mesure</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Starting sync...</source>
        <translation>Démarrage de la synchronisation...</translation>
    </message>
    <message>
        <source>%1 sync...</source>
        <translation>Synchronisation %1...</translation>
    </message>
    <message>
        <source>Offline — queued for later</source>
        <translation>Hors ligne — mis en file pour plus tard</translation>
    </message>
    <message>
        <source>Cloud sync...</source>
        <translation>Synchronisation cloud...</translation>
    </message>
    <message>
        <source>Loading %1 preview...</source>
        <translation>Chargement de l&apos;aperçu %1...</translation>
    </message>
    <message>
        <source>Loading preview from all providers...</source>
        <translation>Chargement de l&apos;aperçu de tous les fournisseurs...</translation>
    </message>
    <message>
        <source>Loading cloud preview...</source>
        <translation>Chargement de l&apos;aperçu cloud...</translation>
    </message>
</context>
<context>
    <name>SyncRecordName</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Sous-catégorie</translation>
    </message>
    <message>
        <source>Item type</source>
        <translation>Type d’article</translation>
    </message>
    <message>
        <source>Progress tag</source>
        <translation>Étiquette d’avancement</translation>
    </message>
    <message>
        <source>Production field</source>
        <translation>Champ de production</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille d’étiquette</translation>
    </message>
    <message>
        <source>Work order template</source>
        <translation>Modèle de bon de travail</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profil de l’entreprise</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Bon de travail</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Nomenclature</translation>
    </message>
    <message>
        <source>Bill of materials line</source>
        <translation>Ligne de nomenclature</translation>
    </message>
    <message>
        <source>Serialized unit</source>
        <translation>Unité sérialisée</translation>
    </message>
    <message>
        <source>Label design</source>
        <translation>Design d’étiquette</translation>
    </message>
    <message>
        <source>Label picture</source>
        <translation>Image d’étiquette</translation>
    </message>
    <message>
        <source>Printer assignment</source>
        <translation>Affectation d’imprimante</translation>
    </message>
    <message>
        <source>Production order</source>
        <translation>Ordre de production</translation>
    </message>
    <message>
        <source>Production field value</source>
        <translation>Valeur de champ de production</translation>
    </message>
    <message>
        <source>Stock transaction</source>
        <translation>Mouvement de stock</translation>
    </message>
    <message>
        <source>Production order line</source>
        <translation>Ligne d’ordre de production</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 « %2 »</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>%1 sync failed: %2</source>
        <translation>Échec de la synchronisation %1 : %2</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 envoyés</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 récupérés</translation>
    </message>
    <message>
        <source>%1 sync complete</source>
        <translation>Synchronisation %1 terminée</translation>
    </message>
    <message>
        <source>(1 warning)</source>
        <translation>(1 avertissement)</translation>
    </message>
    <message>
        <source>(%1 warnings)</source>
        <translation>(%1 avertissements)</translation>
    </message>
    <message>
        <source>%1 sync completed with 1 refused change</source>
        <translation>Synchronisation %1 terminée avec 1 modification refusée</translation>
    </message>
    <message>
        <source>%1 sync completed with %2 refused changes</source>
        <translation>Synchronisation %1 terminée avec %2 modifications refusées</translation>
    </message>
    <message>
        <source>%1 sync paused: %2 of %3 changes sent</source>
        <translation>Synchronisation %1 en pause : %2 modifications sur %3 envoyées</translation>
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
        <translation>…et 1 de plus</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…et %1 de plus</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Push All</source>
        <translation>Tout envoyer</translation>
    </message>
    <message>
        <source>Pull All</source>
        <translation>Tout récupérer</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Résoudre</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Non synchronisé</translation>
    </message>
    <message>
        <source>%1 push...</source>
        <translation>Envoi vers %1...</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Sign in to sync</source>
        <translation>Connectez-vous pour synchroniser</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>No provider is connected: connect Shopify, Square or Google Sheets in Settings.</source>
        <translation>Aucun fournisseur connecté : connectez Shopify, Square ou Google Sheets dans les Réglages.</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <translation>1 conflit</translation>
    </message>
    <message>
        <source>%1 conflicts</source>
        <translation>%1 conflits</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>1 refused</source>
        <translation>1 refusé</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 refusés</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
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
    <message>
        <source>Labels queued for reprint</source>
        <translation>Étiquettes mises en file pour réimpression</translation>
    </message>
    <message>
        <source>Unit added</source>
        <translation>Unité ajoutée</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unités ajoutées</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Opened in mail app</source>
        <translation>Ouvert dans l’application de messagerie</translation>
    </message>
    <message>
        <source>Signature saved</source>
        <translation>Signature enregistrée</translation>
    </message>
    <message>
        <source>Work order saved</source>
        <translation>Bon de travail enregistré</translation>
    </message>
    <message>
        <source>Work order created</source>
        <translation>Bon de travail créé</translation>
    </message>
    <message>
        <source>Order created</source>
        <translation>Ordre créé</translation>
    </message>
    <message>
        <source>Order updated</source>
        <translation>Ordre mis à jour</translation>
    </message>
    <message>
        <source>Order deleted</source>
        <translation>Ordre supprimé</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Modèle enregistré</translation>
    </message>
    <message>
        <source>Customer saved</source>
        <translation>Client enregistré</translation>
    </message>
    <message>
        <source>Customer created</source>
        <translation>Client créé</translation>
    </message>
    <message>
        <source>Design saved</source>
        <translation>Modèle enregistré</translation>
    </message>
    <message>
        <source>Status update emailed</source>
        <translation>Mise à jour du statut envoyée par e-mail</translation>
    </message>
    <message>
        <source>Email opened in mail app</source>
        <translation>E-mail ouvert dans l’application de messagerie</translation>
    </message>
    <message>
        <source>Printer list refreshed</source>
        <translation>Liste des imprimantes actualisée</translation>
    </message>
    <message>
        <source>BOM saved</source>
        <translation>Nomenclature enregistrée</translation>
    </message>
    <message>
        <source>Email settings saved</source>
        <translation>Réglages d’e-mail enregistrés</translation>
    </message>
    <message>
        <source>Template reset to default</source>
        <translation>Modèle rétabli par défaut</translation>
    </message>
    <message>
        <source>Automatic work-order e-mails could not be sent: no mail program opened. Set up sending under Settings → Email.</source>
        <translation>Les e-mails automatiques des bons de travail n’ont pas pu être envoyés : aucun programme de messagerie ne s’est ouvert. Configurez l’envoi dans Réglages → E-mail.</translation>
    </message>
    <message>
        <source>Square disconnected</source>
        <translation>Square déconnecté</translation>
    </message>
    <message>
        <source>Shopify disconnected</source>
        <translation>Shopify déconnecté</translation>
    </message>
    <message>
        <source>Google Sheets disconnected</source>
        <translation>Google Sheets déconnecté</translation>
    </message>
    <message>
        <source>Import selection updated</source>
        <translation>Sélection d’import mise à jour</translation>
    </message>
    <message>
        <source>Conflicts resolved</source>
        <translation>Conflits résolus</translation>
    </message>
    <message>
        <source>Invalid Shopify domain format</source>
        <translation>Format de domaine Shopify non valide</translation>
    </message>
</context>
<context>
    <name>TokenStoreNotice</name>
    <message>
        <source>No keyring is available: your sign-in and API keys are kept only until Quenbridge quits.</source>
        <translation>Aucun trousseau n’est disponible : votre connexion et vos clés d’API ne sont conservées que jusqu’à la fermeture de Quenbridge.</translation>
    </message>
    <message>
        <source>The keyring holds no key for the sign-in and API keys stored earlier. Unlock the keyring and restart Quenbridge, or start over with a new key.</source>
        <translation>Le trousseau ne contient aucune clé pour la connexion et les clés d’API enregistrées auparavant. Déverrouillez le trousseau et redémarrez Quenbridge, ou recommencez avec une nouvelle clé.</translation>
    </message>
    <message>
        <source>Start Over…</source>
        <translation>Recommencer…</translation>
    </message>
    <message>
        <source>Start over with a new key?</source>
        <translation>Recommencer avec une nouvelle clé ?</translation>
    </message>
    <message>
        <source>The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter your API keys again.</source>
        <translation>La connexion et les clés d’API enregistrées auparavant sont mises de côté sans être ouvertes. Vous devrez vous reconnecter et saisir à nouveau vos clés d’API.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Start over failed: the keyring did not store a new key.</source>
        <translation>Échec du nouveau départ : le trousseau n’a pas enregistré de nouvelle clé.</translation>
    </message>
    <message>
        <source>The stored sign-in could not be read and was set aside.</source>
        <translation>La connexion enregistrée n’a pas pu être lue et a été mise de côté.</translation>
    </message>
</context>
<context>
    <name>UnitActions</name>
    <message>
        <source>%1 unit(s) queued for labels</source>
        <translation>%1 unité(s) en file pour les étiquettes</translation>
    </message>
    <message>
        <source>Delete %1 Unit?</source>
        <translation>Supprimer %1 unité ?</translation>
    </message>
    <message>
        <source>Delete %1 Units?</source>
        <translation>Supprimer %1 unités ?</translation>
    </message>
    <message>
        <source>Deleted %1 unit(s)</source>
        <translation>%1 unité(s) supprimée(s)</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>Unités par %1</translation>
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
        <translation>Article</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Revendeur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Date fab.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnée</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionnée</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>WOTemplateChecklistEditor</name>
    <message>
        <source>Add Checklist Item</source>
        <translation>Ajouter un élément de liste</translation>
    </message>
    <message>
        <source>Checklist item</source>
        <translation>Élément de liste</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Champ de texte</translation>
    </message>
    <message>
        <source>Include a notes text field</source>
        <translation>Inclure un champ de notes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>WOTemplateFieldsEditor</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Ajouter un champ personnalisé</translation>
    </message>
    <message>
        <source>Field label</source>
        <translation>Libellé du champ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Options (comma-separated)</source>
        <translation>Options (séparées par des virgules)</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormModel</name>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un modèle</translation>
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
    <name>WOTemplateFormView</name>
    <message>
        <source>Checklist Items</source>
        <translation>Éléments de la liste</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Champs personnalisés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Détails du modèle</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Default Title</source>
        <translation>Titre par défaut</translation>
    </message>
    <message>
        <source>Default Description</source>
        <translation>Description par défaut</translation>
    </message>
    <message>
        <source>Default Notes</source>
        <translation>Notes par défaut</translation>
    </message>
    <message>
        <source>Header / Terms</source>
        <translation>En-tête / Conditions</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsModel</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 liste</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Supprimer le modèle &quot;%1&quot; ?</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsView</name>
    <message>
        <source>Add Template</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>No Templates</source>
        <translation>Aucun modèle</translation>
    </message>
    <message>
        <source>Create work order templates to speed up common tasks.</source>
        <translation>Créez des modèles d’ordres de travail pour accélérer les tâches courantes.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>WorkOrderCardView</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 terminé</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>E-mail envoyé</translation>
    </message>
    <message>
        <source>Has terms</source>
        <translation>Avec conditions</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Signé</translation>
    </message>
</context>
<context>
    <name>WorkOrderChecklistSection</name>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notes...</translation>
    </message>
</context>
<context>
    <name>WorkOrderColumnView</name>
    <message>
        <source>No orders</source>
        <translation>Aucun bon</translation>
    </message>
</context>
<context>
    <name>WorkOrderCsv</name>
    <message>
        <source>Importing work orders…</source>
        <translation>Importation des ordres de travail…</translation>
    </message>
    <message>
        <source>The template no longer exists.</source>
        <translation>Le modèle n’existe plus.</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomFieldsSection</name>
    <message>
        <source>Custom Fields</source>
        <translation>Champs personnalisés</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomerSection</name>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Rechercher des clients...</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>E-mail du client</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Téléphone du client</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Entreprise du client</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Adresse du client</translation>
    </message>
    <message>
        <source>Create customer record on save</source>
        <translation>Créer une fiche client à l’enregistrement</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailModel</name>
    <message>
        <source>Email sent %1</source>
        <translation>E-mail envoyé %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Sending email</source>
        <translation>Envoi de l’e-mail</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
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
        <source>Terms &amp; Conditions</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Champs personnalisés</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>No signature captured</source>
        <translation>Aucune signature recueillie</translation>
    </message>
    <message>
        <source>Sign Now</source>
        <translation>Signer maintenant</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Supprimer le bon de travail</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormModel</name>
    <message>
        <source>Edit Work Order</source>
        <translation>Modifier le bon de travail</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Créer un bon de travail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d’échéance</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Date de la demande</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Compléments</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>En-tête / Conditions générales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>WorkOrderListModel</name>
    <message>
        <source>No Work Orders</source>
        <translation>Aucun bon de travail</translation>
    </message>
    <message>
        <source>No %1 Orders</source>
        <translation>Aucun bon : %1</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné(s)</translation>
    </message>
    <message>
        <source>Change status of %1 work orders to &quot;%2&quot;?</source>
        <translation>Changer le statut de %1 bons de travail en « %2 » ?</translation>
    </message>
    <message>
        <source>Delete %1 Work Orders</source>
        <translation>Supprimer %1 bons de travail</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 work orders? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %1 bons de travail ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Successfully imported 1 work order.</source>
        <translation>1 bon de travail importé.</translation>
    </message>
    <message>
        <source>Successfully imported %1 work orders.</source>
        <translation>%1 bons de travail importés.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Échec de l’importation : %1</translation>
    </message>
</context>
<context>
    <name>WorkOrderListView</name>
    <message>
        <source>Work Orders</source>
        <translation>Bons de travail</translation>
    </message>
    <message>
        <source>Search by title, customer, description, or tag...</source>
        <translation>Rechercher par titre, client, description ou étiquette...</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Créer un bon de travail</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Changer le statut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Manage Templates</source>
        <translation>Gérer les modèles</translation>
    </message>
    <message>
        <source>Export Sample CSV</source>
        <translation>Exporter un CSV d’exemple</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importer depuis un CSV</translation>
    </message>
    <message>
        <source>Blank Work Order</source>
        <translation>Bon de travail vierge</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Tous les modèles</translation>
    </message>
    <message>
        <source>Create a work order to track repairs and projects.</source>
        <translation>Créez un bon de travail pour suivre réparations et projets.</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Supprimer le bon de travail</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Modèles d’ordres de travail</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>WorkOrderMenus</name>
    <message>
        <source>Change Status</source>
        <translation>Changer le statut</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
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
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>WorkOrderPrintSheet</name>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Full Work Order</source>
        <translation>Bon de travail complet</translation>
    </message>
    <message>
        <source>Print a full 8.5&quot; x 11&quot; work order with your business branding, customer info, checklist, and signature line.</source>
        <translation>Imprimez un bon de travail complet au format 8.5&quot; x 11&quot; avec l&apos;image de votre entreprise, les informations du client, la liste de contrôle et la ligne de signature.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Work Order Tag</source>
        <translation>Étiquette du bon de travail</translation>
    </message>
    <message>
        <source>Print a small label tag for the work order.</source>
        <translation>Imprimez une petite étiquette pour le bon de travail.</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Taille d&apos;étiquette</translation>
    </message>
    <message>
        <source>Print Tag</source>
        <translation>Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Select size...</source>
        <translation>Choisir une taille...</translation>
    </message>
</context>
<context>
    <name>WorkOrderStatus</name>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
</context>
<context>
    <name>WorkOrderTableModel</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
</context>
<context>
    <name>WorkOrderTagPreview</name>
    <message>
        <source>Due: </source>
        <translation>Échéance : </translation>
    </message>
</context>
<context>
    <name>WorkOrderTagsSection</name>
    <message>
        <source>Progress Tags</source>
        <translation>Étiquettes d’avancement</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
