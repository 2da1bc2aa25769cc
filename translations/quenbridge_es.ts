<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
    <name>AreaScreens</name>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>The shop at a glance: stock, work orders and production in figures, with one search across every record.</source>
        <translation>El taller de un vistazo: existencias, órdenes de trabajo y producción en cifras, con una búsqueda en todos los registros.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Every catalog item with its stock, cost and price, to search, edit and push to your sales channels.</source>
        <translation>Todos los artículos del catálogo con sus existencias, coste y precio, para buscarlos, editarlos y enviarlos a sus canales de venta.</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>Órdenes de trabajo</translation>
    </message>
    <message>
        <source>Repair and service jobs from intake to completion, with checklists, signatures and customer e-mails.</source>
        <translation>Trabajos de reparación y servicio desde la recepción hasta la entrega, con listas de control, firmas y correos a los clientes.</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>The people you work for, with their contact details, work orders, units and orders.</source>
        <translation>Las personas para las que trabaja, con sus datos de contacto, órdenes de trabajo, unidades y pedidos.</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>Lista de materiales</translation>
    </message>
    <message>
        <source>The components that make up each product you build, with its estimated cost.</source>
        <translation>Los componentes de cada producto que fabrica, con su coste estimado.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Production orders and the serialized units they make, with their labels and history.</source>
        <translation>Órdenes de producción y las unidades con número de serie que generan, con sus etiquetas e historial.</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>Informe de COGS</translation>
    </message>
    <message>
        <source>The cost of goods sold over a period, with charts, breakdowns and manual stock transactions.</source>
        <translation>El coste de los bienes vendidos en un periodo, con gráficos, desgloses y movimientos de existencias manuales.</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>Registro de sincronización</translation>
    </message>
    <message>
        <source>The history of every sync with the cloud, Shopify, Square and Google Sheets.</source>
        <translation>El historial de cada sincronización con la nube, Shopify, Square y Google Sheets.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Your business profile, integrations, cloud sync, backups, labels, e-mail and preferences.</source>
        <translation>El perfil de su empresa, integraciones, sincronización en la nube, copias de seguridad, etiquetas, correo y preferencias.</translation>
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
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>Seleccione una sección</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Salir de Quenbridge</translation>
    </message>
</context>
<context>
    <name>PullPreviewDialog</name>
    <message>
        <source>Import Preview</source>
        <translation>Vista previa de importación</translation>
    </message>
    <message>
        <source>Choose the items to import from %1.</source>
        <translation>Elija los artículos que desea importar de %1.</translation>
    </message>
    <message>
        <source>The preview holds no items.</source>
        <translation>La vista previa no contiene artículos.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>all connected providers</source>
        <translation>todos los proveedores conectados</translation>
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
        <translation>%1 cambio(s) sobrescrito(s) por cambios más recientes de otro dispositivo</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>Sin sincronizar</translation>
    </message>
</context>
</TS>
