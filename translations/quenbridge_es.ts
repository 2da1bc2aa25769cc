<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>APISyncService</name>
    <message>
        <source>the server answered “%1”</source>
        <translation>el servidor respondió «%1»</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be set aside: %1</source>
        <translation>La respuesta del servidor no se pudo guardar aparte: %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Acerca de Quenbridge</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Hecho por Marrowind Gear</translation>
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
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Checking the sign-in</source>
        <translation>Comprobando el inicio de sesión</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
</context>
<context>
    <name>AddLabelTemplateSheet</name>
    <message>
        <source>Select a size...</source>
        <translation>Seleccione un tamaño...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Label Size Preset</source>
        <translation>Tamaño de etiqueta predefinido</translation>
    </message>
    <message>
        <source>Dymo Labels</source>
        <translation>Etiquetas Dymo</translation>
    </message>
    <message>
        <source>Other Labels</source>
        <translation>Otras etiquetas</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Detalles de la plantilla</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Width (inches)</source>
        <translation>Ancho (pulgadas)</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>Alto (pulgadas)</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Add Label Template</source>
        <translation>Añadir plantilla de etiqueta</translation>
    </message>
</context>
<context>
    <name>AddPrintServerSheet</name>
    <message>
        <source>Add Print Server</source>
        <translation>Añadir servidor de impresión</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Workshop Pi</source>
        <translation>Pi del taller</translation>
    </message>
    <message>
        <source>Host / IP Address</source>
        <translation>Host / dirección IP</translation>
    </message>
    <message>
        <source>192.168.1.50 or labelpi.local</source>
        <translation>192.168.1.50 o labelpi.local</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Probando la conexión</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Connection successful!</source>
        <translation>¡Conexión correcta!</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
</context>
<context>
    <name>AddTeamUserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
</context>
<context>
    <name>AdminSettingsModel</name>
    <message>
        <source>Role updated to %1</source>
        <translation>Rol cambiado a %1</translation>
    </message>
    <message>
        <source>User activated</source>
        <translation>Usuario activado</translation>
    </message>
    <message>
        <source>User deactivated</source>
        <translation>Usuario desactivado</translation>
    </message>
    <message>
        <source>Deactivate &quot;%1&quot;? They will be unable to log in.</source>
        <translation>¿Desactivar a &quot;%1&quot;? No podrá iniciar sesión.</translation>
    </message>
    <message>
        <source>Sign in under Account to manage your team.</source>
        <translation>Inicie sesión en Cuenta para gestionar su equipo.</translation>
    </message>
</context>
<context>
    <name>AdminSettingsView</name>
    <message>
        <source>Team &amp; Users</source>
        <translation>Equipo y usuarios</translation>
    </message>
    <message>
        <source>Manage users and roles for your organization</source>
        <translation>Gestiona los usuarios y roles de tu organización</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Añadir usuario</translation>
    </message>
    <message>
        <source>Loading users...</source>
        <translation>Cargando usuarios...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>No se encontraron usuarios</translation>
    </message>
    <message>
        <source>Deactivate User</source>
        <translation>Desactivar usuario</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>AdminUserRow</name>
    <message>
        <source>User Actions</source>
        <translation>Acciones de usuario</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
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
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Acerca de Quenbridge</translation>
    </message>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Salir de Quenbridge</translation>
    </message>
</context>
<context>
    <name>AutoSyncSection</name>
    <message>
        <source>Auto-Sync</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Enable Auto-Sync</source>
        <translation>Activar sincronización automática</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Every 15 min</source>
        <translation>Cada 15 min</translation>
    </message>
    <message>
        <source>Every 30 min</source>
        <translation>Cada 30 min</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>Cada 2 horas</translation>
    </message>
</context>
<context>
    <name>BOMCardView</name>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>COMPONENTS</source>
        <translation>COMPONENTES</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Costo estimado</translation>
    </message>
</context>
<context>
    <name>BOMComponentsEditor</name>
    <message>
        <source>Add Component</source>
        <translation>Añadir componente</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Enter a quantity above 0.</source>
        <translation>Introduzca una cantidad mayor que 0.</translation>
    </message>
</context>
<context>
    <name>BOMFormModel</name>
    <message>
        <source>Edit BOM</source>
        <translation>Editar lista de materiales</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Crear lista de materiales</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>BOMFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>BOM Details</source>
        <translation>Detalles de la lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Output Item</source>
        <translation>Artículo producido</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>Cantidad producida</translation>
    </message>
    <message>
        <source>Cost Summary</source>
        <translation>Resumen de costos</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>Costo estimado</translation>
    </message>
</context>
<context>
    <name>BOMListModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This will also remove all component entries.</source>
        <translation>¿Eliminar «%1»? También se quitarán todas las entradas de componentes.</translation>
    </message>
</context>
<context>
    <name>BOMListView</name>
    <message>
        <source>No Bills of Materials</source>
        <translation>No hay listas de materiales</translation>
    </message>
    <message>
        <source>Create a BOM to define assemblies and track component costs.</source>
        <translation>Cree una lista de materiales para definir ensamblajes y seguir el costo de los componentes.</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>Crear lista de materiales</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Listas de materiales</translation>
    </message>
    <message>
        <source>Search BOMs...</source>
        <translation>Buscar listas de materiales...</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Cards view</source>
        <translation>Vista de tarjetas</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Jump to BOM</source>
        <translation>Ir a la lista</translation>
    </message>
    <message>
        <source>No BOMs match &quot;%1&quot;</source>
        <translation>Ninguna lista coincide con «%1»</translation>
    </message>
    <message>
        <source>Delete BOM</source>
        <translation>Eliminar lista de materiales</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>BOMTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Est. Cost</source>
        <translation>Costo est.</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>Invalid backup file: %1</source>
        <translation>Archivo de copia de seguridad no válido: %1</translation>
    </message>
</context>
<context>
    <name>BackupFileList</name>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
</context>
<context>
    <name>BackupFrequency</name>
    <message>
        <source>Manual Only</source>
        <translation>Solo manual</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
</context>
<context>
    <name>BackupJson</name>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>No se puede escribir la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>a whole number out of range</source>
        <translation>un número entero fuera de rango</translation>
    </message>
    <message>
        <source>a number of more than 38 digits</source>
        <translation>un número de más de 38 dígitos</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>no es true ni false</translation>
    </message>
    <message>
        <source>not a time like 2025-03-01T09:30:00Z</source>
        <translation>no es una hora como 2025-03-01T09:30:00Z</translation>
    </message>
    <message>
        <source>a time outside the years 0001 to 9999</source>
        <translation>una hora fuera de los años 0001 a 9999</translation>
    </message>
    <message>
        <source>not Base64</source>
        <translation>no es Base64</translation>
    </message>
    <message>
        <source>not a UUID</source>
        <translation>no es un UUID</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>no es una lista</translation>
    </message>
    <message>
        <source>null where a value is required</source>
        <translation>null donde se requiere un valor</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>no es JSON válido</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>values nested too deeply</source>
        <translation>valores anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>un número fuera de rango</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>text follows the end of the JSON document</source>
        <translation>hay texto tras el final del documento JSON</translation>
    </message>
    <message>
        <source>not a valid time</source>
        <translation>no es una hora válida</translation>
    </message>
    <message>
        <source>the year %1 lies outside 0001 to 9999</source>
        <translation>el año %1 está fuera de 0001 a 9999</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 en %2: %3</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>no es una copia de seguridad</translation>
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
        <translation>Todos los artículos, movimientos de stock, clientes, órdenes de trabajo, registros de producción, etiquetas y ajustes se eliminan de este ordenador. Las plantillas de correo, los ajustes de copia de seguridad y los archivos de copia se mantienen.

La sincronización en la nube no se entera de las eliminaciones: los registros que ya tiene se quedan allí.</translation>
    </message>
    <message>
        <source>Restore failed: %1</source>
        <translation>Error al restaurar: %1</translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>Copia de seguridad restaurada</translation>
    </message>
    <message>
        <source>Delete failed: %1</source>
        <translation>Error al eliminar: %1</translation>
    </message>
    <message>
        <source>All data deleted</source>
        <translation>Todos los datos eliminados</translation>
    </message>
    <message>
        <source>Cloud sync is not told that the current records were removed: records it already holds stay there.</source>
        <translation>La sincronización en la nube no se entera de que se eliminaron los registros actuales: los que ya tiene se quedan allí.</translation>
    </message>
    <message>
        <source>Every category, item type, item and stock movement on this computer is replaced by the backup&apos;s. Serialized units, bills of materials, production order lines and queued labels are linked to the matching restored items; restored stock movements have no work order.</source>
        <translation>Todas las categorías, tipos de artículo, artículos y movimientos de stock de este ordenador se sustituyen por los de la copia de seguridad. Las unidades seriadas, las listas de materiales, las líneas de órdenes de producción y las etiquetas en cola de impresión se vinculan a los artículos restaurados correspondientes; los movimientos de stock restaurados no tienen orden de trabajo.</translation>
    </message>
    <message>
        <source>Every work order, work-order template and progress tag on this computer is replaced by the backup&apos;s. Customers stay as they are: a restored work order keeps its customer where one with the same name and e-mail is stored here.</source>
        <translation>Todas las órdenes de trabajo, plantillas de orden de trabajo y etiquetas de progreso de este ordenador se sustituyen por las de la copia de seguridad. Los clientes se mantienen: una orden de trabajo restaurada conserva su cliente cuando aquí hay guardado uno con el mismo nombre y correo.</translation>
    </message>
    <message>
        <source>Every customer on this computer is replaced by the backup&apos;s. Work orders, serialized units and production orders are linked to the matching restored customers.</source>
        <translation>Todos los clientes de este ordenador se sustituyen por los de la copia de seguridad. Las órdenes de trabajo, unidades seriadas y órdenes de producción se vinculan a los clientes restaurados correspondientes.</translation>
    </message>
    <message>
        <source>Every bill of materials on this computer is replaced by the backup&apos;s. Items stay as they are: output items and components are found by their SKU.</source>
        <translation>Todas las listas de materiales de este ordenador se sustituyen por las de la copia de seguridad. Los artículos se mantienen: los artículos producidos y los componentes se encuentran por su SKU.</translation>
    </message>
    <message>
        <source>Every production field, serialized unit and field value on this computer is replaced by the backup&apos;s, and the production orders too when the backup holds them. Items and customers stay as they are: units and orders find their item by SKU and their customer by name.</source>
        <translation>Todos los campos de producción, unidades seriadas y valores de campo de este ordenador se sustituyen por los de la copia de seguridad, y también las órdenes de producción cuando la copia las contiene. Los artículos y los clientes se mantienen: las unidades y las órdenes encuentran su artículo por el SKU y su cliente por el nombre.</translation>
    </message>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting on this computer is replaced by the backup&apos;s. E-mail templates and the backup settings stay as they are.</source>
        <translation>Todos los artículos, movimientos de stock, clientes, órdenes de trabajo, registros de producción, etiquetas y ajustes de este ordenador se sustituyen por los de la copia de seguridad. Las plantillas de correo y los ajustes de copia de seguridad se mantienen.</translation>
    </message>
</context>
<context>
    <name>BackupRestorePanel</name>
    <message>
        <source>Restore from File</source>
        <translation>Restaurar desde archivo</translation>
    </message>
    <message>
        <source>Restore the file as:</source>
        <translation>Restaurar el archivo como:</translation>
    </message>
    <message>
        <source>Restoring backup…</source>
        <translation>Restaurando copia de seguridad…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore from File…</source>
        <translation>Restaurar desde archivo…</translation>
    </message>
    <message>
        <source>Quenbridge backups (*.quenbridge)</source>
        <translation>Copias de seguridad de Quenbridge (*.quenbridge)</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>¿Restaurar esta copia de seguridad?</translation>
    </message>
    <message>
        <source>Put a backup back in place of what this computer holds now. Use &quot;Restore…&quot; beside a backup above, or choose a backup file anywhere and say what kind of backup it is.</source>
        <translation>Sustituye lo que contiene ahora este ordenador por una copia de seguridad. Use «Restaurar…» junto a una copia de arriba o elija un archivo de copia en cualquier lugar e indique de qué tipo de copia se trata.</translation>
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
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
</context>
<context>
    <name>BackupScopeCard</name>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>Hacer copia ahora</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Backup file is empty</source>
        <translation>El archivo de copia de seguridad está vacío</translation>
    </message>
    <message>
        <source>Backup contains no data</source>
        <translation>La copia de seguridad no contiene datos</translation>
    </message>
    <message>
        <source>Cannot create the folder “%1”: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>BackupSettingsModel</name>
    <message>
        <source>Backup saved</source>
        <translation>Copia de seguridad guardada</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Error en la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backing up %1…</source>
        <translation>Haciendo copia de seguridad de %1…</translation>
    </message>
    <message>
        <source>Never backed up</source>
        <translation>Nunca se ha hecho copia</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>Última copia: %1</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>Fecha desconocida</translation>
    </message>
</context>
<context>
    <name>BackupSettingsView</name>
    <message>
        <source>Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its newest files in a subfolder of its own.</source>
        <translation>Haga copias de seguridad de sus datos en la carpeta que elija, ahora o según una programación. Cada tipo de copia conserva sus archivos más recientes en una subcarpeta propia.</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>Carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Elegir carpeta…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>Copias anteriores</translation>
    </message>
    <message>
        <source>Full backups written before each kind had a subfolder of its own.</source>
        <translation>Copias completas escritas antes de que cada tipo tuviera su propia subcarpeta.</translation>
    </message>
    <message>
        <source>Choose Backup Folder</source>
        <translation>Elegir carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>No se ha elegido ninguna carpeta</translation>
    </message>
</context>
<context>
    <name>BackupTextPipe</name>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudieron escribir %1</translation>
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
        <translation>Ir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Escanear código de barras</translation>
    </message>
    <message>
        <source>Scan or Enter Barcode</source>
        <translation>Escanee o introduzca el código de barras</translation>
    </message>
    <message>
        <source>Use a USB barcode scanner or type manually</source>
        <translation>Use un lector de códigos de barras USB o escriba manualmente</translation>
    </message>
    <message>
        <source>Barcode value...</source>
        <translation>Valor del código de barras...</translation>
    </message>
</context>
<context>
    <name>BasicInfoSection</name>
    <message>
        <source>Basic Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>SKU is required. Enter one manually or click Generate.</source>
        <translation>El SKU es obligatorio. Introdúzcalo manualmente o haga clic en Generar.</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Changing the Internal SKU may break sync links. Use with caution.</source>
        <translation>Cambiar el SKU interno puede romper los vínculos de sincronización. Úselo con precaución.</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Escanear código de barras</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nombre del artículo</translation>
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
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Auto-generated on save</source>
        <translation>Se genera al guardar</translation>
    </message>
    <message>
        <source>Unlock to edit Internal SKU</source>
        <translation>Desbloquear para editar el SKU interno</translation>
    </message>
    <message>
        <source>Lock Internal SKU</source>
        <translation>Bloquear el SKU interno</translation>
    </message>
</context>
<context>
    <name>BuiltInMergeOffer</name>
    <message>
        <source>Duplicate Built-in Records</source>
        <translation>Registros integrados duplicados</translation>
    </message>
    <message>
        <source>Syncs of an earlier version left copies of built-in records in this store that nobody has changed.

Extra label sizes: %1
Extra progress tags: %2
Extra production labels: %3

Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. Copies someone changed stay as they are.</source>
        <translation>Las sincronizaciones de una versión anterior dejaron en este almacén copias de registros integrados que nadie ha modificado.

Tamaños de etiqueta sobrantes: %1
Etiquetas de progreso sobrantes: %2
Etiquetas de producción sobrantes: %3

¿Fusionar cada una en una sola? Lo que use una copia pasa a la que se conserva, en cada equipo en cuanto se sincronice. Las copias que alguien modificó quedan como están.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionar</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Conservarlas</translation>
    </message>
    <message>
        <source>Duplicate built-in records merged</source>
        <translation>Registros integrados duplicados fusionados</translation>
    </message>
</context>
<context>
    <name>BulkAddInlinePrompt</name>
    <message>
        <source>New Component Field</source>
        <translation>Nuevo campo de componente</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Introduzca un nombre para el nuevo campo de componente.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Enter a name for the new category.</source>
        <translation>Introduzca un nombre para la nueva categoría.</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>New Subcategory</source>
        <translation>Nueva subcategoría</translation>
    </message>
    <message>
        <source>Enter a name for the new subcategory.</source>
        <translation>Introduzca un nombre para la nueva subcategoría.</translation>
    </message>
    <message>
        <source>Subcategory name</source>
        <translation>Nombre de la subcategoría</translation>
    </message>
    <message>
        <source>New Type</source>
        <translation>Nuevo tipo</translation>
    </message>
    <message>
        <source>Enter a name for the new type.</source>
        <translation>Introduzca un nombre para el nuevo tipo.</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>Nombre del tipo</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsModel</name>
    <message>
        <source>Created %1 internal component</source>
        <translation>Se creó %1 componente interno</translation>
    </message>
    <message>
        <source>Created %1 internal components</source>
        <translation>Se crearon %1 componentes internos</translation>
    </message>
    <message>
        <source>Created %1 product</source>
        <translation>Se creó %1 producto</translation>
    </message>
    <message>
        <source>Created %1 products</source>
        <translation>Se crearon %1 productos</translation>
    </message>
    <message>
        <source>Create %1 Item</source>
        <translation>Crear %1 artículo</translation>
    </message>
    <message>
        <source>Create %1 Items</source>
        <translation>Crear %1 artículos</translation>
    </message>
    <message>
        <source>%1 item, %2 total units</source>
        <translation>%1 artículo, %2 unidades en total</translation>
    </message>
    <message>
        <source>%1 items, %2 total units</source>
        <translation>%1 artículos, %2 unidades en total</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsView</name>
    <message>
        <source>Bulk Add Items</source>
        <translation>Añadir artículos en lote</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Tipo de artículo</translation>
    </message>
</context>
<context>
    <name>BulkAddPropertiesSection</name>
    <message>
        <source>Shared Item Properties</source>
        <translation>Propiedades comunes de los artículos</translation>
    </message>
    <message>
        <source>Apply Category</source>
        <translation>Aplicar categoría</translation>
    </message>
    <message>
        <source>Apply Unit of Measure</source>
        <translation>Aplicar unidad de medida</translation>
    </message>
    <message>
        <source>Apply Location</source>
        <translation>Aplicar ubicación</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Custom unit</source>
        <translation>Unidad personalizada</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>BulkAddRowsSection</name>
    <message>
        <source>Items to Add</source>
        <translation>Artículos que añadir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>Nombre del artículo</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>Quitar fila</translation>
    </message>
</context>
<context>
    <name>BulkAddSharedFieldsSection</name>
    <message>
        <source>Shared Component Fields</source>
        <translation>Campos de componente comunes</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>No hay campos de componente definidos.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryModel</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 artículos seleccionados</translation>
    </message>
    <message>
        <source>Apply to %1 Items</source>
        <translation>Aplicar a %1 artículos</translation>
    </message>
    <message>
        <source>No items found to update</source>
        <translation>No se encontraron artículos para actualizar</translation>
    </message>
    <message>
        <source>Updated %1 items</source>
        <translation>%1 artículos actualizados</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>Edición masiva</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>Cambiar categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Change Subcategory</source>
        <translation>Cambiar subcategoría</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>Cambiar ubicación</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto de pedido</translation>
    </message>
    <message>
        <source>Change Reorder Point</source>
        <translation>Cambiar punto de pedido</translation>
    </message>
    <message>
        <source>Reorder at: %1</source>
        <translation>Pedir a partir de: %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Change Sale Price</source>
        <translation>Cambiar precio de venta</translation>
    </message>
    <message>
        <source>Sync Flags</source>
        <translation>Opciones de sincronización</translation>
    </message>
    <message>
        <source>Change Sync to Square</source>
        <translation>Cambiar sincronización con Square</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Sincronizar con Square</translation>
    </message>
    <message>
        <source>Change Sync to Google</source>
        <translation>Cambiar sincronización con Google</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Sincronizar con Google Sheets</translation>
    </message>
    <message>
        <source>Change Sync to Shopify</source>
        <translation>Cambiar sincronización con Shopify</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Sincronizar con Shopify</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Tipo de artículo</translation>
    </message>
    <message>
        <source>Change Item Type</source>
        <translation>Cambiar tipo de artículo</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>BulkEditPanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>Aplicar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
</context>
<context>
    <name>BulkUnitEdit</name>
    <message>
        <source>notes</source>
        <translation>notas</translation>
    </message>
    <message>
        <source>revision</source>
        <translation>revisión</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>distribuidor</translation>
    </message>
    <message>
        <source>Notes set on %1 unit(s)</source>
        <translation>Notas aplicadas a %1 unidad(es)</translation>
    </message>
    <message>
        <source>Revision set on %1 unit(s)</source>
        <translation>Revisión aplicada a %1 unidad(es)</translation>
    </message>
    <message>
        <source>Color set on %1 unit(s)</source>
        <translation>Color aplicado a %1 unidad(es)</translation>
    </message>
    <message>
        <source>Dealer set on %1 unit(s)</source>
        <translation>Distribuidor aplicado a %1 unidad(es)</translation>
    </message>
    <message>
        <source>Status → %1 on %2 unit(s)</source>
        <translation>Estado → %1 en %2 unidad(es)</translation>
    </message>
    <message>
        <source>Customer set on %1 unit(s)</source>
        <translation>Cliente aplicado a %1 unidad(es)</translation>
    </message>
    <message>
        <source>Updated %1 on %2 unit(s)</source>
        <translation>%1 actualizado en %2 unidad(es)</translation>
    </message>
</context>
<context>
    <name>BusinessSettingsView</name>
    <message>
        <source>This information appears on printed labels and reports.</source>
        <translation>Esta información aparece en las etiquetas y los informes impresos.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGOTIPO</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>Elegir logotipo</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Quitar logotipo</translation>
    </message>
    <message>
        <source>No Logo</source>
        <translation>Sin logotipo</translation>
    </message>
    <message>
        <source>Business Info</source>
        <translation>Datos de la empresa</translation>
    </message>
    <message>
        <source>Use DBA as dealer name</source>
        <translation>Usar el nombre comercial como distribuidor</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>DBA (Doing Business As)</source>
        <translation>Nombre comercial (DBA)</translation>
    </message>
    <message>
        <source>When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer</source>
        <translation>Si está activado, su nombre comercial se rellenará como distribuidor cuando venda directamente a un cliente</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
</context>
<context>
    <name>COGSBreakdownCard</name>
    <message>
        <source>BREAKDOWN</source>
        <translation>DESGLOSE</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Tap a column header to sort ascending or descending.</source>
        <translation>Toca el encabezado de una columna para ordenar de forma ascendente o descendente.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
</context>
<context>
    <name>COGSChartCard</name>
    <message>
        <source>CHART</source>
        <translation>GRÁFICO</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
</context>
<context>
    <name>COGSLedgerCard</name>
    <message>
        <source>TRANSACTION LEDGER</source>
        <translation>LIBRO DE TRANSACCIONES</translation>
    </message>
    <message>
        <source>No transactions in this date range.</source>
        <translation>No hay transacciones en este intervalo de fechas.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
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
        <translation>7D</translation>
    </message>
    <message>
        <source>30D</source>
        <translation>30D</translation>
    </message>
    <message>
        <source>90D</source>
        <translation>90D</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1A</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>COGSReportView</name>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>COGS</source>
        <translation>Costo de ventas</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>Beneficio bruto</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>Margen bruto</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Informe de costo de ventas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Registrar transacción</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>Preparando el informe…</translation>
    </message>
</context>
<context>
    <name>CSVColumnMappingView</name>
    <message>
        <source>Map CSV Columns</source>
        <translation>Asignar columnas CSV</translation>
    </message>
    <message>
        <source>Some columns in your CSV don&apos;t match the expected headers. Map them below or skip unneeded columns.</source>
        <translation>Algunas columnas del CSV no coinciden con los encabezados esperados. Asígnalas a continuación u omite las que no necesites.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Auto-Matched</source>
        <translation>Asignadas automáticamente</translation>
    </message>
    <message>
        <source>No columns auto-matched.</source>
        <translation>Ninguna columna se asignó automáticamente.</translation>
    </message>
    <message>
        <source>Needs Mapping</source>
        <translation>Requiere asignación</translation>
    </message>
    <message>
        <source>All columns matched!</source>
        <translation>¡Todas las columnas coinciden!</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>CSVFileExchange</name>
    <message>
        <source>CSV save failed: </source>
        <translation>Error al guardar el CSV: </translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Leyendo el archivo…</translation>
    </message>
</context>
<context>
    <name>CSVImportAlert</name>
    <message>
        <source>CSV Import</source>
        <translation>Importación CSV</translation>
    </message>
</context>
<context>
    <name>CSVImportApprovalView</name>
    <message>
        <source>under %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <source>%1 items to import. Found %2 new classification entries that need to be created.</source>
        <translation>%1 artículos para importar. Se encontraron %2 clasificaciones nuevas que hay que crear.</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importar %1 artículos</translation>
    </message>
    <message>
        <source>New Classifications</source>
        <translation>Clasificaciones nuevas</translation>
    </message>
    <message>
        <source>New Categories</source>
        <translation>Categorías nuevas</translation>
    </message>
    <message>
        <source>New Subcategories</source>
        <translation>Subcategorías nuevas</translation>
    </message>
    <message>
        <source>New Types</source>
        <translation>Tipos nuevos</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>%1 items to import.</source>
        <translation>%1 artículos para importar.</translation>
    </message>
    <message>
        <source>SKU %1 already belongs to an item</source>
        <translation>El SKU %1 ya pertenece a un artículo</translation>
    </message>
    <message>
        <source>… and %1 more SKUs that already belong to items</source>
        <translation>… y %1 SKU más que ya pertenecen a artículos</translation>
    </message>
    <message>
        <source>SKU %1 is on more than one row (rows %2)</source>
        <translation>El SKU %1 aparece en más de una fila (filas %2)</translation>
    </message>
    <message>
        <source>… and %1 more SKUs on more than one row</source>
        <translation>… y %1 SKU más en más de una fila</translation>
    </message>
</context>
<context>
    <name>CSVImportNotes</name>
    <message>
        <source>%1 values could not be read and were set to 0 or off (rows %2).</source>
        <translation>%1 valores no se pudieron leer y se pusieron a 0 o desactivados (filas %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were left at their defaults (rows %2).</source>
        <translation>%1 valores no se pudieron leer y conservaron sus valores predeterminados (filas %2).</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that already belonged to an item.</source>
        <translation>%1 de ellos recibieron un SKU que ya pertenecía a un artículo.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>closes a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that an earlier row also gave (rows %2).</source>
        <translation>%1 de ellos recibieron un SKU que ya daba una fila anterior (filas %2).</translation>
    </message>
    <message>
        <source>%1 values could not be read and were not imported (rows %2).</source>
        <translation>%1 valores no se pudieron leer y no se importaron (filas %2).</translation>
    </message>
</context>
<context>
    <name>CSVText</name>
    <message>
        <source>Could not read the file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file has a quote that is never closed (line %1).</source>
        <translation>El archivo tiene unas comillas que nunca se cierran (línea %1).</translation>
    </message>
    <message>
        <source>Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.</source>
        <translation>No se pudo leer el archivo: no es texto UTF-8. Guárdelo como CSV UTF-8 e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
</context>
<context>
    <name>ClassificationSection</name>
    <message>
        <source>Classification</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>CloudSyncActivitySections</name>
    <message>
        <source>Manual Sync</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Pushes local changes and pulls remote updates in a single batch.</source>
        <translation>Envía los cambios locales y obtiene las actualizaciones remotas en un solo lote.</translation>
    </message>
    <message>
        <source>Manual conflict resolution</source>
        <translation>Resolución manual de conflictos</translation>
    </message>
    <message>
        <source>When enabled, conflicts are shown for you to resolve instead of auto-resolving.</source>
        <translation>Si está activado, los conflictos se le muestran para que los resuelva en lugar de resolverse automáticamente.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Conflict History (%1)</source>
        <translation>Historial de conflictos (%1)</translation>
    </message>
</context>
<context>
    <name>CloudSyncPreviewSheet</name>
    <message>
        <source>Cloud Sync Preview</source>
        <translation>Vista previa de la sincronización en la nube</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Todo está actualizado</translation>
    </message>
    <message>
        <source>No remote changes to pull.</source>
        <translation>No hay cambios remotos que obtener.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sync 1 Change</source>
        <translation>Sincronizar 1 cambio</translation>
    </message>
    <message>
        <source>Sync %1 Changes</source>
        <translation>Sincronizar %1 cambios</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsModel</name>
    <message>
        <source>OK — server is reachable</source>
        <translation>OK — el servidor está accesible</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Subcategorías</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Tipos de artículo</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Etiquetas de progreso</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Campos de producción</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Plantillas de etiquetas</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Plantillas de órdenes de trabajo</translation>
    </message>
    <message>
        <source>Business Settings</source>
        <translation>Ajustes del negocio</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Inventory Items</source>
        <translation>Artículos de inventario</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>BOMs</source>
        <translation>Listas de materiales</translation>
    </message>
    <message>
        <source>BOM Items</source>
        <translation>Componentes de listas de materiales</translation>
    </message>
    <message>
        <source>Serialized Units</source>
        <translation>Unidades con número de serie</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Diseños de etiquetas</translation>
    </message>
    <message>
        <source>Label Images</source>
        <translation>Imágenes de etiquetas</translation>
    </message>
    <message>
        <source>Printer Assignments</source>
        <translation>Asignaciones de impresoras</translation>
    </message>
    <message>
        <source>Production Orders</source>
        <translation>Órdenes de producción</translation>
    </message>
    <message>
        <source>Production Field Values</source>
        <translation>Valores de campos de producción</translation>
    </message>
    <message>
        <source>Inventory Transactions</source>
        <translation>Movimientos de inventario</translation>
    </message>
    <message>
        <source>Production Order Items</source>
        <translation>Artículos de órdenes de producción</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>No se pudo escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>Última sincronización: </translation>
    </message>
    <message>
        <source>Retry in %1s (%2 consecutive failures)</source>
        <translation>Reintento en %1 s (%2 fallos consecutivos)</translation>
    </message>
    <message>
        <source>1 pending change queued</source>
        <translation>1 cambio pendiente en cola</translation>
    </message>
    <message>
        <source>%1 pending changes queued</source>
        <translation>%1 cambios pendientes en cola</translation>
    </message>
    <message>
        <source>%1 — %2 wins</source>
        <translation>%1 — gana %2</translation>
    </message>
    <message>
        <source>%1: “%2” here, “%3” on the server</source>
        <translation>%1: «%2» aquí, «%3» en el servidor</translation>
    </message>
    <message>
        <source>%1 — server wins</source>
        <translation>%1 — gana el servidor</translation>
    </message>
    <message>
        <source>%1 — this machine wins</source>
        <translation>%1 — gana este equipo</translation>
    </message>
    <message>
        <source>%1 — merged</source>
        <translation>%1 — combinado</translation>
    </message>
    <message>
        <source>%1 — waiting for your choice</source>
        <translation>%1 — espera tu elección</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsView</name>
    <message>
        <source>Sync your data with the Quenbridge backend server for multi-device access.</source>
        <translation>Sincronice sus datos con el servidor de Quenbridge para acceder desde varios dispositivos.</translation>
    </message>
    <message>
        <source>Enable Cloud Sync</source>
        <translation>Activar la sincronización en la nube</translation>
    </message>
    <message>
        <source>Enable to sync inventory, customers, work orders, and more with the cloud backend.</source>
        <translation>Actívela para sincronizar inventario, clientes, órdenes de trabajo y más con el servidor en la nube.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>Probando la conexión</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Auto-Sync</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Enable automatic sync</source>
        <translation>Activar la sincronización automática</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frecuencia:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Choose which data types sync to the cloud. Disabling a parent type (e.g. Categories) may leave child references empty.</source>
        <translation>Elija qué tipos de datos se sincronizan con la nube. Desactivar un tipo principal (p. ej., Categorías) puede dejar vacías las referencias de los elementos dependientes.</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>Sincronización selectiva</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>CompletionEmailSheet</name>
    <message>
        <source>Work Order Completed</source>
        <translation>Orden de trabajo completada</translation>
    </message>
    <message>
        <source>Send a status update to the customer?</source>
        <translation>¿Enviar una actualización de estado al cliente?</translation>
    </message>
    <message>
        <source>customer@example.com</source>
        <translation>cliente@ejemplo.com</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Send Status Update</source>
        <translation>Enviar actualización</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsManagerView</name>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campos de componente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Campos existentes</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Añadir campo personalizado</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>No hay campos de componente definidos.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>Eliminar campo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsModel</name>
    <message>
        <source>Delete component field &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Eliminar el campo de componente &quot;%1&quot;? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsSection</name>
    <message>
        <source>Component Details</source>
        <translation>Detalles del componente</translation>
    </message>
    <message>
        <source>No component fields defined. Add them in Settings.</source>
        <translation>No hay campos de componente definidos. Añádalos en Ajustes.</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
</context>
<context>
    <name>ConfirmationAlert</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConflictFields</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto de reorden</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de reorden</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Units per Package</source>
        <translation>Unidades por paquete</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializado</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Mayorista</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>SKU interno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Artículo mayorista</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>Componente interno</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campos de componente</translation>
    </message>
    <message>
        <source>Last Square Quantity</source>
        <translation>Última cantidad en Square</translation>
    </message>
    <message>
        <source>Last Shopify Quantity</source>
        <translation>Última cantidad en Shopify</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Encabezado / Términos y condiciones</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>Correo del cliente</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Teléfono del cliente</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Empresa del cliente</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Fecha solicitada</translation>
    </message>
    <message>
        <source>Email Sent</source>
        <translation>Correo enviado</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de control</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Manufactured Date</source>
        <translation>Fecha de fabricación</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>DBA Name</source>
        <translation>Nombre comercial</translation>
    </message>
    <message>
        <source>Use DBA</source>
        <translation>Usar nombre comercial</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Sender Email</source>
        <translation>Correo del remitente</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>Número de pedido</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Stored (%1)</source>
        <translation>Guardado (%1)</translation>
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
        <translation>Local</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionModel</name>
    <message>
        <source>%1 conflict detected</source>
        <translation>%1 conflicto detectado</translation>
    </message>
    <message>
        <source>%1 conflicts detected</source>
        <translation>%1 conflictos detectados</translation>
    </message>
    <message>
        <source>%1/%2 resolved</source>
        <translation>%1/%2 resueltos</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>Modificado: %1</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionSheet</name>
    <message>
        <source>No conflicts to resolve</source>
        <translation>No hay conflictos que resolver</translation>
    </message>
    <message>
        <source>Resolve Conflicts</source>
        <translation>Resolver conflictos</translation>
    </message>
    <message>
        <source>Resolve All</source>
        <translation>Resolver todo</translation>
    </message>
    <message>
        <source>Keep All Local</source>
        <translation>Conservar todo lo local</translation>
    </message>
    <message>
        <source>Keep All Server</source>
        <translation>Conservar todo del servidor</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>Conservar local</translation>
    </message>
    <message>
        <source>Keep Server</source>
        <translation>Conservar servidor</translation>
    </message>
    <message>
        <source>Merge (server wins conflicts)</source>
        <translation>Combinar (gana el servidor en conflictos)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply Resolutions</source>
        <translation>Aplicar resoluciones</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Seleccione una sección</translation>
    </message>
</context>
<context>
    <name>CredentialRule</name>
    <message>
        <source>Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key.</source>
        <translation>No enviado: %1 no es una dirección segura (https://) y la solicitud contiene una contraseña, un token o una clave.</translation>
    </message>
</context>
<context>
    <name>CustomerCSVActions</name>
    <message>
        <source>Importing customers…</source>
        <translation>Importando clientes…</translation>
    </message>
</context>
<context>
    <name>CustomerDetailModel</name>
    <message>
        <source>%1 orders</source>
        <translation>%1 órdenes</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
</context>
<context>
    <name>CustomerDetailView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Eliminar cliente</translation>
    </message>
</context>
<context>
    <name>CustomerFormModel</name>
    <message>
        <source>Edit Customer</source>
        <translation>Editar cliente</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Añadir cliente</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>CustomerFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>Información de contacto</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>CustomerListModel</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>Delete %1 Customers</source>
        <translation>Eliminar %1 clientes</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 customers? This action cannot be undone.</source>
        <translation>¿Seguro que quiere eliminar %1 clientes? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>¿Seguro que quiere eliminar «%1»? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>El archivo CSV está vacío.</translation>
    </message>
    <message>
        <source>Imported %1 customers.</source>
        <translation>Se importaron %1 clientes.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Error al importar: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListView</name>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Buscar clientes...</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Descargar plantilla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>Añadir cliente</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>Eliminar cliente</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Órdenes</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>CustomerTableView</name>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DangerZonePanel</name>
    <message>
        <source>Danger Zone</source>
        <translation>Zona de peligro</translation>
    </message>
    <message>
        <source>Deletes every item, stock movement, customer, work order, production record, label and setting on this computer. Back up first: this cannot be undone.</source>
        <translation>Elimina todos los artículos, movimientos de stock, clientes, órdenes de trabajo, registros de producción, etiquetas y ajustes de este ordenador. Haga antes una copia de seguridad: no se puede deshacer.</translation>
    </message>
    <message>
        <source>I understand that all data will be deleted</source>
        <translation>Entiendo que se eliminarán todos los datos</translation>
    </message>
    <message>
        <source>Delete All Data…</source>
        <translation>Eliminar todos los datos…</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>¿Eliminar todos los datos?</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>Eliminar todos los datos</translation>
    </message>
</context>
<context>
    <name>DashboardRows</name>
    <message>
        <source>Qty: %1</source>
        <translation>Cant.: %1</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>Pedir %1</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Orden de stock</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Vence: por determinar</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Vence: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n artículo</numerusform>
            <numerusform>%n artículos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSearchSection</name>
    <message>
        <source>Search inventory, orders, customers, BOMs...</source>
        <translation>Buscar inventario, pedidos, clientes, listas de materiales...</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>No hay resultados para «%1»</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Active Production Orders</source>
        <translation>Órdenes de producción activas</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>Artículos totales</translation>
    </message>
    <message>
        <source>Inventory Value</source>
        <translation>Valor del inventario</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Existencias bajas</translation>
    </message>
    <message>
        <source>Active Orders</source>
        <translation>Órdenes activas</translation>
    </message>
    <message>
        <source>Recent Work Orders</source>
        <translation>Órdenes de trabajo recientes</translation>
    </message>
    <message>
        <source>Reorder Alerts</source>
        <translation>Alertas de reabastecimiento</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorView</name>
    <message>
        <source>Database Error</source>
        <translation>Error de la base de datos</translation>
    </message>
    <message>
        <source>Quenbridge could not open its database. This may be caused by a corrupted file or a permissions issue.</source>
        <translation>Quenbridge no pudo abrir su base de datos. Puede deberse a un archivo dañado o a un problema de permisos.</translation>
    </message>
    <message>
        <source>Try these steps:</source>
        <translation>Pruebe estos pasos:</translation>
    </message>
    <message>
        <source>Quit and relaunch the app.</source>
        <translation>Salga de la aplicación y vuelva a abrirla.</translation>
    </message>
    <message>
        <source>If the problem persists, restore from a backup via Settings &gt; Backup &amp; Restore.</source>
        <translation>Si el problema persiste, restaure una copia de seguridad desde Ajustes &gt; Copia de seguridad y restauración.</translation>
    </message>
    <message>
        <source>Contact support if the issue continues.</source>
        <translation>Si el problema continúa, póngase en contacto con el soporte.</translation>
    </message>
</context>
<context>
    <name>DensitySwitch</name>
    <message>
        <source>Switch to compact view</source>
        <translation>Cambiar a la vista compacta</translation>
    </message>
    <message>
        <source>Switch to comfortable view</source>
        <translation>Cambiar a la vista amplia</translation>
    </message>
</context>
<context>
    <name>DuplicateSerialView</name>
    <message>
        <source>Check Duplicates</source>
        <translation>Comprobar duplicados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Auto-Clean</source>
        <translation>Limpieza automática</translation>
    </message>
    <message>
        <source>Keep the first unit in each group, delete the rest</source>
        <translation>Conservar la primera unidad de cada grupo y eliminar el resto</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>No se encontraron duplicados</translation>
    </message>
    <message>
        <source>%1 unique serials for %2</source>
        <translation>%1 números de serie únicos para %2</translation>
    </message>
    <message>
        <source>%1 duplicate group(s) found. Select which units to keep.</source>
        <translation>Se encontraron %1 grupo(s) duplicados. Elija qué unidades conservar.</translation>
    </message>
    <message>
        <source>Serial: %1 (%2 copies)</source>
        <translation>Serie: %1 (%2 copias)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DymoImportError</name>
    <message>
        <source>Could not parse .dymo file</source>
        <translation>No se pudo leer el archivo .dymo</translation>
    </message>
    <message>
        <source>No printable area found in .dymo file</source>
        <translation>No se encontró un área imprimible en el archivo .dymo</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB.</source>
        <translation>El archivo ocupa más de 16 MB.</translation>
    </message>
    <message>
        <source>This .dymo file uses the older DYMO Label Software format, which cannot be imported.</source>
        <translation>Este archivo .dymo usa el formato antiguo de DYMO Label Software, que no se puede importar.</translation>
    </message>
    <message>
        <source>The label size in the file is not usable.</source>
        <translation>El tamaño de etiqueta del archivo no se puede usar.</translation>
    </message>
    <message>
        <source>The label size in the file (%1 × %2 in) is not usable.</source>
        <translation>El tamaño de etiqueta del archivo (%1 × %2 in) no se puede usar.</translation>
    </message>
</context>
<context>
    <name>DymoImportModel</name>
    <message>
        <source>Dymo import failed: %1</source>
        <translation>Error al importar Dymo: %1</translation>
    </message>
    <message>
        <source>Original design was for %1. Elements may need repositioning.</source>
        <translation>El diseño original era para %1. Puede que haya que recolocar los elementos.</translation>
    </message>
    <message>
        <source>The design is landscape but the label size is portrait. Elements may need repositioning.</source>
        <translation>El diseño es horizontal, pero el tamaño de etiqueta es vertical. Puede que haya que recolocar los elementos.</translation>
    </message>
    <message>
        <source>The design is portrait but the label size is landscape. Elements may need repositioning.</source>
        <translation>El diseño es vertical, pero el tamaño de etiqueta es horizontal. Puede que haya que recolocar los elementos.</translation>
    </message>
</context>
<context>
    <name>DymoImportService</name>
    <message>
        <source>The file&apos;s printable area (%1&quot; × %2&quot;) is larger than a %3 label (%4&quot; × %5&quot;), so the design keeps the file&apos;s own size.</source>
        <translation>El área imprimible del archivo (%1&quot; × %2&quot;) es mayor que una etiqueta %3 (%4&quot; × %5&quot;), así que el diseño conserva el tamaño propio del archivo.</translation>
    </message>
</context>
<context>
    <name>DymoImportSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nombre del diseño</translation>
    </message>
    <message>
        <source>e.g. Tarsel Inside Label</source>
        <translation>p. ej. Etiqueta interior Tarsel</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>Buscar plantillas</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>Buscar plantillas...</translation>
    </message>
    <message>
        <source>Import Summary</source>
        <translation>Resumen de la importación</translation>
    </message>
    <message>
        <source>Import .dymo Label</source>
        <translation>Importar etiqueta .dymo</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Seleccione un tamaño de etiqueta...</translation>
    </message>
    <message>
        <source>Source label</source>
        <translation>Etiqueta de origen</translation>
    </message>
    <message>
        <source>Detected model</source>
        <translation>Modelo detectado</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>%1 embedded</source>
        <translation>%1 incrustadas</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>No importado</translation>
    </message>
</context>
<context>
    <name>DymoParseResult</name>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>qr code</source>
        <translation>código qr</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectángulo</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 elements: %2</source>
        <translation>%1 elementos: %2</translation>
    </message>
</context>
<context>
    <name>EmailFunctionRow</name>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Mail App</source>
        <translation>App de correo</translation>
    </message>
    <message>
        <source>Resend API</source>
        <translation>API de Resend</translation>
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
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
</context>
<context>
    <name>EmailSettingsView</name>
    <message>
        <source>Manual Email</source>
        <translation>Correo manual</translation>
    </message>
    <message>
        <source>Sent when you tap the email button on a work order</source>
        <translation>Se envía al pulsar el botón de correo en una orden de trabajo</translation>
    </message>
    <message>
        <source>Work Order Created</source>
        <translation>Orden de trabajo creada</translation>
    </message>
    <message>
        <source>Sent automatically when a new work order is saved with a customer email</source>
        <translation>Se envía automáticamente al guardar una nueva orden de trabajo con el correo del cliente</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>Actualización de estado</translation>
    </message>
    <message>
        <source>Sent automatically when a work order status changes</source>
        <translation>Se envía automáticamente cuando cambia el estado de una orden de trabajo</translation>
    </message>
    <message>
        <source>Completion Notification</source>
        <translation>Aviso de finalización</translation>
    </message>
    <message>
        <source>Sent automatically when a work order is marked as completed</source>
        <translation>Se envía automáticamente cuando una orden de trabajo se marca como completada</translation>
    </message>
    <message>
        <source>Sent!</source>
        <translation>¡Enviado!</translation>
    </message>
    <message>
        <source>Failed — check API key</source>
        <translation>Error — revisa la clave de API</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Configure email delivery and templates for work order notifications.</source>
        <translation>Configura el envío y las plantillas de los correos de las órdenes de trabajo.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Resend API Key</source>
        <translation>Clave de API de Resend</translation>
    </message>
    <message>
        <source>Sender Email (e.g. %1)</source>
        <translation>Correo del remitente (p. ej., %1)</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>Enviar correo de prueba</translation>
    </message>
    <message>
        <source>Sending test email</source>
        <translation>Enviando correo de prueba</translation>
    </message>
    <message>
        <source>Resend Configuration</source>
        <translation>Configuración de Resend</translation>
    </message>
    <message>
        <source>Provide your own Resend API key and verified sender email to send emails directly. Without this, emails use the mailto: link to open your mail app.</source>
        <translation>Indica tu propia clave de API de Resend y un correo de remitente verificado para enviar correos directamente. Sin ellos, los correos usan el enlace mailto: para abrir tu app de correo.</translation>
    </message>
    <message>
        <source>Email Functions</source>
        <translation>Funciones de correo</translation>
    </message>
    <message>
        <source>Auto-triggered emails are sent when the corresponding event occurs. Manual emails are sent when you tap the email button.</source>
        <translation>Los correos automáticos se envían cuando ocurre el evento correspondiente. Los manuales se envían al pulsar el botón de correo.</translation>
    </message>
    <message>
        <source>Available Merge Fields</source>
        <translation>Campos de combinación disponibles</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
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
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>ASUNTO</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>Asunto del correo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>CUERPO</translation>
    </message>
    <message>
        <source>Merge Fields</source>
        <translation>Campos de combinación</translation>
    </message>
</context>
<context>
    <name>EmailTemplatePreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>ASUNTO</translation>
    </message>
    <message>
        <source>HTML preview with sample data:</source>
        <translation>Vista previa HTML con datos de ejemplo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FavoriteStarButton</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
</context>
<context>
    <name>FilterSortBar</name>
    <message>
        <source>Search SKU, item, serial, notes...</source>
        <translation>Buscar SKU, artículo, serie, notas...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Todos los estados</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
</context>
<context>
    <name>FlagsSection</name>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Sincronizar con Square</translation>
    </message>
    <message>
        <source>Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import.</source>
        <translation>Vinculado automáticamente a su entrada del catálogo de Square. Desactivar la sincronización puede crear duplicados en la próxima importación.</translation>
    </message>
    <message>
        <source>Link to Square Item</source>
        <translation>Vincular a un artículo de Square</translation>
    </message>
    <message>
        <source>Search Square items...</source>
        <translation>Buscar artículos de Square...</translation>
    </message>
    <message>
        <source>Square Item</source>
        <translation>Artículo de Square</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Sincronizar con Google Sheets</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Sincronizar con Shopify</translation>
    </message>
    <message>
        <source>Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import.</source>
        <translation>Vinculado automáticamente a su producto de Shopify. Desactivar la sincronización puede crear duplicados en la próxima importación.</translation>
    </message>
    <message>
        <source>Link to Shopify Item</source>
        <translation>Vincular a un artículo de Shopify</translation>
    </message>
    <message>
        <source>Search Shopify items...</source>
        <translation>Buscar artículos de Shopify...</translation>
    </message>
    <message>
        <source>Shopify Item</source>
        <translation>Artículo de Shopify</translation>
    </message>
    <message>
        <source>Track Serial Numbers</source>
        <translation>Seguir números de serie</translation>
    </message>
    <message>
        <source>Manufactured In-House</source>
        <translation>Fabricado internamente</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>Artículo mayorista</translation>
    </message>
    <message>
        <source>Shopify Location</source>
        <translation>Ubicación de Shopify</translation>
    </message>
    <message>
        <source>Square Location</source>
        <translation>Ubicación de Square</translation>
    </message>
    <message>
        <source>No Retail Item</source>
        <translation>Sin artículo minorista</translation>
    </message>
    <message>
        <source>Search items...</source>
        <translation>Buscar artículos...</translation>
    </message>
    <message>
        <source>Linked Retail Item</source>
        <translation>Artículo minorista vinculado</translation>
    </message>
    <message>
        <source>Linked Item Info</source>
        <translation>Datos del artículo vinculado</translation>
    </message>
    <message>
        <source>Note: Quantity and unit cost are linked. Sale price is independent — wholesale items typically have their own pricing.</source>
        <translation>Nota: la cantidad y el coste unitario están vinculados. El precio de venta es independiente: los artículos mayoristas suelen tener su propio precio.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Will link to: </source>
        <translation>Se vinculará con: </translation>
    </message>
    <message>
        <source>Qty: </source>
        <translation>Cant.: </translation>
    </message>
    <message>
        <source>Cost: </source>
        <translation>Coste: </translation>
    </message>
    <message>
        <source>Reorder: </source>
        <translation>Pedido: </translation>
    </message>
</context>
<context>
    <name>FloatingDetailPanel</name>
    <message>
        <source>Qty: %1</source>
        <translation>Cant.: %1</translation>
    </message>
    <message>
        <source>B/O</source>
        <translation>PEND</translation>
    </message>
    <message>
        <source>Backordered</source>
        <translation>Pendiente de pedido</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>Stock bajo</translation>
    </message>
    <message>
        <source>Pricing &amp; Stock</source>
        <translation>Precios y stock</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Imported from:</source>
        <translation>Importado de:</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Código de barras</translation>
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
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>Valor total</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto de reorden</translation>
    </message>
    <message>
        <source>Reorder Qty</source>
        <translation>Cant. reorden</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializado</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>Mayorista</translation>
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
        <translation>Arrastra para mover</translation>
    </message>
</context>
<context>
    <name>FloatingPanel</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GoogleSheetSection</name>
    <message>
        <source>Google Sheet ID or URL</source>
        <translation>ID o URL de la hoja de Google</translation>
    </message>
    <message>
        <source>Paste Google Sheet URL or ID...</source>
        <translation>Pegue la URL o el ID de la hoja de Google...</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>Nombre de la pestaña</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsModel</name>
    <message>
        <source>Sheet ID: </source>
        <translation>ID de la hoja: </translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsView</name>
    <message>
        <source>Google Sheets integration is disabled</source>
        <translation>La integración con Google Sheets está desactivada</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Google Sheets</source>
        <translation>Active el interruptor de arriba para configurar y sincronizar con Google Sheets</translation>
    </message>
    <message>
        <source>Push to Sheet</source>
        <translation>Enviar a la hoja</translation>
    </message>
    <message>
        <source>Pull from Sheet</source>
        <translation>Traer de la hoja</translation>
    </message>
    <message>
        <source>Connected via OAuth</source>
        <translation>Conectado mediante OAuth</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Conectar cuenta de Google</translation>
    </message>
    <message>
        <source>Pull Behavior</source>
        <translation>Comportamiento al traer datos</translation>
    </message>
    <message>
        <source>Auto-apply quantity, cost &amp; price changes from Google Sheets</source>
        <translation>Aplicar automáticamente los cambios de cantidad, coste y precio de Google Sheets</translation>
    </message>
    <message>
        <source>When enabled, auto-sync will apply quantity, unit cost, and sale price changes without preview. Item names are never overwritten.</source>
        <translation>Si está activado, la sincronización automática aplicará sin vista previa los cambios de cantidad, coste unitario y precio de venta. Los nombres de los artículos nunca se sobrescriben.</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSetupGuide</name>
    <message>
        <source>Setup Guide</source>
        <translation>Guía de configuración</translation>
    </message>
    <message>
        <source>Create or open a Google Sheet</source>
        <translation>Cree o abra una hoja de Google</translation>
    </message>
    <message>
        <source>Create a new Google Sheet (or use an existing one) where your inventory data will sync.</source>
        <translation>Cree una hoja de Google nueva (o use una existente) con la que se sincronizarán sus datos de inventario.</translation>
    </message>
    <message>
        <source>Connect via Settings</source>
        <translation>Conecte desde Ajustes</translation>
    </message>
    <message>
        <source>Click &apos;Connect Google Account&apos; below. This opens a browser window to authorize access through the backend. No API keys needed on your device.</source>
        <translation>Haga clic en «Conectar cuenta de Google» abajo. Se abrirá una ventana del navegador para autorizar el acceso a través del servidor. No se necesitan claves de API en su equipo.</translation>
    </message>
    <message>
        <source>Paste the Sheet ID or URL</source>
        <translation>Pegue el ID o la URL de la hoja</translation>
    </message>
    <message>
        <source>Copy the Google Sheet URL from your browser and paste it into the field below. The Sheet ID will be extracted automatically.</source>
        <translation>Copie la URL de la hoja de Google desde su navegador y péguela en el campo de abajo. El ID de la hoja se extraerá automáticamente.</translation>
    </message>
</context>
<context>
    <name>GroupByOption</name>
    <message>
        <source>By Item</source>
        <translation>Por artículo</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>Por mes</translation>
    </message>
</context>
<context>
    <name>IconActionButton</name>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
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
        <translation>Cant.: %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>Serializado</translation>
    </message>
    <message>
        <source>Not Serialized</source>
        <translation>No serializado</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>Links to %1 by SKU</source>
        <translation>Se vincula con %1 por su SKU</translation>
    </message>
    <message>
        <source>SKU %1 is on %2 items: imports as a new item</source>
        <translation>El SKU %1 está en %2 artículos: se importa como artículo nuevo</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Import from All</source>
        <translation>Importar desde todos</translation>
    </message>
    <message>
        <source>Import from %1</source>
        <translation>Importar desde %1</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 artículos encontrados</translation>
    </message>
    <message>
        <source>No items match &quot;%1&quot;</source>
        <translation>Ningún artículo coincide con &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 mostrados</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>Import 1 Item</source>
        <translation>Importar 1 artículo</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>Importar %1 artículos</translation>
    </message>
    <message>
        <source>Qty: %1 → %2</source>
        <translation>Cant.: %1 → %2</translation>
    </message>
    <message>
        <source>Price: %1 → %2</source>
        <translation>Precio: %1 → %2</translation>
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
        <translation>Importar este código de barras</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowLayout</name>
    <message>
        <source>Qty: %1</source>
        <translation>Cant.: %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>quantity unknown</source>
        <translation>cantidad desconocida</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>Costo: %1</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>eliminado en el taller</translation>
    </message>
</context>
<context>
    <name>ImportPreviewView</name>
    <message>
        <source>Search by name or SKU...</source>
        <translation>Buscar por nombre o SKU...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>No se encontraron artículos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportSelectionModel</name>
    <message>
        <source>Not imported</source>
        <translation>No importado</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSection</name>
    <message>
        <source>Import Selection</source>
        <translation>Selección de importación</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestionar</translation>
    </message>
    <message>
        <source>Choose which items to include during pull sync</source>
        <translation>Elija qué artículos se incluyen al obtener datos</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSheet</name>
    <message>
        <source>Search items...</source>
        <translation>Buscar artículos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>%1 included</source>
        <translation>%1 incluidos</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowDelegate</name>
    <message>
        <source>NEW</source>
        <translation>NUEVA</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Coincide</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Como texto</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencia</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>eliminada en el taller</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowsView</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Auto: %1</source>
        <translation>Automático: %1</translation>
    </message>
    <message>
        <source>Match to Customer</source>
        <translation>Asignar a cliente</translation>
    </message>
    <message>
        <source>Keep as Text</source>
        <translation>Mantener como texto</translation>
    </message>
</context>
<context>
    <name>ImportWorksheetSection</name>
    <message>
        <source>Multiple items match &quot;%1&quot; — select one:</source>
        <translation>Varios artículos coinciden con &quot;%1&quot;: elija uno:</translation>
    </message>
    <message>
        <source>No matching item found</source>
        <translation>No se encontró ningún artículo coincidente</translation>
    </message>
    <message>
        <source>Match to:</source>
        <translation>Asignar a:</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Nuevo artículo</translation>
    </message>
    <message>
        <source>This item is not serialized. Importing will enable serial tracking.</source>
        <translation>Este artículo no está serializado. Al importar se activará el seguimiento por número de serie.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>%1/%2 selected</source>
        <translation>%1/%2 seleccionadas</translation>
    </message>
</context>
<context>
    <name>InlineQuantityEditor</name>
    <message>
        <source>Edit Quantity</source>
        <translation>Editar cantidad</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>InlineQuantitySave</name>
    <message>
        <source>Qty updated to %1</source>
        <translation>Cantidad actualizada a %1</translation>
    </message>
</context>
<context>
    <name>IntegrationService</name>
    <message>
        <source>Auto-apply failed: </source>
        <translation>Falló la aplicación automática: </translation>
    </message>
    <message>
        <source>Push failed: %1</source>
        <translation>Falló el envío: %1</translation>
    </message>
    <message>
        <source>Google token expired — disconnect and reconnect in Google Sheets settings</source>
        <translation>El token de Google caducó: desconecte y vuelva a conectar en los ajustes de Google Sheets</translation>
    </message>
    <message>
        <source>No Sheet ID configured — enter it in Google Sheets settings</source>
        <translation>No hay ID de hoja configurado: introdúzcalo en los ajustes de Google Sheets</translation>
    </message>
    <message>
        <source>Import failed: </source>
        <translation>Falló la importación: </translation>
    </message>
    <message>
        <source>Production preview failed: %1</source>
        <translation>Falló la vista previa de producción: %1</translation>
    </message>
    <message>
        <source>Preview failed: %1</source>
        <translation>Falló la vista previa: %1</translation>
    </message>
    <message>
        <source>Config update failed: %1</source>
        <translation>No se pudo actualizar la configuración: %1</translation>
    </message>
    <message>
        <source>Failed to load locations: %1</source>
        <translation>No se pudieron cargar las ubicaciones: %1</translation>
    </message>
    <message>
        <source>%1 connected via direct OAuth</source>
        <translation>%1 conectado mediante OAuth directo</translation>
    </message>
    <message>
        <source>Not authenticated — sign in first.</source>
        <translation>No ha iniciado sesión: inicie sesión primero.</translation>
    </message>
    <message>
        <source>Backend error for %1: %2</source>
        <translation>Error del servidor para %1: %2</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Dirección de autorización no válida</translation>
    </message>
    <message>
        <source>Disconnect failed: %1</source>
        <translation>No se pudo desconectar: %1</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>Artículo no encontrado</translation>
    </message>
    <message>
        <source>Failed to load integration status: %1</source>
        <translation>No se pudo cargar el estado de las integraciones: %1</translation>
    </message>
    <message>
        <source>%1 requires authentication — please sign in first</source>
        <translation>%1 requiere autenticación: inicie sesión primero</translation>
    </message>
    <message>
        <source>%1 token unavailable — try disconnecting and reconnecting</source>
        <translation>Token de %1 no disponible: desconecte y vuelva a conectar</translation>
    </message>
    <message>
        <source>Failed to fetch %1 token from backend</source>
        <translation>No se pudo obtener el token de %1 del servidor</translation>
    </message>
    <message>
        <source>Direct OAuth failed: %1</source>
        <translation>Falló el OAuth directo: %1</translation>
    </message>
    <message>
        <source>The system&apos;s secure random source failed</source>
        <translation>Falló la fuente aleatoria segura del sistema</translation>
    </message>
    <message>
        <source>Failed to build auth URL</source>
        <translation>No se pudo crear la dirección de autorización</translation>
    </message>
    <message>
        <source>Google Client ID and Secret required</source>
        <translation>Se requieren el ID de cliente y el secreto de Google</translation>
    </message>
    <message>
        <source>Square Application ID and Secret required</source>
        <translation>Se requieren el ID de aplicación y el secreto de Square</translation>
    </message>
    <message>
        <source>Shopify API Key, Secret, and Shop Domain required</source>
        <translation>Se requieren la clave de API, el secreto y el dominio de la tienda de Shopify</translation>
    </message>
    <message>
        <source>Invalid shop URL</source>
        <translation>Dirección de tienda no válida</translation>
    </message>
    <message>
        <source>OAuth state mismatch — possible CSRF attack</source>
        <translation>El estado OAuth no coincide: posible ataque CSRF</translation>
    </message>
    <message>
        <source>Shopify HMAC validation failed — callback may be forged</source>
        <translation>Falló la validación HMAC de Shopify: la respuesta puede estar falsificada</translation>
    </message>
    <message>
        <source>Invalid shop hostname: %1</source>
        <translation>Nombre de host de tienda no válido: %1</translation>
    </message>
    <message>
        <source>No authorization code in callback</source>
        <translation>No hay código de autorización en la respuesta</translation>
    </message>
    <message>
        <source>Update &apos;%1&apos; failed: %2</source>
        <translation>No se pudo actualizar «%1»: %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Not connected — no access token</source>
        <translation>No conectado: no hay token de acceso</translation>
    </message>
    <message>
        <source>Model container not available</source>
        <translation>El almacén de datos no está disponible</translation>
    </message>
    <message>
        <source>Sync already in progress</source>
        <translation>Ya hay una sincronización en curso</translation>
    </message>
    <message>
        <source>Shop domain not configured</source>
        <translation>Dominio de la tienda no configurado</translation>
    </message>
    <message>
        <source>Product read failed: %1</source>
        <translation>No se pudieron leer los productos: %1</translation>
    </message>
    <message>
        <source>Catalog read failed: %1</source>
        <translation>No se pudo leer el catálogo: %1</translation>
    </message>
    <message>
        <source>%1 does not stock “%2”; it could not be activated: %3</source>
        <translation>%1 no tiene existencias de «%2»; no se pudo activar allí: %3</translation>
    </message>
    <message>
        <source>The stock of “%1” at %2 could not be set: %3</source>
        <translation>No se pudo fijar el inventario de «%1» en %2: %3</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Ubicación %1</translation>
    </message>
    <message>
        <source>Stock counts could not be read: %1; no stock was sent</source>
        <translation>No se pudieron leer las existencias: %1; no se envió ninguna existencia</translation>
    </message>
    <message>
        <source>“%1”: Square counts %2 there, a figure with a fraction: its stock was left as it stands on both sides</source>
        <translation>«%1»: Square cuenta %2 allí, una cifra con decimales: sus existencias se dejaron como están en ambos lados</translation>
    </message>
    <message>
        <source>No Square location is chosen: no stock counts were sent</source>
        <translation>No se ha elegido ninguna ubicación de Square: no se enviaron existencias</translation>
    </message>
    <message>
        <source>%1 It may already exist in %2: the next push takes it up without making another.</source>
        <translation>%1 Puede que ya exista en %2: el próximo envío lo retoma sin crear otro.</translation>
    </message>
    <message>
        <source>SKU %1 is already %2&apos;s in %3</source>
        <translation>El SKU %1 ya es de %2 en %3</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; has no title where &quot;%3&quot; belongs; nothing was read or written there</source>
        <translation>La columna %1 de la hoja «%2» no tiene título donde corresponde «%3»; no se ha leído ni escrito nada allí</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; is headed &quot;%3&quot; where &quot;%4&quot; belongs; nothing was read or written there</source>
        <translation>La columna %1 de la hoja «%2» se titula «%3» donde corresponde «%4»; no se ha leído ni escrito nada allí</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number; left as it was</source>
        <translation>%1 «%2» no es un número; se deja como estaba</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Fila %1: %2</translation>
    </message>
    <message>
        <source>Internal SKU %1 is row %2&apos;s; offered as an item of its own</source>
        <translation>El SKU interno %1 es el de la fila %2; se ofrece como artículo propio</translation>
    </message>
    <message>
        <source>Repeats the Internal SKU %1 of row %2; left unticked</source>
        <translation>Repite el SKU interno %1 de la fila %2; se deja sin marcar</translation>
    </message>
    <message>
        <source>repeats the Internal SKU %1 of row %2; not applied</source>
        <translation>repite el SKU interno %1 de la fila %2; no se aplica</translation>
    </message>
    <message>
        <source>Serial %1 is on rows %2 of &quot;%3&quot;; imported once, from row %4</source>
        <translation>El número de serie %1 está en las filas %2 de «%3»; importado una vez, desde la fila %4</translation>
    </message>
</context>
<context>
    <name>InventoryCSVActions</name>
    <message>
        <source>Importing items…</source>
        <translation>Importando artículos…</translation>
    </message>
</context>
<context>
    <name>InventoryColumn</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Sub / Type</source>
        <translation>Subcat. / Tipo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>InventoryFormModel</name>
    <message>
        <source>Edit Internal Component</source>
        <translation>Editar componente interno</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar artículo</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Añadir componente interno</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>InventoryFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>InventoryListModel</name>
    <message>
        <source>Showing %1 of %2</source>
        <translation>Mostrando %1 de %2</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Eliminar %1 artículos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar &quot;%1&quot;? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar %1 artículos? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source> (all)</source>
        <translation> (todos)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All (%1)</source>
        <translation>Seleccionar todo (%1)</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>El archivo CSV está vacío.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>La importación falló: %1</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>Se importaron %1 artículos.</translation>
    </message>
    <message>
        <source>Delete 1 item?</source>
        <translation>¿Eliminar 1 artículo?</translation>
    </message>
    <message>
        <source>Delete %1 items?</source>
        <translation>¿Eliminar %1 artículos?</translation>
    </message>
    <message>
        <source>The items leave the inventory and every list. This action cannot be undone.</source>
        <translation>Los artículos desaparecen del inventario y de todas las listas. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>Se eliminó «%1»</translation>
    </message>
    <message>
        <source>Deleted %1 items: %2</source>
        <translation>Se eliminaron %1 artículos: %2</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Search by name, SKU, category, location...</source>
        <translation>Buscar por nombre, SKU, categoría, ubicación...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>New Component Field</source>
        <translation>Nuevo campo de componente</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>Introduzca un nombre para el nuevo campo de componente.</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Añadir rápido</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Añadir producto</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>Añadir componente interno</translation>
    </message>
    <message>
        <source>Bulk Add Items</source>
        <translation>Añadir artículos en lote</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Descargar plantilla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>InventoryMenu</name>
    <message>
        <source>Bulk Add Items…</source>
        <translation>Añadir artículos en lote…</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>New Item…</source>
        <translation>Nuevo artículo…</translation>
    </message>
    <message>
        <source>Quick Add…</source>
        <translation>Añadir rápido…</translation>
    </message>
</context>
<context>
    <name>InventoryPagingFooter</name>
    <message>
        <source>Load More</source>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
</context>
<context>
    <name>InventorySelectionBar</name>
    <message>
        <source>(Ctrl+click to toggle, Shift+click to range-select)</source>
        <translation>(Ctrl+clic para alternar, Mayús+clic para seleccionar un rango)</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>InventoryTab</name>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Internos</translation>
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
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Push to Google Sheets</source>
        <translation>Enviar a Google Sheets</translation>
    </message>
    <message>
        <source>Push to Shopify</source>
        <translation>Enviar a Shopify</translation>
    </message>
    <message>
        <source>Push to Square</source>
        <translation>Enviar a Square</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>Eliminar %1 artículos</translation>
    </message>
</context>
<context>
    <name>JsonReply</name>
    <message>
        <source>The reply is not valid JSON.</source>
        <translation>La respuesta no es un JSON válido.</translation>
    </message>
    <message>
        <source>The reply does not have the expected form.</source>
        <translation>La respuesta no tiene la forma esperada.</translation>
    </message>
    <message>
        <source>The reply&apos;s “%1” is missing or not of the expected type.</source>
        <translation>En la respuesta, «%1» falta o no es del tipo esperado.</translation>
    </message>
</context>
<context>
    <name>LabelCanvasView</name>
    <message>
        <source>Label Canvas</source>
        <translation>Lienzo de etiqueta</translation>
    </message>
</context>
<context>
    <name>LabelDesignRow</name>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
</context>
<context>
    <name>LabelDesignerInspector</name>
    <message>
        <source>PROPERTIES</source>
        <translation>PROPIEDADES</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Delete Element</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Text or {{placeholder}}</source>
        <translation>Texto o {{placeholder}}</translation>
    </message>
    <message>
        <source>Insert Placeholder:</source>
        <translation>Insertar marcador:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
</context>
<context>
    <name>LabelDesignerModel</name>
    <message>
        <source>Label Designer: </source>
        <translation>Diseñador de etiquetas: </translation>
    </message>
</context>
<context>
    <name>LabelDesignerView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>About production labels</source>
        <translation>Acerca de las etiquetas de producción</translation>
    </message>
    <message>
        <source>ELEMENTS</source>
        <translation>ELEMENTOS</translation>
    </message>
    <message>
        <source>Select an element to edit its properties</source>
        <translation>Seleccione un elemento para editar sus propiedades</translation>
    </message>
    <message>
        <source>Select an image for the label</source>
        <translation>Seleccione una imagen para la etiqueta</translation>
    </message>
    <message>
        <source>Production Label</source>
        <translation>Etiqueta de producción</translation>
    </message>
    <message>
        <source>When enabled, this label is intended for manufacturing and serialized unit printing. Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) will be shown.</source>
        <translation>Si se activa, esta etiqueta se destina a la fabricación y a la impresión de unidades serializadas. Solo se mostrarán marcadores propios de producción (nombre del producto, número de serie, fecha de fabricación, etc.).</translation>
    </message>
    <message>
        <source>This label size (30333) automatically prints two identical copies stacked on a single 1&quot; × 0.5&quot; label.</source>
        <translation>Este tamaño de etiqueta (30333) imprime automáticamente dos copias idénticas apiladas en una sola etiqueta de 1&quot; × 0.5&quot;.</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Sin plantilla</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsModel</name>
    <message>
        <source>%1 elements</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Delete label design &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Eliminar el diseño de etiqueta «%1»? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsView</name>
    <message>
        <source>New Design</source>
        <translation>Nuevo diseño</translation>
    </message>
    <message>
        <source>No label designs yet.</source>
        <translation>Aún no hay diseños de etiqueta.</translation>
    </message>
    <message>
        <source>Create a design to visually lay out label content.</source>
        <translation>Cree un diseño para distribuir visualmente el contenido de la etiqueta.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Eliminar diseño de etiqueta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Import .dymo</source>
        <translation>Importar .dymo</translation>
    </message>
    <message>
        <source>Select a DYMO label file to import</source>
        <translation>Seleccione un archivo de etiqueta DYMO para importar</translation>
    </message>
    <message>
        <source>DYMO label files</source>
        <translation>Archivos de etiqueta DYMO</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Archivos XML</translation>
    </message>
</context>
<context>
    <name>LabelElementType</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
</context>
<context>
    <name>LabelLibraryModel</name>
    <message>
        <source>%1 pre-built designs across %2 concepts</source>
        <translation>%1 diseños prediseñados en %2 conceptos</translation>
    </message>
    <message>
        <source>Load All (%1)</source>
        <translation>Cargar todos (%1)</translation>
    </message>
    <message>
        <source>Load %1 (%2)</source>
        <translation>Cargar %1 (%2)</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 cargado</translation>
    </message>
    <message>
        <source>Loaded %1 designs</source>
        <translation>%1 diseños cargados</translation>
    </message>
    <message>
        <source>Loaded %1 %2 designs</source>
        <translation>%1 diseños de %2 cargados</translation>
    </message>
</context>
<context>
    <name>LabelLibraryRow</name>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Load Design</source>
        <translation>Cargar diseño</translation>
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
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparación</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Specialty</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>Etiqueta de precio</translation>
    </message>
    <message>
        <source>Inventory Tag</source>
        <translation>Etiqueta de inventario</translation>
    </message>
    <message>
        <source>Shelf Label</source>
        <translation>Etiqueta de estante</translation>
    </message>
    <message>
        <source>Small Price Sticker</source>
        <translation>Pegatina de precio pequeña</translation>
    </message>
    <message>
        <source>QR Asset Tag</source>
        <translation>Etiqueta de activo QR</translation>
    </message>
    <message>
        <source>Bin Tag</source>
        <translation>Etiqueta de contenedor</translation>
    </message>
    <message>
        <source>Shelf Edge Price</source>
        <translation>Precio de borde de estante</translation>
    </message>
    <message>
        <source>Large Bin Label</source>
        <translation>Etiqueta de contenedor grande</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Repair Tag</source>
        <translation>Etiqueta de reparación</translation>
    </message>
    <message>
        <source>Repair Intake</source>
        <translation>Recepción de reparación</translation>
    </message>
    <message>
        <source>Customer Pickup</source>
        <translation>Recogida del cliente</translation>
    </message>
    <message>
        <source>Shipping Label</source>
        <translation>Etiqueta de envío</translation>
    </message>
    <message>
        <source>Packing Slip</source>
        <translation>Albarán</translation>
    </message>
    <message>
        <source>Box Label</source>
        <translation>Etiqueta de caja</translation>
    </message>
    <message>
        <source>Return Label</source>
        <translation>Etiqueta de devolución</translation>
    </message>
    <message>
        <source>Cable Tag</source>
        <translation>Etiqueta de cable</translation>
    </message>
    <message>
        <source>Component Label</source>
        <translation>Etiqueta de componente</translation>
    </message>
    <message>
        <source>Date Sticker</source>
        <translation>Pegatina de fecha</translation>
    </message>
    <message>
        <source>Serial Tag</source>
        <translation>Etiqueta de serie</translation>
    </message>
</context>
<context>
    <name>LabelLibraryView</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Biblioteca de etiquetas</translation>
    </message>
</context>
<context>
    <name>LabelPlaceholder</name>
    <message>
        <source>WO Title</source>
        <translation>Título de OT</translation>
    </message>
    <message>
        <source>WO ID</source>
        <translation>N.º de OT</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>Nombre del negocio</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Nombre del artículo</translation>
    </message>
    <message>
        <source>Item SKU</source>
        <translation>SKU del artículo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Reorder Pt</source>
        <translation>Pto. de pedido</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Fecha de fab.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
</context>
<context>
    <name>LabelPreviewView</name>
    <message>
        <source>No template</source>
        <translation>Sin plantilla</translation>
    </message>
</context>
<context>
    <name>LabelStandIns</name>
    <message>
        <source>may not scan on 203-dpi printers</source>
        <translation>puede no leerse en impresoras de 203 ppp</translation>
    </message>
</context>
<context>
    <name>LabelTemplateRow</name>
    <message>
        <source>Built-in</source>
        <translation>Integrada</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Eliminar «%1»? Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Cargar predeterminados</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>No label templates configured.</source>
        <translation>No hay plantillas de etiqueta configuradas.</translation>
    </message>
    <message>
        <source>Click &quot;Load Defaults&quot; to add standard Dymo label sizes.</source>
        <translation>Haga clic en «Cargar predeterminados» para añadir los tamaños de etiqueta Dymo estándar.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>LastSyncSection</name>
    <message>
        <source>Last push: </source>
        <translation>Último envío: </translation>
    </message>
    <message>
        <source>Last pull: </source>
        <translation>Última obtención: </translation>
    </message>
</context>
<context>
    <name>LinkToLocalSection</name>
    <message>
        <source>Link to Local Item</source>
        <translation>Vincular a un artículo local</translation>
    </message>
    <message>
        <source>Search local items...</source>
        <translation>Buscar artículos locales...</translation>
    </message>
    <message>
        <source>Local Item</source>
        <translation>Artículo local</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Link this %1 import to a local item to copy its quantity, unit cost, and sale price.</source>
        <translation>Vincule esta importación de %1 a un artículo local para copiar su cantidad, coste unitario y precio de venta.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 — no internal SKU</source>
        <translation>%1 — sin SKU interno</translation>
    </message>
    <message>
        <source>%1 has no Internal SKU. Set one on the local item first to enable linking.</source>
        <translation>%1 no tiene SKU interno. Asígnele uno en el artículo local para poder vincularlo.</translation>
    </message>
    <message>
        <source>Will sync from: </source>
        <translation>Se sincronizará desde: </translation>
    </message>
    <message>
        <source>On save, this %1 item will get the local item&apos;s quantity, unit cost, and sale price.</source>
        <translation>Al guardar, este artículo de %1 tomará la cantidad, el coste unitario y el precio de venta del artículo local.</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>Password must be at least 8 characters.</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>Password reset email sent. Check your inbox.</source>
        <translation>Correo para restablecer la contraseña enviado. Revisa tu bandeja de entrada.</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>Correo electrónico o contraseña no válidos.</translation>
    </message>
    <message>
        <source>Invalid credentials.</source>
        <translation>Credenciales no válidas.</translation>
    </message>
    <message>
        <source>Server error (%1).</source>
        <translation>Error del servidor (%1).</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidaste la contraseña?</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>Creando cuenta...</translation>
    </message>
    <message>
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>Introduce tu correo electrónico y te enviaremos un enlace para restablecer la contraseña.</translation>
    </message>
    <message>
        <source>Send Reset Link</source>
        <translation>Enviar enlace</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Volver a iniciar sesión</translation>
    </message>
</context>
<context>
    <name>LoopbackAuthServer</name>
    <message>
        <source>Connected — you can close this window</source>
        <translation>Conectado — puede cerrar esta ventana</translation>
    </message>
    <message>
        <source>Quenbridge has the connection.</source>
        <translation>Quenbridge ya tiene la conexión.</translation>
    </message>
    <message>
        <source>Authorization failed: %1</source>
        <translation>La autorización falló: %1</translation>
    </message>
    <message>
        <source>Nothing was connected. You can close this window and try again from Quenbridge.</source>
        <translation>No se conectó nada. Puede cerrar esta ventana y volver a intentarlo desde Quenbridge.</translation>
    </message>
    <message>
        <source>OAuth callback timed out</source>
        <translation>Se agotó el tiempo de espera de la respuesta OAuth</translation>
    </message>
    <message>
        <source>Could not bind to port %1</source>
        <translation>No se pudo usar el puerto %1</translation>
    </message>
    <message>
        <source>Could not create socket</source>
        <translation>No se pudo crear el socket</translation>
    </message>
    <message>
        <source>Could not listen</source>
        <translation>No se pudo esperar conexiones</translation>
    </message>
    <message>
        <source>This window was replaced by a newer one</source>
        <translation>Esta ventana fue sustituida por una más reciente</translation>
    </message>
    <message>
        <source>Nothing was connected here. Finish the connection in the newest window Quenbridge opened.</source>
        <translation>Aquí no se conectó nada. Termine la conexión en la ventana más reciente que abrió Quenbridge.</translation>
    </message>
    <message>
        <source>the request did not come from the connection Quenbridge is waiting for</source>
        <translation>la solicitud no procede de la conexión que Quenbridge está esperando</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryModel</name>
    <message>
        <source>Label added to queue</source>
        <translation>Etiqueta añadida a la cola</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>Añadir a la cola</translation>
    </message>
    <message>
        <source>Label Design</source>
        <translation>Diseño de etiqueta</translation>
    </message>
    <message>
        <source>No production label designs found. Create one in Settings → Label Designs.</source>
        <translation>No se encontraron diseños de etiquetas de producción. Crea uno en Ajustes → Diseños de etiqueta.</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Label Values</source>
        <translation>Valores de la etiqueta</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Include Mfg Date</source>
        <translation>Incluir fecha de fab.</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Fecha de fab.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Etiqueta manual</translation>
    </message>
    <message>
        <source>Select a design...</source>
        <translation>Selecciona un diseño...</translation>
    </message>
</context>
<context>
    <name>MediaSection</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
</context>
<context>
    <name>MultiSelectionBar</name>
    <message>
        <source>— edit fields below, press Return or Apply All</source>
        <translation>— edite los campos de abajo y pulse Intro o Aplicar todo</translation>
    </message>
    <message>
        <source>Queue Labels</source>
        <translation>Poner etiquetas en cola</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>This will permanently delete the selected serialized units. This cannot be undone.</source>
        <translation>Se eliminarán definitivamente las unidades seriadas seleccionadas. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Decoding error: %1</source>
        <translation>Error de decodificación: %1</translation>
    </message>
    <message>
        <source>Rate limited, please try again later</source>
        <translation>Demasiadas solicitudes; inténtelo de nuevo más tarde</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>Respuesta no válida del servidor</translation>
    </message>
    <message>
        <source>Unauthorized — session expired or credentials invalid</source>
        <translation>No autorizado: la sesión ha caducado o las credenciales no son válidas</translation>
    </message>
    <message>
        <source>No data received</source>
        <translation>No se han recibido datos</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be unpacked: it is damaged, or it grows past %1 MB as only a decompression bomb does.</source>
        <translation>No se pudo descomprimir la respuesta del servidor: está dañada o supera los %1 MB, como solo hace una bomba de descompresión.</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered; it may have carried out the request, so it was not sent again.</source>
        <translation>La conexión se perdió antes de que el servidor respondiera; puede que haya ejecutado la solicitud, así que no se volvió a enviar.</translation>
    </message>
</context>
<context>
    <name>NewCustomerSheet</name>
    <message>
        <source>New Customer</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>NewLabelDesignSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>Nombre del diseño</translation>
    </message>
    <message>
        <source>e.g. Work Order Tag</source>
        <translation>p. ej., Etiqueta de orden de trabajo</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>New Label Design</source>
        <translation>Nuevo diseño de etiqueta</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>Seleccione un tamaño de etiqueta...</translation>
    </message>
</context>
<context>
    <name>OAuthError</name>
    <message>
        <source>OAuth server error: %1</source>
        <translation>Error del servidor OAuth: %1</translation>
    </message>
    <message>
        <source>Missing credentials: %1</source>
        <translation>Faltan credenciales: %1</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Error en el intercambio de token: %1</translation>
    </message>
    <message>
        <source>Authorization was declined (%1)</source>
        <translation>Se rechazó la autorización (%1)</translation>
    </message>
</context>
<context>
    <name>PdfSavePanel</name>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
</context>
<context>
    <name>PrintFeedback</name>
    <message>
        <source>Could not open the report: no application for HTML files. Saved as %1.</source>
        <translation>No se pudo abrir el informe: no hay ninguna aplicación para archivos HTML. Guardado como %1.</translation>
    </message>
    <message>
        <source>Could not save the report: %1. Report copied to the clipboard.</source>
        <translation>No se pudo guardar el informe: %1. Informe copiado al portapapeles.</translation>
    </message>
    <message>
        <source>Could not save the report: %1.</source>
        <translation>No se pudo guardar el informe: %1.</translation>
    </message>
    <message>
        <source>Could not open the labels: no application for HTML files. Saved as %1.</source>
        <translation>No se pudieron abrir las etiquetas: no hay ninguna aplicación para archivos HTML. Guardadas como %1.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1. Labels copied to the clipboard.</source>
        <translation>No se pudieron guardar las etiquetas: %1. Etiquetas copiadas al portapapeles.</translation>
    </message>
    <message>
        <source>Could not save the labels: %1.</source>
        <translation>No se pudieron guardar las etiquetas: %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueModel</name>
    <message>
        <source>Printing %1 labels</source>
        <translation>Imprimiendo %1 etiquetas</translation>
    </message>
    <message>
        <source>Cleared printed entries</source>
        <translation>Entradas impresas eliminadas</translation>
    </message>
    <message>
        <source>Could not print on %1: %2</source>
        <translation>No se pudo imprimir en %1: %2</translation>
    </message>
    <message>
        <source>Try %1, which holds %2.</source>
        <translation>Pruebe con %1, que tiene %2.</translation>
    </message>
    <message>
        <source>Try %1.</source>
        <translation>Pruebe con %1.</translation>
    </message>
</context>
<context>
    <name>PrintQueueRowDelegate</name>
    <message>
        <source>Print All</source>
        <translation>Imprimir todo</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 etiquetas</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
</context>
<context>
    <name>PrintQueueRows</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>PrintQueueSheet</name>
    <message>
        <source>Print Queue</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>PrintQueueView</name>
    <message>
        <source>Print Queue</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>Etiqueta manual</translation>
    </message>
    <message>
        <source>No labels in queue</source>
        <translation>No hay etiquetas en la cola</translation>
    </message>
    <message>
        <source>Add serial numbers to automatically generate labels, or add a manual label.</source>
        <translation>Añade números de serie para generar etiquetas automáticamente o añade una etiqueta manual.</translation>
    </message>
    <message>
        <source>Clear Printed (%1)</source>
        <translation>Borrar impresas (%1)</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>Serie: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerError</name>
    <message>
        <source>Print server not found</source>
        <translation>No se encontró el servidor de impresión</translation>
    </message>
    <message>
        <source>Invalid response from print server</source>
        <translation>Respuesta no válida del servidor de impresión</translation>
    </message>
    <message>
        <source>Could not connect to print server</source>
        <translation>No se pudo conectar con el servidor de impresión</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be read: %1</source>
        <translation>No se pudo leer la respuesta del servidor de impresión: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>La solicitud superó el tiempo de espera.</translation>
    </message>
    <message>
        <source>The connection to the print server was lost before it answered. It may have printed these labels: check the printer before printing them again.</source>
        <translation>La conexión con el servidor de impresión se perdió antes de que respondiera. Puede que haya impreso estas etiquetas: revise la impresora antes de volver a imprimirlas.</translation>
    </message>
</context>
<context>
    <name>PrintServerPrinterRow</name>
    <message>
        <source>Label size validation enabled</source>
        <translation>Comprobación del tamaño de etiqueta activada</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>Imprimir página de prueba</translation>
    </message>
    <message>
        <source>Sending test page</source>
        <translation>Enviando la página de prueba</translation>
    </message>
    <message>
        <source>Test sent!</source>
        <translation>¡Prueba enviada!</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>La prueba falló</translation>
    </message>
</context>
<context>
    <name>PrintServerRow</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsModel</name>
    <message>
        <source>%1 printer</source>
        <translation>%1 impresora</translation>
    </message>
    <message>
        <source>%1 printers</source>
        <translation>%1 impresoras</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;? You can re-add it later.</source>
        <translation>¿Quitar «%1»? Puede volver a añadirlo más tarde.</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsView</name>
    <message>
        <source>Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles format conversion for Dymo, Zebra, Brother, and ESC/POS printers.</source>
        <translation>Conéctese a un servidor de impresión Raspberry Pi de su red para imprimir etiquetas térmicas. El servidor se encarga de convertir el formato para impresoras Dymo, Zebra, Brother y ESC/POS.</translation>
    </message>
    <message>
        <source>Network Discovery</source>
        <translation>Detección en la red</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>No print servers found on the network. Add one manually or ensure the server is running.</source>
        <translation>No se encontraron servidores de impresión en la red. Añada uno manualmente o compruebe que el servidor esté en marcha.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Añadir servidor</translation>
    </message>
    <message>
        <source>No print servers configured.</source>
        <translation>No hay servidores de impresión configurados.</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Print Servers (%1)</source>
        <translation>Servidores de impresión (%1)</translation>
    </message>
    <message>
        <source>Remove Print Server</source>
        <translation>Quitar servidor de impresión</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the temporary folder cannot be used</source>
        <translation>no se puede usar la carpeta temporal</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Se canceló la impresión.</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentModel</name>
    <message>
        <source>Not assigned</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>System Printers</source>
        <translation>Impresoras del sistema</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Servidores de impresión</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentView</name>
    <message>
        <source>Refresh Printers</source>
        <translation>Actualizar impresoras</translation>
    </message>
    <message>
        <source>No label templates created yet.</source>
        <translation>Aún no se han creado plantillas de etiqueta.</translation>
    </message>
    <message>
        <source>Create label templates in the Labels section to assign printers.</source>
        <translation>Cree plantillas de etiqueta en la sección Etiquetas para asignarles impresoras.</translation>
    </message>
    <message>
        <source>Connect a printer or add a print server to assign templates.</source>
        <translation>Conecte una impresora o añada un servidor de impresión para asignar plantillas.</translation>
    </message>
    <message>
        <source>Assign each label template to a system printer. When labels are queued for printing, they will be grouped by printer.</source>
        <translation>Asigne cada plantilla de etiqueta a una impresora del sistema. Cuando las etiquetas se pongan en cola para imprimir, se agruparán por impresora.</translation>
    </message>
    <message>
        <source>No system printers detected. Connect a printer and click Refresh.</source>
        <translation>No se detectaron impresoras del sistema. Conecte una impresora y pulse Actualizar.</translation>
    </message>
    <message>
        <source>Template Assignments</source>
        <translation>Asignación de plantillas</translation>
    </message>
    <message>
        <source>Detected Printers (%1)</source>
        <translation>Impresoras detectadas (%1)</translation>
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
        <translation>Comprobar duplicados</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>Descargar plantilla</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>ProductionFieldType</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>ProductionFieldsManager</name>
    <message>
        <source>Add Field</source>
        <translation>Añadir campo</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>Campos de producción</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>Campos existentes</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>Nombre del campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>No custom production fields defined.</source>
        <translation>No hay campos de producción personalizados.</translation>
    </message>
</context>
<context>
    <name>ProductionImportLauncher</name>
    <message>
        <source>Imported %1 unit</source>
        <translation>%1 unidad importada</translation>
    </message>
    <message>
        <source>Imported %1 units</source>
        <translation>%1 unidades importadas</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Error de importación: %1</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewModel</name>
    <message>
        <source>%1 worksheet, %2 unit found</source>
        <translation>%1 hoja, %2 unidad encontradas</translation>
    </message>
    <message>
        <source>%1 worksheet, %2 units found</source>
        <translation>%1 hoja, %2 unidades encontradas</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 unit found</source>
        <translation>%1 hojas, %2 unidad encontradas</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 units found</source>
        <translation>%1 hojas, %2 unidades encontradas</translation>
    </message>
    <message>
        <source>Import %1 Unit</source>
        <translation>Importar %1 unidad</translation>
    </message>
    <message>
        <source>Import %1 Units</source>
        <translation>Importar %1 unidades</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewView</name>
    <message>
        <source>Import Production Units</source>
        <translation>Importar unidades de producción</translation>
    </message>
    <message>
        <source>Import Serialized Units</source>
        <translation>Importar unidades serializadas</translation>
    </message>
    <message>
        <source>Search by serial number...</source>
        <translation>Buscar por número de serie...</translation>
    </message>
    <message>
        <source>No per-item worksheets found</source>
        <translation>No se encontraron hojas por artículo</translation>
    </message>
    <message>
        <source>Push serialized units to Google Sheets first, or create per-item worksheets with columns: Serial Number, Status, Mfg Date, Notes</source>
        <translation>Envíe primero las unidades serializadas a Google Sheets o cree hojas por artículo con las columnas: Serial Number, Status, Mfg Date, Notes</translation>
    </message>
    <message>
        <source>Match all worksheets to import</source>
        <translation>Asigne todas las hojas para importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Seleccione un artículo...</translation>
    </message>
</context>
<context>
    <name>ProductionItemBar</name>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>Import from Sheets</source>
        <translation>Importar de Sheets</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>Cola de impresión</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>Selecciona un artículo...</translation>
    </message>
    <message>
        <source>Import serialized units from Google Sheets</source>
        <translation>Importar unidades con número de serie de Google Sheets</translation>
    </message>
    <message>
        <source>Connect Google Sheets first</source>
        <translation>Conecta primero Google Sheets</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsModel</name>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que desea eliminar «%1»?</translation>
    </message>
    <message>
        <source>All defaults already exist</source>
        <translation>Ya existen todos los predeterminados</translation>
    </message>
    <message>
        <source>%1 production label(s) created</source>
        <translation>%1 etiqueta(s) de producción creada(s)</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>Cargar predeterminados</translation>
    </message>
    <message>
        <source>Production labels are automatically applied when serial numbers are added. Use placeholders like {{serial_number}} and {{product_name}} for dynamic content.</source>
        <translation>Las etiquetas de producción se aplican automáticamente al añadir números de serie. Use marcadores como {{serial_number}} y {{product_name}} para el contenido dinámico.</translation>
    </message>
    <message>
        <source>No production labels configured.</source>
        <translation>No hay etiquetas de producción configuradas.</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; to create the standard set.</source>
        <translation>Haga clic en «%1» para crear el conjunto estándar.</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>Eliminar diseño de etiqueta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ProductionLabelRow</name>
    <message>
        <source>Dual</source>
        <translation>Doble</translation>
    </message>
</context>
<context>
    <name>ProductionOrderCard</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Editar orden</translation>
    </message>
    <message>
        <source>Delete Order</source>
        <translation>Eliminar orden</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 artículo</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 artículos</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>Orden de stock</translation>
    </message>
    <message>
        <source>No Customer</source>
        <translation>Sin cliente</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>Vence: por determinar</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Vence: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormModel</name>
    <message>
        <source>The next order number could not be read: %1</source>
        <translation>No se pudo leer el siguiente número de orden: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormView</name>
    <message>
        <source>New Production Order</source>
        <translation>Nueva orden de producción</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>Editar orden</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Detalles de la orden</translation>
    </message>
    <message>
        <source>Order #</source>
        <translation>Orden n.º</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Order Type</source>
        <translation>Tipo de orden</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>Buscar clientes...</translation>
    </message>
    <message>
        <source>Or enter name manually</source>
        <translation>O introduce el nombre manualmente</translation>
    </message>
    <message>
        <source>New Customer</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Date Ordered: Now</source>
        <translation>Fecha de la orden: ahora</translation>
    </message>
    <message>
        <source>Date Ordered</source>
        <translation>Fecha de la orden</translation>
    </message>
    <message>
        <source>Due Date: TBD</source>
        <translation>Fecha de vencimiento: por determinar</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ProductionOrderLinesEditor</name>
    <message>
        <source>Add Item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>No manufactured items found. Mark items as &quot;Manufactured In-House&quot; in Inventory.</source>
        <translation>No se encontraron artículos fabricados. Marca los artículos como &quot;Fabricado internamente&quot; en Inventario.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListModel</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>Todos los estados</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres eliminar la orden &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListView</name>
    <message>
        <source>No Order History</source>
        <translation>Sin historial de órdenes</translation>
    </message>
    <message>
        <source>Completed and canceled orders will appear here.</source>
        <translation>Las órdenes completadas y canceladas aparecerán aquí.</translation>
    </message>
    <message>
        <source>No Production Orders</source>
        <translation>Sin órdenes de producción</translation>
    </message>
    <message>
        <source>Create a production order to track manufactured items.</source>
        <translation>Crea una orden de producción para seguir los artículos fabricados.</translation>
    </message>
    <message>
        <source>Search orders...</source>
        <translation>Buscar órdenes...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>Nueva orden</translation>
    </message>
    <message>
        <source>Delete Production Order</source>
        <translation>Eliminar orden de producción</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ProductionScreenModel</name>
    <message>
        <source>Invalid CSV file</source>
        <translation>Archivo CSV no válido</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>Error de importación: %1</translation>
    </message>
    <message>
        <source>Preparing the import preview…</source>
        <translation>Preparando la vista previa de la importación…</translation>
    </message>
</context>
<context>
    <name>ProductionSortField</name>
    <message>
        <source>Mfg Date</source>
        <translation>Fecha fab.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Orders</source>
        <translation>Pedidos</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>Series</translation>
    </message>
</context>
<context>
    <name>ProductionUnitsPane</name>
    <message>
        <source>No Units</source>
        <translation>Sin unidades</translation>
    </message>
    <message>
        <source>Use Quick Add to create serialized units.</source>
        <translation>Usa Añadido rápido para crear unidades con número de serie.</translation>
    </message>
    <message>
        <source>Expand Quick Add</source>
        <translation>Abrir Añadido rápido</translation>
    </message>
    <message>
        <source>No units match your filters.</source>
        <translation>Ninguna unidad coincide con los filtros.</translation>
    </message>
</context>
<context>
    <name>ProductionView</name>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Pestaña</translation>
    </message>
    <message>
        <source>Select a serialized item to view production units</source>
        <translation>Selecciona un artículo con número de serie para ver sus unidades de producción</translation>
    </message>
    <message>
        <source>No Serialized Items</source>
        <translation>Sin artículos con número de serie</translation>
    </message>
    <message>
        <source>Mark an inventory item as &quot;Serialized&quot; to track individual units here.</source>
        <translation>Marca un artículo del inventario como &quot;Con número de serie&quot; para seguir aquí cada unidad.</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsModel</name>
    <message>
        <source>Delete tag &quot;%1&quot;?</source>
        <translation>¿Eliminar la etiqueta &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsView</name>
    <message>
        <source>New tag name</source>
        <translation>Nombre de la nueva etiqueta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>No Progress Tags</source>
        <translation>Sin etiquetas de progreso</translation>
    </message>
    <message>
        <source>Add tags to visually track work order progress.</source>
        <translation>Añade etiquetas para seguir visualmente el progreso de las órdenes de trabajo.</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>Nombre de la etiqueta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ProviderConnectionCard</name>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>Requiere atención</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Volver a conectar</translation>
    </message>
</context>
<context>
    <name>ProviderLocationSection</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>No locations loaded</source>
        <translation>No se han cargado ubicaciones</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
</context>
<context>
    <name>ProviderSettingsFrame</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>QuantityPricingSection</name>
    <message>
        <source>Quantity &amp; Pricing</source>
        <translation>Cantidad y precios</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>e.g. spool</source>
        <translation>p. ej. bobina</translation>
    </message>
    <message>
        <source>Custom Unit</source>
        <translation>Unidad personalizada</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>Unidad de medida</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coste unitario</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>Punto de pedido</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de pedido</translation>
    </message>
</context>
<context>
    <name>Quenbridge_AppApp</name>
    <message>
        <source>This store is open read-only: its file or its folder cannot be written, so no change is saved.</source>
        <translation>Este almacén está abierto en solo lectura: no se puede escribir en su archivo ni en su carpeta, así que no se guarda ningún cambio.</translation>
    </message>
</context>
<context>
    <name>QuickAddFoundCard</name>
    <message>
        <source>Decrease</source>
        <translation>Disminuir</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Aumentar</translation>
    </message>
    <message>
        <source>Item Found</source>
        <translation>Artículo encontrado</translation>
    </message>
    <message>
        <source>Current Qty</source>
        <translation>Cant. actual</translation>
    </message>
    <message>
        <source>Adjust Quantity:</source>
        <translation>Ajustar cantidad:</translation>
    </message>
</context>
<context>
    <name>QuickAddNewItemCard</name>
    <message>
        <source>Item Name *</source>
        <translation>Nombre del artículo *</translation>
    </message>
    <message>
        <source>SKU *</source>
        <translation>SKU *</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Create Item</source>
        <translation>Crear artículo</translation>
    </message>
    <message>
        <source>Quick add a new item with this barcode:</source>
        <translation>Añadir rápido un artículo nuevo con este código de barras:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>QuickAddPanel</name>
    <message>
        <source>Quick Add Serials</source>
        <translation>Añadir series rápidamente</translation>
    </message>
    <message>
        <source>Start Serial</source>
        <translation>Serie inicial</translation>
    </message>
    <message>
        <source>End Serial</source>
        <translation>Serie final</translation>
    </message>
    <message>
        <source>Manual Override</source>
        <translation>Entrada manual</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Fecha fab.</translation>
    </message>
    <message>
        <source>Apply Quick Add</source>
        <translation>Aplicar adición rápida</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Default start uses last numeric serial + 1; if none, starts at 1.</source>
        <translation>El inicio predeterminado es la última serie numérica + 1; si no hay, empieza en 1.</translation>
    </message>
    <message>
        <source>Add %1 units?</source>
        <translation>¿Añadir %1 unidades?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddModel</name>
    <message>
        <source>Add %1 to Stock</source>
        <translation>Añadir %1 al stock</translation>
    </message>
    <message>
        <source>Remove %1 from Stock</source>
        <translation>Quitar %1 del stock</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot; (now %3)</source>
        <translation>Se añadió %1 a &quot;%2&quot; (ahora %3)</translation>
    </message>
    <message>
        <source>No item found for &quot;%1&quot;</source>
        <translation>No se encontró ningún artículo para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; with qty %2</source>
        <translation>Se creó &quot;%1&quot; con cantidad %2</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddView</name>
    <message>
        <source>Lookup</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Añadir rápido</translation>
    </message>
    <message>
        <source>Scan or enter a barcode to find or add inventory</source>
        <translation>Escanee o introduzca un código de barras para buscar o añadir inventario</translation>
    </message>
    <message>
        <source>Barcode / SKU...</source>
        <translation>Código de barras / SKU...</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>Escanear código de barras</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrderRow</name>
    <message>
        <source>Email work order</source>
        <translation>Enviar la orden de trabajo por correo</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrdersCard</name>
    <message>
        <source>No work orders yet.</source>
        <translation>Aún no hay órdenes de trabajo.</translation>
    </message>
</context>
<context>
    <name>RecordTransactionModel</name>
    <message>
        <source>Stock of &quot;%1&quot; would be out of range</source>
        <translation>El stock de «%1» quedaría fuera de rango</translation>
    </message>
    <message>
        <source>Transaction recorded</source>
        <translation>Transacción registrada</translation>
    </message>
</context>
<context>
    <name>RecordTransactionView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>Registrar transacción</translation>
    </message>
    <message>
        <source>Transaction Details</source>
        <translation>Detalles de la transacción</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select item...</source>
        <translation>Seleccionar artículo...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Costo unitario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Reference (PO#, Invoice#, etc.)</source>
        <translation>Referencia (n.º de pedido, n.º de factura, etc.)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Cambiar nombre de la plantilla</translation>
    </message>
</context>
<context>
    <name>SKUFormat</name>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Category-Type-Product</source>
        <translation>Categoría-Tipo-Producto</translation>
    </message>
    <message>
        <source>Product CamelCase</source>
        <translation>Producto en CamelCase</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <translation>Patrón personalizado</translation>
    </message>
</context>
<context>
    <name>SaveFeedback</name>
    <message>
        <source>Save failed: </source>
        <translation>Error al guardar: </translation>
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
        <translation>Reservada</translation>
    </message>
    <message>
        <source>Consigned</source>
        <translation>En consignación</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendida</translation>
    </message>
    <message>
        <source>In Repair</source>
        <translation>En reparación</translation>
    </message>
    <message>
        <source>Defective</source>
        <translation>Defectuosa</translation>
    </message>
</context>
<context>
    <name>ServerChangeSpool</name>
    <message>
        <source>The server&apos;s changes could not be set aside: %1</source>
        <translation>Los cambios del servidor no se pudieron guardar aparte: %1</translation>
    </message>
    <message>
        <source>The server&apos;s changes could not be set aside: no private temporary folder could be made.</source>
        <translation>Los cambios del servidor no se pudieron guardar aparte: no se pudo crear una carpeta temporal privada.</translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>Business Profile</source>
        <translation>Perfil de la empresa</translation>
    </message>
    <message>
        <source>Categories &amp; Types</source>
        <translation>Categorías y tipos</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>Campos de componente</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>Etiquetas de progreso</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>WO Templates</source>
        <translation>Plantillas de OT</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>Diseños de etiqueta</translation>
    </message>
    <message>
        <source>Labels &amp; Printing</source>
        <translation>Etiquetas e impresión</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>Plantillas de etiqueta</translation>
    </message>
    <message>
        <source>Production Labels</source>
        <translation>Etiquetas de producción</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>Servidores de impresión</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>Biblioteca de etiquetas</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Team &amp; Users</source>
        <translation>Equipo y usuarios</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>Integraciones</translation>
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
        <translation>Sincronización en la nube</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Choose a section from the list.</source>
        <translation>Elija una sección de la lista.</translation>
    </message>
</context>
<context>
    <name>SheetSearchBar</name>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
</context>
<context>
    <name>ShopifyAdminAPI</name>
    <message>
        <source>Shopify refused the access token — reconnect Shopify in Settings → Shopify</source>
        <translation>Shopify rechazó el token de acceso — vuelve a conectar Shopify en Ajustes → Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifyReplies</name>
    <message>
        <source>The chosen Shopify location no longer exists</source>
        <translation>La ubicación de Shopify elegida ya no existe</translation>
    </message>
    <message>
        <source>The inventory item no longer exists in Shopify</source>
        <translation>El artículo de inventario ya no existe en Shopify</translation>
    </message>
</context>
<context>
    <name>ShopifySettingsView</name>
    <message>
        <source>Shopify integration is disabled</source>
        <translation>La integración con Shopify está desactivada</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Shopify</source>
        <translation>Active el interruptor de arriba para configurar y sincronizar con Shopify</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Shopify</source>
        <translation>Elija qué campos se envían al sincronizar con Shopify</translation>
    </message>
    <message>
        <source>Name / Title</source>
        <translation>Nombre / Título</translation>
    </message>
    <message>
        <source>Shopify Import Selection</source>
        <translation>Selección de importación de Shopify</translation>
    </message>
    <message>
        <source>Fetching items from Shopify...</source>
        <translation>Obteniendo artículos de Shopify...</translation>
    </message>
    <message>
        <source>No items found on Shopify</source>
        <translation>No se encontraron artículos en Shopify</translation>
    </message>
    <message>
        <source>Could not load items from Shopify</source>
        <translation>No se pudieron cargar los artículos de Shopify</translation>
    </message>
    <message>
        <source>%1 items on Shopify</source>
        <translation>%1 artículos en Shopify</translation>
    </message>
    <message>
        <source>Shop Domain</source>
        <translation>Dominio de la tienda</translation>
    </message>
    <message>
        <source>my-store</source>
        <translation>mi-tienda</translation>
    </message>
</context>
<context>
    <name>SidebarDestination</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Listas de materiales</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Informe de costo de ventas</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro de sincronización</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Quenbridge</source>
        <translation>Quenbridge</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>Hecho por Marrowind Gear</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>Guardar firma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Draw your signature below</source>
        <translation>Dibuje su firma abajo</translation>
    </message>
</context>
<context>
    <name>SingleUnitPanel</name>
    <message>
        <source>Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select.</source>
        <translation>Seleccione una fila para editarla. Ctrl+clic o Mayús+clic para selección múltiple.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Reimprimir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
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
        <translation>La integración con Square está desactivada</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Square</source>
        <translation>Active el interruptor de arriba para configurar y sincronizar con Square</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Square</source>
        <translation>Elija qué campos se envían al sincronizar con Square</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Square Import Selection</source>
        <translation>Selección de importación de Square</translation>
    </message>
    <message>
        <source>Fetching items from Square...</source>
        <translation>Obteniendo artículos de Square...</translation>
    </message>
    <message>
        <source>No items found on Square</source>
        <translation>No se encontraron artículos en Square</translation>
    </message>
    <message>
        <source>Could not load items from Square</source>
        <translation>No se pudieron cargar los artículos de Square</translation>
    </message>
    <message>
        <source>%1 items on Square</source>
        <translation>%1 artículos en Square</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>Ámbar</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quieres eliminar &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerView</name>
    <message>
        <source>Add Status</source>
        <translation>Añadir estado</translation>
    </message>
    <message>
        <source>Status Tags</source>
        <translation>Etiquetas de estado</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>Nombre del estado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>No status tags defined.</source>
        <translation>No hay etiquetas de estado definidas.</translation>
    </message>
    <message>
        <source>Delete Status Tag</source>
        <translation>Eliminar etiqueta de estado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>StorageSection</name>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>SupabaseAuthService</name>
    <message>
        <source>Sign-in is not configured in this build.</source>
        <translation>El inicio de sesión no está configurado en esta compilación.</translation>
    </message>
</context>
<context>
    <name>SyncActionsSection</name>
    <message>
        <source>Manual Sync</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Loading preview...</source>
        <translation>Cargando vista previa...</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 cambio(s) sobrescrito(s) por cambios más recientes de otro dispositivo</translation>
    </message>
    <message>
        <source>1 sync conflict waits for your decision</source>
        <translation>1 conflicto de sincronización espera su decisión</translation>
    </message>
    <message>
        <source>%1 sync conflicts wait for your decision</source>
        <translation>%1 conflictos de sincronización esperan su decisión</translation>
    </message>
</context>
<context>
    <name>SyncFieldsSection</name>
    <message>
        <source>Sync Fields</source>
        <translation>Campos sincronizados</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>SyncLogModel</name>
    <message>
        <source>Sign in to see the sync log</source>
        <translation>Inicie sesión para ver el registro de sincronización</translation>
    </message>
</context>
<context>
    <name>SyncLogRow</name>
    <message>
        <source>Entity Breakdown</source>
        <translation>Desglose por tipo de registro</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 enviados</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 recibidos</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID del dispositivo</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
</context>
<context>
    <name>SyncLogRowDelegate</name>
    <message>
        <source>Load More (%1 remaining)</source>
        <translation>Cargar más (%1 restantes)</translation>
    </message>
</context>
<context>
    <name>SyncLogView</name>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Loading sync history...</source>
        <translation>Cargando historial de sincronización...</translation>
    </message>
    <message>
        <source>No sync history yet</source>
        <translation>Aún no hay historial de sincronización</translation>
    </message>
    <message>
        <source>Sync events will appear here as they occur</source>
        <translation>Las sincronizaciones aparecerán aquí a medida que ocurran</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Starting sync...</source>
        <translation>Iniciando sincronización...</translation>
    </message>
    <message>
        <source>%1 sync...</source>
        <translation>Sincronizando %1...</translation>
    </message>
    <message>
        <source>Offline — queued for later</source>
        <translation>Sin conexión: en cola para más tarde</translation>
    </message>
    <message>
        <source>Cloud sync...</source>
        <translation>Sincronización en la nube...</translation>
    </message>
    <message>
        <source>Loading %1 preview...</source>
        <translation>Cargando vista previa de %1...</translation>
    </message>
    <message>
        <source>Loading preview from all providers...</source>
        <translation>Cargando vista previa de todos los proveedores...</translation>
    </message>
    <message>
        <source>Loading cloud preview...</source>
        <translation>Cargando vista previa de la nube...</translation>
    </message>
</context>
<context>
    <name>SyncRecordName</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Item type</source>
        <translation>Tipo de artículo</translation>
    </message>
    <message>
        <source>Progress tag</source>
        <translation>Etiqueta de progreso</translation>
    </message>
    <message>
        <source>Production field</source>
        <translation>Campo de producción</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Work order template</source>
        <translation>Plantilla de orden de trabajo</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil del negocio</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>Orden de trabajo</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>Bill of materials line</source>
        <translation>Línea de lista de materiales</translation>
    </message>
    <message>
        <source>Serialized unit</source>
        <translation>Unidad con número de serie</translation>
    </message>
    <message>
        <source>Label design</source>
        <translation>Diseño de etiqueta</translation>
    </message>
    <message>
        <source>Label picture</source>
        <translation>Imagen de etiqueta</translation>
    </message>
    <message>
        <source>Printer assignment</source>
        <translation>Asignación de impresora</translation>
    </message>
    <message>
        <source>Production order</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <source>Production field value</source>
        <translation>Valor de campo de producción</translation>
    </message>
    <message>
        <source>Stock transaction</source>
        <translation>Movimiento de inventario</translation>
    </message>
    <message>
        <source>Production order line</source>
        <translation>Línea de orden de producción</translation>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>%1 sync failed: %2</source>
        <translation>Falló la sincronización de %1: %2</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 enviados</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 obtenidos</translation>
    </message>
    <message>
        <source>%1 sync complete</source>
        <translation>Sincronización de %1 completada</translation>
    </message>
    <message>
        <source>(1 warning)</source>
        <translation>(1 advertencia)</translation>
    </message>
    <message>
        <source>(%1 warnings)</source>
        <translation>(%1 advertencias)</translation>
    </message>
    <message>
        <source>%1 sync completed with 1 refused change</source>
        <translation>Sincronización de %1 completada con 1 cambio rechazado</translation>
    </message>
    <message>
        <source>%1 sync completed with %2 refused changes</source>
        <translation>Sincronización de %1 completada con %2 cambios rechazados</translation>
    </message>
    <message>
        <source>%1 sync paused: %2 of %3 changes sent</source>
        <translation>Sincronización de %1 en pausa: %2 de %3 cambios enviados</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
</context>
<context>
    <name>SyncResultRow</name>
    <message>
        <source>…and 1 more</source>
        <translation>…y 1 más</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…y %1 más</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Push All</source>
        <translation>Enviar todo</translation>
    </message>
    <message>
        <source>Pull All</source>
        <translation>Obtener todo</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolver</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Sin sincronizar</translation>
    </message>
    <message>
        <source>%1 push...</source>
        <translation>Enviando a %1...</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Sign in to sync</source>
        <translation>Inicie sesión para sincronizar</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No provider is connected: connect Shopify, Square or Google Sheets in Settings.</source>
        <translation>No hay ningún proveedor conectado: conecte Shopify, Square o Google Sheets en Ajustes.</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <translation>1 conflicto</translation>
    </message>
    <message>
        <source>%1 conflicts</source>
        <translation>%1 conflictos</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>1 refused</source>
        <translation>1 rechazado</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>%1 rechazados</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
</context>
<context>
    <name>TaxonomySectionCard</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>Aún no hay categorías.</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>Nombre de la nueva categoría</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>Subcategorías</translation>
    </message>
    <message>
        <source>No subcategories yet.</source>
        <translation>Aún no hay subcategorías.</translation>
    </message>
    <message>
        <source>New subcategory name</source>
        <translation>Nombre de la nueva subcategoría</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>Seleccionar categoría</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>Tipos de artículo</translation>
    </message>
    <message>
        <source>No item types yet.</source>
        <translation>Aún no hay tipos de artículo.</translation>
    </message>
    <message>
        <source>New type name</source>
        <translation>Nombre del nuevo tipo</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 artículos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>TaxonomySettingsModel</name>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>Eliminar categoría</translation>
    </message>
    <message>
        <source>Delete Subcategory</source>
        <translation>Eliminar subcategoría</translation>
    </message>
    <message>
        <source>Delete Item Type</source>
        <translation>Eliminar tipo de artículo</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Items will become uncategorized.</source>
        <translation>¿Eliminar &quot;%1&quot;? Los artículos quedarán sin categoría.</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>¿Eliminar &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Item created</source>
        <translation>Artículo creado</translation>
    </message>
    <message>
        <source>Item saved</source>
        <translation>Artículo guardado</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>Labels queued for reprint</source>
        <translation>Etiquetas en cola para reimprimir</translation>
    </message>
    <message>
        <source>Unit added</source>
        <translation>Unidad añadida</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Unidades añadidas</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Correo enviado</translation>
    </message>
    <message>
        <source>Opened in mail app</source>
        <translation>Abierto en la aplicación de correo</translation>
    </message>
    <message>
        <source>Signature saved</source>
        <translation>Firma guardada</translation>
    </message>
    <message>
        <source>Work order saved</source>
        <translation>Orden de trabajo guardada</translation>
    </message>
    <message>
        <source>Work order created</source>
        <translation>Orden de trabajo creada</translation>
    </message>
    <message>
        <source>Order created</source>
        <translation>Orden creada</translation>
    </message>
    <message>
        <source>Order updated</source>
        <translation>Orden actualizada</translation>
    </message>
    <message>
        <source>Order deleted</source>
        <translation>Orden eliminada</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>Plantilla guardada</translation>
    </message>
    <message>
        <source>Customer saved</source>
        <translation>Cliente guardado</translation>
    </message>
    <message>
        <source>Customer created</source>
        <translation>Cliente creado</translation>
    </message>
    <message>
        <source>Design saved</source>
        <translation>Diseño guardado</translation>
    </message>
    <message>
        <source>Status update emailed</source>
        <translation>Actualización de estado enviada por correo</translation>
    </message>
    <message>
        <source>Email opened in mail app</source>
        <translation>Correo abierto en la aplicación de correo</translation>
    </message>
    <message>
        <source>Printer list refreshed</source>
        <translation>Lista de impresoras actualizada</translation>
    </message>
    <message>
        <source>BOM saved</source>
        <translation>Lista de materiales guardada</translation>
    </message>
    <message>
        <source>Email settings saved</source>
        <translation>Ajustes de correo guardados</translation>
    </message>
    <message>
        <source>Template reset to default</source>
        <translation>Plantilla restablecida a los valores predeterminados</translation>
    </message>
    <message>
        <source>Automatic work-order e-mails could not be sent: no mail program opened. Set up sending under Settings → Email.</source>
        <translation>No se pudieron enviar los correos automáticos de las órdenes de trabajo: no se abrió ningún programa de correo. Configure el envío en Ajustes → Correo.</translation>
    </message>
    <message>
        <source>Square disconnected</source>
        <translation>Square desconectado</translation>
    </message>
    <message>
        <source>Shopify disconnected</source>
        <translation>Shopify desconectado</translation>
    </message>
    <message>
        <source>Google Sheets disconnected</source>
        <translation>Google Sheets desconectado</translation>
    </message>
    <message>
        <source>Import selection updated</source>
        <translation>Selección de importación actualizada</translation>
    </message>
    <message>
        <source>Conflicts resolved</source>
        <translation>Conflictos resueltos</translation>
    </message>
    <message>
        <source>Invalid Shopify domain format</source>
        <translation>Formato de dominio de Shopify no válido</translation>
    </message>
</context>
<context>
    <name>TokenStoreNotice</name>
    <message>
        <source>No keyring is available: your sign-in and API keys are kept only until Quenbridge quits.</source>
        <translation>No hay ningún llavero disponible: su inicio de sesión y sus claves de API solo se conservan hasta que se cierre Quenbridge.</translation>
    </message>
    <message>
        <source>The keyring holds no key for the sign-in and API keys stored earlier. Unlock the keyring and restart Quenbridge, or start over with a new key.</source>
        <translation>El llavero no guarda ninguna clave para el inicio de sesión y las claves de API guardados antes. Desbloquee el llavero y reinicie Quenbridge, o empiece de nuevo con una clave nueva.</translation>
    </message>
    <message>
        <source>Start Over…</source>
        <translation>Empezar de nuevo…</translation>
    </message>
    <message>
        <source>Start over with a new key?</source>
        <translation>¿Empezar de nuevo con una clave nueva?</translation>
    </message>
    <message>
        <source>The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter your API keys again.</source>
        <translation>El inicio de sesión y las claves de API guardados antes se apartan sin abrirse. Tendrá que iniciar sesión e introducir sus claves de API de nuevo.</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Start over failed: the keyring did not store a new key.</source>
        <translation>No se pudo empezar de nuevo: el llavero no guardó una clave nueva.</translation>
    </message>
    <message>
        <source>The stored sign-in could not be read and was set aside.</source>
        <translation>No se pudo leer el inicio de sesión guardado y se ha apartado.</translation>
    </message>
</context>
<context>
    <name>UnitActions</name>
    <message>
        <source>%1 unit(s) queued for labels</source>
        <translation>%1 unidad(es) en cola para etiquetas</translation>
    </message>
    <message>
        <source>Delete %1 Unit?</source>
        <translation>¿Eliminar %1 unidad?</translation>
    </message>
    <message>
        <source>Delete %1 Units?</source>
        <translation>¿Eliminar %1 unidades?</translation>
    </message>
    <message>
        <source>Deleted %1 unit(s)</source>
        <translation>%1 unidad(es) eliminada(s)</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>Unidades por %1</translation>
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
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>Fecha fab.</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionada</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>No seleccionada</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>WOTemplateChecklistEditor</name>
    <message>
        <source>Add Checklist Item</source>
        <translation>Añadir elemento de lista</translation>
    </message>
    <message>
        <source>Checklist item</source>
        <translation>Elemento de lista</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>Campo de texto</translation>
    </message>
    <message>
        <source>Include a notes text field</source>
        <translation>Incluir un campo de notas</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>WOTemplateFieldsEditor</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>Añadir campo personalizado</translation>
    </message>
    <message>
        <source>Field label</source>
        <translation>Etiqueta del campo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Options (comma-separated)</source>
        <translation>Opciones (separadas por comas)</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormModel</name>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormView</name>
    <message>
        <source>Checklist Items</source>
        <translation>Elementos de la lista</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>Detalles de la plantilla</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Default Title</source>
        <translation>Título predeterminado</translation>
    </message>
    <message>
        <source>Default Description</source>
        <translation>Descripción predeterminada</translation>
    </message>
    <message>
        <source>Default Notes</source>
        <translation>Notas predeterminadas</translation>
    </message>
    <message>
        <source>Header / Terms</source>
        <translation>Encabezado / Condiciones</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsModel</name>
    <message>
        <source>%1 checklist</source>
        <translation>%1 de lista</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 campos</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>¿Eliminar la plantilla &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsView</name>
    <message>
        <source>Add Template</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>No Templates</source>
        <translation>No hay plantillas</translation>
    </message>
    <message>
        <source>Create work order templates to speed up common tasks.</source>
        <translation>Cree plantillas de órdenes de trabajo para agilizar las tareas habituales.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>WorkOrderCardView</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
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
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de control</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 completado</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Correo enviado</translation>
    </message>
    <message>
        <source>Has terms</source>
        <translation>Con condiciones</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Firmada</translation>
    </message>
</context>
<context>
    <name>WorkOrderChecklistSection</name>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>Notas...</translation>
    </message>
</context>
<context>
    <name>WorkOrderColumnView</name>
    <message>
        <source>No orders</source>
        <translation>Sin órdenes</translation>
    </message>
</context>
<context>
    <name>WorkOrderCsv</name>
    <message>
        <source>Importing work orders…</source>
        <translation>Importando órdenes de trabajo…</translation>
    </message>
    <message>
        <source>The template no longer exists.</source>
        <translation>La plantilla ya no existe.</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomFieldsSection</name>
    <message>
        <source>Custom Fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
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
        <translation>Buscar clientes...</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>Correo del cliente</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>Teléfono del cliente</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>Empresa del cliente</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>Dirección del cliente</translation>
    </message>
    <message>
        <source>Create customer record on save</source>
        <translation>Crear ficha de cliente al guardar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailModel</name>
    <message>
        <source>Email sent %1</source>
        <translation>Correo enviado %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Sending email</source>
        <translation>Enviando correo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Solicitada</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de verificación</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>Campos personalizados</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>No signature captured</source>
        <translation>No se ha capturado ninguna firma</translation>
    </message>
    <message>
        <source>Sign Now</source>
        <translation>Firmar ahora</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Eliminar orden de trabajo</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormModel</name>
    <message>
        <source>Edit Work Order</source>
        <translation>Editar orden de trabajo</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Crear orden de trabajo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormView</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>Fecha solicitada</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>Solicitada</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>Encabezado / Términos y condiciones</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>WorkOrderListModel</name>
    <message>
        <source>No Work Orders</source>
        <translation>No hay órdenes de trabajo</translation>
    </message>
    <message>
        <source>No %1 Orders</source>
        <translation>No hay órdenes: %1</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionadas</translation>
    </message>
    <message>
        <source>Change status of %1 work orders to &quot;%2&quot;?</source>
        <translation>¿Cambiar el estado de %1 órdenes de trabajo a «%2»?</translation>
    </message>
    <message>
        <source>Delete %1 Work Orders</source>
        <translation>Eliminar %1 órdenes de trabajo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 work orders? This action cannot be undone.</source>
        <translation>¿Seguro que quiere eliminar %1 órdenes de trabajo? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>¿Seguro que quiere eliminar «%1»?</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Successfully imported 1 work order.</source>
        <translation>Se importó 1 orden de trabajo.</translation>
    </message>
    <message>
        <source>Successfully imported %1 work orders.</source>
        <translation>Se importaron %1 órdenes de trabajo.</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>La importación falló: %1</translation>
    </message>
</context>
<context>
    <name>WorkOrderListView</name>
    <message>
        <source>Work Orders</source>
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>Search by title, customer, description, or tag...</source>
        <translation>Buscar por título, cliente, descripción o etiqueta...</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>Crear orden de trabajo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Cambiar estado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Manage Templates</source>
        <translation>Administrar plantillas</translation>
    </message>
    <message>
        <source>Export Sample CSV</source>
        <translation>Exportar CSV de ejemplo</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar desde CSV</translation>
    </message>
    <message>
        <source>Blank Work Order</source>
        <translation>Orden de trabajo en blanco</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>Todas las plantillas</translation>
    </message>
    <message>
        <source>Create a work order to track repairs and projects.</source>
        <translation>Cree una orden de trabajo para seguir reparaciones y proyectos.</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>Eliminar orden de trabajo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importación completada</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>Plantillas de órdenes de trabajo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>WorkOrderMenus</name>
    <message>
        <source>Change Status</source>
        <translation>Cambiar estado</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>WorkOrderPrintSheet</name>
    <message>
        <source>Print Options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Full Work Order</source>
        <translation>Orden de trabajo completa</translation>
    </message>
    <message>
        <source>Print a full 8.5&quot; x 11&quot; work order with your business branding, customer info, checklist, and signature line.</source>
        <translation>Imprime una orden de trabajo completa de 8.5&quot; x 11&quot; con la marca de tu negocio, los datos del cliente, la lista de comprobación y la línea de firma.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Work Order Tag</source>
        <translation>Etiqueta de orden de trabajo</translation>
    </message>
    <message>
        <source>Print a small label tag for the work order.</source>
        <translation>Imprime una pequeña etiqueta para la orden de trabajo.</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Print Tag</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>Select size...</source>
        <translation>Selecciona un tamaño...</translation>
    </message>
</context>
<context>
    <name>WorkOrderStatus</name>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>WorkOrderTableModel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Lista de control</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
</context>
<context>
    <name>WorkOrderTagPreview</name>
    <message>
        <source>Due: </source>
        <translation>Vence: </translation>
    </message>
</context>
<context>
    <name>WorkOrderTagsSection</name>
    <message>
        <source>Progress Tags</source>
        <translation>Etiquetas de progreso</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
</TS>
