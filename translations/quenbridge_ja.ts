<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>APISyncService</name>
    <message>
        <source>the server answered “%1”</source>
        <translation>サーバーの応答は「%1」</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be set aside: %1</source>
        <translation>サーバーの応答を一時保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Quenbridge について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>制作：Marrowind Gear</translation>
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
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Checking the sign-in</source>
        <translation>サインインを確認中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>注文</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
</context>
<context>
    <name>AddLabelTemplateSheet</name>
    <message>
        <source>Select a size...</source>
        <translation>サイズを選択...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Label Size Preset</source>
        <translation>ラベルサイズのプリセット</translation>
    </message>
    <message>
        <source>Dymo Labels</source>
        <translation>Dymo ラベル</translation>
    </message>
    <message>
        <source>Other Labels</source>
        <translation>その他のラベル</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>カスタムサイズ</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>テンプレートの詳細</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>Width (inches)</source>
        <translation>幅（インチ）</translation>
    </message>
    <message>
        <source>Height (inches)</source>
        <translation>高さ（インチ）</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Add Label Template</source>
        <translation>ラベルテンプレートを追加</translation>
    </message>
</context>
<context>
    <name>AddPrintServerSheet</name>
    <message>
        <source>Add Print Server</source>
        <translation>プリントサーバーを追加</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Workshop Pi</source>
        <translation>作業場のPi</translation>
    </message>
    <message>
        <source>Host / IP Address</source>
        <translation>ホスト / IPアドレス</translation>
    </message>
    <message>
        <source>192.168.1.50 or labelpi.local</source>
        <translation>192.168.1.50 または labelpi.local</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>接続をテスト中</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Connection successful!</source>
        <translation>接続に成功しました！</translation>
    </message>
    <message>
        <source>Could not connect to server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>AddTeamUserSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>ユーザーを追加</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>ロール</translation>
    </message>
</context>
<context>
    <name>AdminSettingsModel</name>
    <message>
        <source>Role updated to %1</source>
        <translation>ロールを%1に変更しました</translation>
    </message>
    <message>
        <source>User activated</source>
        <translation>ユーザーを有効化しました</translation>
    </message>
    <message>
        <source>User deactivated</source>
        <translation>ユーザーを無効化しました</translation>
    </message>
    <message>
        <source>Deactivate &quot;%1&quot;? They will be unable to log in.</source>
        <translation>「%1」を無効化しますか？ログインできなくなります。</translation>
    </message>
    <message>
        <source>Sign in under Account to manage your team.</source>
        <translation>チームを管理するには、「アカウント」でサインインしてください。</translation>
    </message>
</context>
<context>
    <name>AdminSettingsView</name>
    <message>
        <source>Team &amp; Users</source>
        <translation>チームとユーザー</translation>
    </message>
    <message>
        <source>Manage users and roles for your organization</source>
        <translation>組織のユーザーとロールを管理します</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>ユーザーを追加</translation>
    </message>
    <message>
        <source>Loading users...</source>
        <translation>ユーザーを読み込み中...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>ユーザーが見つかりません</translation>
    </message>
    <message>
        <source>Deactivate User</source>
        <translation>ユーザーを無効化</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
</context>
<context>
    <name>AdminUserRow</name>
    <message>
        <source>User Actions</source>
        <translation>ユーザー操作</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>有効化</translation>
    </message>
</context>
<context>
    <name>AppearancePreference</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>ApplicationMenu</name>
    <message>
        <source>About Quenbridge</source>
        <translation>Quenbridge について</translation>
    </message>
    <message>
        <source>Quit Quenbridge</source>
        <translation>Quenbridge を終了</translation>
    </message>
</context>
<context>
    <name>AutoSyncSection</name>
    <message>
        <source>Auto-Sync</source>
        <translation>自動同期</translation>
    </message>
    <message>
        <source>Enable Auto-Sync</source>
        <translation>自動同期を有効にする</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Every 15 min</source>
        <translation>15分ごと</translation>
    </message>
    <message>
        <source>Every 30 min</source>
        <translation>30分ごと</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>1時間ごと</translation>
    </message>
    <message>
        <source>Every 2 hours</source>
        <translation>2時間ごと</translation>
    </message>
</context>
<context>
    <name>BOMCardView</name>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>完成品</translation>
    </message>
    <message>
        <source>COMPONENTS</source>
        <translation>構成部品</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>見積原価</translation>
    </message>
</context>
<context>
    <name>BOMComponentsEditor</name>
    <message>
        <source>Add Component</source>
        <translation>構成部品を追加</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Enter a quantity above 0.</source>
        <translation>0より大きい数量を入力してください。</translation>
    </message>
</context>
<context>
    <name>BOMFormModel</name>
    <message>
        <source>Edit BOM</source>
        <translation>部品表を編集</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>部品表を作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>BOMFormView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>構成部品</translation>
    </message>
    <message>
        <source>BOM Details</source>
        <translation>部品表の詳細</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>完成品</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Output Item</source>
        <translation>完成品</translation>
    </message>
    <message>
        <source>Output Quantity</source>
        <translation>完成数量</translation>
    </message>
    <message>
        <source>Cost Summary</source>
        <translation>原価の概要</translation>
    </message>
    <message>
        <source>Estimated Cost</source>
        <translation>見積原価</translation>
    </message>
</context>
<context>
    <name>BOMListModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This will also remove all component entries.</source>
        <translation>「%1」を削除しますか？すべての構成部品の項目も削除されます。</translation>
    </message>
</context>
<context>
    <name>BOMListView</name>
    <message>
        <source>No Bills of Materials</source>
        <translation>部品表はありません</translation>
    </message>
    <message>
        <source>Create a BOM to define assemblies and track component costs.</source>
        <translation>部品表を作成して、組立品を定義し構成部品の原価を把握します。</translation>
    </message>
    <message>
        <source>Create BOM</source>
        <translation>部品表を作成</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>部品表</translation>
    </message>
    <message>
        <source>Search BOMs...</source>
        <translation>部品表を検索...</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Cards view</source>
        <translation>カード表示</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Jump to BOM</source>
        <translation>部品表へ移動</translation>
    </message>
    <message>
        <source>No BOMs match &quot;%1&quot;</source>
        <translation>「%1」に一致する部品表はありません</translation>
    </message>
    <message>
        <source>Delete BOM</source>
        <translation>部品表を削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>BOMTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>完成品</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>部品数</translation>
    </message>
    <message>
        <source>Est. Cost</source>
        <translation>見積原価</translation>
    </message>
</context>
<context>
    <name>BackupError</name>
    <message>
        <source>Invalid backup file: %1</source>
        <translation>無効なバックアップファイル: %1</translation>
    </message>
</context>
<context>
    <name>BackupFileList</name>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
</context>
<context>
    <name>BackupFrequency</name>
    <message>
        <source>Manual Only</source>
        <translation>手動のみ</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>1時間ごと</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>6時間ごと</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
</context>
<context>
    <name>BackupJson</name>
    <message>
        <source>The backup cannot be written: %1</source>
        <translation>バックアップを書き込めません: %1</translation>
    </message>
    <message>
        <source>not text</source>
        <translation>テキストではありません</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>not a whole number</source>
        <translation>整数ではありません</translation>
    </message>
    <message>
        <source>a whole number out of range</source>
        <translation>範囲外の整数</translation>
    </message>
    <message>
        <source>a number of more than 38 digits</source>
        <translation>38桁を超える数値</translation>
    </message>
    <message>
        <source>not true or false</source>
        <translation>true でも false でもありません</translation>
    </message>
    <message>
        <source>not a time like 2025-03-01T09:30:00Z</source>
        <translation>2025-03-01T09:30:00Z のような日時ではありません</translation>
    </message>
    <message>
        <source>a time outside the years 0001 to 9999</source>
        <translation>0001年から9999年の範囲外の日時</translation>
    </message>
    <message>
        <source>not Base64</source>
        <translation>Base64 ではありません</translation>
    </message>
    <message>
        <source>not a UUID</source>
        <translation>UUID ではありません</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>オブジェクトではありません</translation>
    </message>
    <message>
        <source>not an array</source>
        <translation>配列ではありません</translation>
    </message>
    <message>
        <source>null where a value is required</source>
        <translation>値が必要な箇所が null です</translation>
    </message>
    <message>
        <source>not valid JSON</source>
        <translation>有効な JSON ではありません</translation>
    </message>
    <message>
        <source>the file is not UTF-8 text</source>
        <translation>ファイルが UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>values nested too deeply</source>
        <translation>値の入れ子が深すぎます</translation>
    </message>
    <message>
        <source>a number out of range</source>
        <translation>範囲外の数値</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>text follows the end of the JSON document</source>
        <translation>JSON ドキュメントの終わりの後にテキストがあります</translation>
    </message>
    <message>
        <source>not a valid time</source>
        <translation>有効な日時ではありません</translation>
    </message>
    <message>
        <source>the year %1 lies outside 0001 to 9999</source>
        <translation>%1年は0001年から9999年の範囲外です</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%2 の %1: %3</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>バックアップファイルではありません</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>SKU %1</source>
        <translation>SKU %1</translation>
    </message>
    <message>
        <source>“%1” (SKU %2)</source>
        <translation>「%1」(SKU %2)</translation>
    </message>
</context>
<context>
    <name>BackupRestoreActions</name>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting is deleted from this computer. E-mail templates, the backup settings and the backup files stay.

Cloud sync is not told of the deletions: records it already holds stay there.</source>
        <translation>すべての商品、在庫移動、顧客、作業指示、生産記録、ラベル、設定がこのコンピューターから削除されます。メールテンプレート、バックアップ設定、バックアップファイルは残ります。

クラウド同期には削除が通知されません。クラウドにあるレコードはそのまま残ります。</translation>
    </message>
    <message>
        <source>Restore failed: %1</source>
        <translation>復元に失敗しました: %1</translation>
    </message>
    <message>
        <source>Backup restored</source>
        <translation>バックアップを復元しました</translation>
    </message>
    <message>
        <source>Delete failed: %1</source>
        <translation>削除に失敗しました: %1</translation>
    </message>
    <message>
        <source>All data deleted</source>
        <translation>すべてのデータを削除しました</translation>
    </message>
    <message>
        <source>Cloud sync is not told that the current records were removed: records it already holds stay there.</source>
        <translation>クラウド同期には現在のレコードが削除されたことは通知されません。クラウドにあるレコードはそのまま残ります。</translation>
    </message>
    <message>
        <source>Every category, item type, item and stock movement on this computer is replaced by the backup&apos;s. Serialized units, bills of materials, production order lines and queued labels are linked to the matching restored items; restored stock movements have no work order.</source>
        <translation>このコンピューター上のすべてのカテゴリ、品目の種類、商品、在庫移動がバックアップの内容に置き換えられます。シリアル管理ユニット、部品表、製造オーダーの明細、印刷キューのラベルは、対応する復元後の商品に関連付けられます。復元された在庫移動には作業指示がありません。</translation>
    </message>
    <message>
        <source>Every work order, work-order template and progress tag on this computer is replaced by the backup&apos;s. Customers stay as they are: a restored work order keeps its customer where one with the same name and e-mail is stored here.</source>
        <translation>このコンピューター上のすべての作業指示、作業指示テンプレート、進捗タグがバックアップの内容に置き換えられます。顧客はそのまま残ります。復元された作業指示は、同じ名前とメールアドレスの顧客がここに保存されている場合にその顧客を保持します。</translation>
    </message>
    <message>
        <source>Every customer on this computer is replaced by the backup&apos;s. Work orders, serialized units and production orders are linked to the matching restored customers.</source>
        <translation>このコンピューター上のすべての顧客がバックアップの内容に置き換えられます。作業指示、シリアル管理ユニット、製造オーダーは、対応する復元後の顧客に関連付けられます。</translation>
    </message>
    <message>
        <source>Every bill of materials on this computer is replaced by the backup&apos;s. Items stay as they are: output items and components are found by their SKU.</source>
        <translation>このコンピューター上のすべての部品表がバックアップの内容に置き換えられます。商品はそのまま残ります。完成品と構成部品は SKU で照合されます。</translation>
    </message>
    <message>
        <source>Every production field, serialized unit and field value on this computer is replaced by the backup&apos;s, and the production orders too when the backup holds them. Items and customers stay as they are: units and orders find their item by SKU and their customer by name.</source>
        <translation>このコンピューター上のすべての生産フィールド、シリアル管理ユニット、フィールド値がバックアップの内容に置き換えられます。バックアップに製造オーダーが含まれている場合は製造オーダーも置き換えられます。商品と顧客はそのまま残ります。ユニットとオーダーは SKU で商品を、名前で顧客を照合します。</translation>
    </message>
    <message>
        <source>Every item, stock movement, customer, work order, production record, label and setting on this computer is replaced by the backup&apos;s. E-mail templates and the backup settings stay as they are.</source>
        <translation>このコンピューター上のすべての商品、在庫移動、顧客、作業指示、生産記録、ラベル、設定がバックアップの内容に置き換えられます。メールテンプレートとバックアップ設定はそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>BackupRestorePanel</name>
    <message>
        <source>Restore from File</source>
        <translation>ファイルから復元</translation>
    </message>
    <message>
        <source>Restore the file as:</source>
        <translation>ファイルの復元対象:</translation>
    </message>
    <message>
        <source>Restoring backup…</source>
        <translation>バックアップを復元しています…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore from File…</source>
        <translation>ファイルから復元…</translation>
    </message>
    <message>
        <source>Quenbridge backups (*.quenbridge)</source>
        <translation>Quenbridge バックアップ (*.quenbridge)</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>このバックアップを復元しますか?</translation>
    </message>
    <message>
        <source>Put a backup back in place of what this computer holds now. Use &quot;Restore…&quot; beside a backup above, or choose a backup file anywhere and say what kind of backup it is.</source>
        <translation>このコンピューターの現在の内容をバックアップで置き換えます。上のバックアップの横にある「復元…」を使うか、任意の場所のバックアップファイルを選択してバックアップの種類を指定してください。</translation>
    </message>
</context>
<context>
    <name>BackupScope</name>
    <message>
        <source>Full System</source>
        <translation>システム全体</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>部品表</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
</context>
<context>
    <name>BackupScopeCard</name>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持数</translation>
    </message>
    <message>
        <source>Back Up Now</source>
        <translation>今すぐバックアップ</translation>
    </message>
</context>
<context>
    <name>BackupService</name>
    <message>
        <source>Backup file is empty</source>
        <translation>バックアップファイルが空です</translation>
    </message>
    <message>
        <source>Backup contains no data</source>
        <translation>バックアップにデータがありません</translation>
    </message>
    <message>
        <source>Cannot create the folder “%1”: %2</source>
        <translation>フォルダ「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2</source>
        <translation>「%1」を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>BackupSettingsModel</name>
    <message>
        <source>Backup saved</source>
        <translation>バックアップを保存しました</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>バックアップに失敗しました: %1</translation>
    </message>
    <message>
        <source>Backing up %1…</source>
        <translation>%1 をバックアップ中…</translation>
    </message>
    <message>
        <source>Never backed up</source>
        <translation>バックアップなし</translation>
    </message>
    <message>
        <source>Last backup: %1</source>
        <translation>前回のバックアップ: %1</translation>
    </message>
    <message>
        <source>Unknown date</source>
        <translation>日付不明</translation>
    </message>
</context>
<context>
    <name>BackupSettingsView</name>
    <message>
        <source>Back up your data into a folder of your choice, now or on a schedule. Each kind of backup keeps its newest files in a subfolder of its own.</source>
        <translation>データを任意のフォルダにすぐに、またはスケジュールに従ってバックアップします。バックアップの種類ごとに、最新のファイルを専用のサブフォルダに保持します。</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>バックアップフォルダ</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>フォルダを選択…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Older backups</source>
        <translation>以前のバックアップ</translation>
    </message>
    <message>
        <source>Full backups written before each kind had a subfolder of its own.</source>
        <translation>種類ごとのサブフォルダができる前に書き込まれた完全バックアップです。</translation>
    </message>
    <message>
        <source>Choose Backup Folder</source>
        <translation>バックアップフォルダを選択</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>フォルダが選択されていません</translation>
    </message>
</context>
<context>
    <name>BackupTextPipe</name>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 を書き込めませんでした</translation>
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
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>バーコードをスキャン</translation>
    </message>
    <message>
        <source>Scan or Enter Barcode</source>
        <translation>バーコードをスキャンまたは入力</translation>
    </message>
    <message>
        <source>Use a USB barcode scanner or type manually</source>
        <translation>USBバーコードスキャナーを使うか、手動で入力してください</translation>
    </message>
    <message>
        <source>Barcode value...</source>
        <translation>バーコードの値...</translation>
    </message>
</context>
<context>
    <name>BasicInfoSection</name>
    <message>
        <source>Basic Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>SKU is required. Enter one manually or click Generate.</source>
        <translation>SKUは必須です。手動で入力するか、「生成」をクリックしてください。</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>プレフィックス</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Changing the Internal SKU may break sync links. Use with caution.</source>
        <translation>内部SKUを変更すると同期のリンクが切れることがあります。注意して使用してください。</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>バーコードをスキャン</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>品目名</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>内部SKU</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Auto-generated on save</source>
        <translation>保存時に自動生成</translation>
    </message>
    <message>
        <source>Unlock to edit Internal SKU</source>
        <translation>ロックを解除して内部SKUを編集</translation>
    </message>
    <message>
        <source>Lock Internal SKU</source>
        <translation>内部SKUをロック</translation>
    </message>
</context>
<context>
    <name>BuiltInMergeOffer</name>
    <message>
        <source>Duplicate Built-in Records</source>
        <translation>重複した組み込みレコード</translation>
    </message>
    <message>
        <source>Syncs of an earlier version left copies of built-in records in this store that nobody has changed.

Extra label sizes: %1
Extra progress tags: %2
Extra production labels: %3

Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. Copies someone changed stay as they are.</source>
        <translation>以前のバージョンの同期により、誰も変更していない組み込みレコードのコピーがこのストアに残っています。

余分なラベルサイズ: %1
余分な進捗タグ: %2
余分な製造ラベル: %3

それぞれを1つに統合しますか？コピーを使っているものは、各マシンで同期されると、残す方に移ります。誰かが変更したコピーはそのまま残ります。</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>そのまま残す</translation>
    </message>
    <message>
        <source>Duplicate built-in records merged</source>
        <translation>重複した組み込みレコードを統合しました</translation>
    </message>
</context>
<context>
    <name>BulkAddInlinePrompt</name>
    <message>
        <source>New Component Field</source>
        <translation>新しい部品フィールド</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>新しい部品フィールドの名前を入力してください。</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>新しいカテゴリ</translation>
    </message>
    <message>
        <source>Enter a name for the new category.</source>
        <translation>新しいカテゴリの名前を入力してください。</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>カテゴリ名</translation>
    </message>
    <message>
        <source>New Subcategory</source>
        <translation>新しいサブカテゴリ</translation>
    </message>
    <message>
        <source>Enter a name for the new subcategory.</source>
        <translation>新しいサブカテゴリの名前を入力してください。</translation>
    </message>
    <message>
        <source>Subcategory name</source>
        <translation>サブカテゴリ名</translation>
    </message>
    <message>
        <source>New Type</source>
        <translation>新しいタイプ</translation>
    </message>
    <message>
        <source>Enter a name for the new type.</source>
        <translation>新しいタイプの名前を入力してください。</translation>
    </message>
    <message>
        <source>Type name</source>
        <translation>タイプ名</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsModel</name>
    <message>
        <source>Created %1 internal component</source>
        <translation>内部部品を %1 件作成しました</translation>
    </message>
    <message>
        <source>Created %1 internal components</source>
        <translation>内部部品を %1 件作成しました</translation>
    </message>
    <message>
        <source>Created %1 product</source>
        <translation>製品を %1 件作成しました</translation>
    </message>
    <message>
        <source>Created %1 products</source>
        <translation>製品を %1 件作成しました</translation>
    </message>
    <message>
        <source>Create %1 Item</source>
        <translation>%1 件の品目を作成</translation>
    </message>
    <message>
        <source>Create %1 Items</source>
        <translation>%1 件の品目を作成</translation>
    </message>
    <message>
        <source>%1 item, %2 total units</source>
        <translation>%1 品目、合計 %2 単位</translation>
    </message>
    <message>
        <source>%1 items, %2 total units</source>
        <translation>%1 品目、合計 %2 単位</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計: %1</translation>
    </message>
</context>
<context>
    <name>BulkAddItemsView</name>
    <message>
        <source>Bulk Add Items</source>
        <translation>品目の一括追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>内部部品</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>品目の種類</translation>
    </message>
</context>
<context>
    <name>BulkAddPropertiesSection</name>
    <message>
        <source>Shared Item Properties</source>
        <translation>共通の品目プロパティ</translation>
    </message>
    <message>
        <source>Apply Category</source>
        <translation>カテゴリを適用</translation>
    </message>
    <message>
        <source>Apply Unit of Measure</source>
        <translation>単位を適用</translation>
    </message>
    <message>
        <source>Apply Location</source>
        <translation>保管場所を適用</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom unit</source>
        <translation>カスタム単位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>BulkAddRowsSection</name>
    <message>
        <source>Items to Add</source>
        <translation>追加する品目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>行を追加</translation>
    </message>
    <message>
        <source>Item name</source>
        <translation>品目名</translation>
    </message>
    <message>
        <source>Remove row</source>
        <translation>行を削除</translation>
    </message>
</context>
<context>
    <name>BulkAddSharedFieldsSection</name>
    <message>
        <source>Shared Component Fields</source>
        <translation>共通の部品フィールド</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>部品フィールドが定義されていません。</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>フィールドを追加</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryModel</name>
    <message>
        <source>%1 items selected</source>
        <translation>%1 件のアイテムを選択</translation>
    </message>
    <message>
        <source>Apply to %1 Items</source>
        <translation>%1 件のアイテムに適用</translation>
    </message>
    <message>
        <source>No items found to update</source>
        <translation>更新するアイテムが見つかりません</translation>
    </message>
    <message>
        <source>Updated %1 items</source>
        <translation>%1 件のアイテムを更新しました</translation>
    </message>
</context>
<context>
    <name>BulkEditInventoryView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Bulk Edit</source>
        <translation>一括編集</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Change Category</source>
        <translation>カテゴリを変更</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>Change Subcategory</source>
        <translation>サブカテゴリを変更</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Change Type</source>
        <translation>タイプを変更</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Change Location</source>
        <translation>保管場所を変更</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Change Reorder Point</source>
        <translation>発注点を変更</translation>
    </message>
    <message>
        <source>Reorder at: %1</source>
        <translation>発注点: %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Change Sale Price</source>
        <translation>販売価格を変更</translation>
    </message>
    <message>
        <source>Sync Flags</source>
        <translation>同期フラグ</translation>
    </message>
    <message>
        <source>Change Sync to Square</source>
        <translation>Square同期を変更</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Squareと同期</translation>
    </message>
    <message>
        <source>Change Sync to Google</source>
        <translation>Google同期を変更</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Google スプレッドシートと同期</translation>
    </message>
    <message>
        <source>Change Sync to Shopify</source>
        <translation>Shopify同期を変更</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Shopifyと同期</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>品目の種類</translation>
    </message>
    <message>
        <source>Change Item Type</source>
        <translation>アイテムの種類を変更</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>内部部品</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>BulkEditPanel</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>販売店</translation>
    </message>
    <message>
        <source>Apply All</source>
        <translation>すべて適用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択中</translation>
    </message>
</context>
<context>
    <name>BulkUnitEdit</name>
    <message>
        <source>notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>dealer</source>
        <translation>販売店</translation>
    </message>
    <message>
        <source>Notes set on %1 unit(s)</source>
        <translation>%1 台にメモを設定しました</translation>
    </message>
    <message>
        <source>Revision set on %1 unit(s)</source>
        <translation>%1 台にリビジョンを設定しました</translation>
    </message>
    <message>
        <source>Color set on %1 unit(s)</source>
        <translation>%1 台に色を設定しました</translation>
    </message>
    <message>
        <source>Dealer set on %1 unit(s)</source>
        <translation>%1 台に販売店を設定しました</translation>
    </message>
    <message>
        <source>Status → %1 on %2 unit(s)</source>
        <translation>ステータス → %1（%2 台）</translation>
    </message>
    <message>
        <source>Customer set on %1 unit(s)</source>
        <translation>%1 台に顧客を設定しました</translation>
    </message>
    <message>
        <source>Updated %1 on %2 unit(s)</source>
        <translation>%2 台の %1 を更新しました</translation>
    </message>
</context>
<context>
    <name>BusinessSettingsView</name>
    <message>
        <source>This information appears on printed labels and reports.</source>
        <translation>この情報は印刷されるラベルとレポートに表示されます。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Choose Logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>ロゴを削除</translation>
    </message>
    <message>
        <source>No Logo</source>
        <translation>ロゴなし</translation>
    </message>
    <message>
        <source>Business Info</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>Use DBA as dealer name</source>
        <translation>屋号を販売店名として使用</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>事業者名</translation>
    </message>
    <message>
        <source>DBA (Doing Business As)</source>
        <translation>屋号（DBA）</translation>
    </message>
    <message>
        <source>When enabled, your DBA name will auto-fill as the dealer when you sell directly to a customer</source>
        <translation>有効にすると、顧客に直接販売するときに屋号が販売店として自動入力されます</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
</context>
<context>
    <name>COGSBreakdownCard</name>
    <message>
        <source>BREAKDOWN</source>
        <translation>内訳</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Tap a column header to sort ascending or descending.</source>
        <translation>列見出しをタップすると昇順または降順に並べ替えます。</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>件数</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>原価</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
</context>
<context>
    <name>COGSChartCard</name>
    <message>
        <source>CHART</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>原価</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>売上</translation>
    </message>
</context>
<context>
    <name>COGSLedgerCard</name>
    <message>
        <source>TRANSACTION LEDGER</source>
        <translation>取引台帳</translation>
    </message>
    <message>
        <source>No transactions in this date range.</source>
        <translation>この期間の取引はありません。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>COGSPeriod</name>
    <message>
        <source>7D</source>
        <translation>7日</translation>
    </message>
    <message>
        <source>30D</source>
        <translation>30日</translation>
    </message>
    <message>
        <source>90D</source>
        <translation>90日</translation>
    </message>
    <message>
        <source>1Y</source>
        <translation>1年</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>COGSReportView</name>
    <message>
        <source>Revenue</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>COGS</source>
        <translation>売上原価</translation>
    </message>
    <message>
        <source>Gross Profit</source>
        <translation>粗利益</translation>
    </message>
    <message>
        <source>Gross Margin</source>
        <translation>粗利益率</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>売上原価レポート</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>Preparing the report…</source>
        <translation>レポートを準備しています…</translation>
    </message>
</context>
<context>
    <name>CSVColumnMappingView</name>
    <message>
        <source>Map CSV Columns</source>
        <translation>CSV列の対応付け</translation>
    </message>
    <message>
        <source>Some columns in your CSV don&apos;t match the expected headers. Map them below or skip unneeded columns.</source>
        <translation>CSVの一部の列が想定される見出しと一致しません。下で対応付けるか、不要な列をスキップしてください。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Auto-Matched</source>
        <translation>自動一致</translation>
    </message>
    <message>
        <source>No columns auto-matched.</source>
        <translation>自動で一致した列はありません。</translation>
    </message>
    <message>
        <source>Needs Mapping</source>
        <translation>対応付けが必要</translation>
    </message>
    <message>
        <source>All columns matched!</source>
        <translation>すべての列が一致しました！</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>CSVFileExchange</name>
    <message>
        <source>CSV save failed: </source>
        <translation>CSVの保存に失敗しました: </translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSVファイル</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>ファイルを読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>CSVImportAlert</name>
    <message>
        <source>CSV Import</source>
        <translation>CSVインポート</translation>
    </message>
</context>
<context>
    <name>CSVImportApprovalView</name>
    <message>
        <source>under %1</source>
        <translation>%1 の下</translation>
    </message>
    <message>
        <source>%1 items to import. Found %2 new classification entries that need to be created.</source>
        <translation>インポートする品目: %1 件。作成が必要な新しい分類が %2 件見つかりました。</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>%1 件の品目をインポート</translation>
    </message>
    <message>
        <source>New Classifications</source>
        <translation>新しい分類</translation>
    </message>
    <message>
        <source>New Categories</source>
        <translation>新しいカテゴリ</translation>
    </message>
    <message>
        <source>New Subcategories</source>
        <translation>新しいサブカテゴリ</translation>
    </message>
    <message>
        <source>New Types</source>
        <translation>新しいタイプ</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>%1 items to import.</source>
        <translation>インポートする品目: %1 件。</translation>
    </message>
    <message>
        <source>SKU %1 already belongs to an item</source>
        <translation>SKU %1 はすでに品目に使われています</translation>
    </message>
    <message>
        <source>… and %1 more SKUs that already belong to items</source>
        <translation>… ほか %1 件の SKU がすでに品目に使われています</translation>
    </message>
    <message>
        <source>SKU %1 is on more than one row (rows %2)</source>
        <translation>SKU %1 が複数の行にあります（%2 行目）</translation>
    </message>
    <message>
        <source>… and %1 more SKUs on more than one row</source>
        <translation>… ほかに複数の行にある SKU が %1 件</translation>
    </message>
</context>
<context>
    <name>CSVImportNotes</name>
    <message>
        <source>%1 values could not be read and were set to 0 or off (rows %2).</source>
        <translation>%1 個の値を読み取れず、0 またはオフにしました（行 %2）。</translation>
    </message>
    <message>
        <source>%1 values could not be read and were left at their defaults (rows %2).</source>
        <translation>%1 個の値を読み取れず、既定値のままにしました（行 %2）。</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that already belonged to an item.</source>
        <translation>そのうち %1 件は、既存の品目と同じ SKU です。</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>closes a sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>%1 of them got a SKU that an earlier row also gave (rows %2).</source>
        <translation>そのうち %1 件は、前の行と同じ SKU になりました（%2 行目）。</translation>
    </message>
    <message>
        <source>%1 values could not be read and were not imported (rows %2).</source>
        <translation>%1 個の値を読み取れず、インポートしませんでした（行 %2）。</translation>
    </message>
</context>
<context>
    <name>CSVText</name>
    <message>
        <source>Could not read the file: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The file has a quote that is never closed (line %1).</source>
        <translation>ファイルに閉じられていない引用符があります（%1 行目）。</translation>
    </message>
    <message>
        <source>Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.</source>
        <translation>ファイルを読み込めませんでした: UTF-8 のテキストではありません。CSV UTF-8 形式で保存してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CheckForUpdatesView</name>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>ClassificationSection</name>
    <message>
        <source>Classification</source>
        <translation>分類</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>CloudSyncActivitySections</name>
    <message>
        <source>Manual Sync</source>
        <translation>手動同期</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Pushes local changes and pulls remote updates in a single batch.</source>
        <translation>ローカルの変更の送信とリモートの更新の取得を一度に行います。</translation>
    </message>
    <message>
        <source>Manual conflict resolution</source>
        <translation>競合を手動で解決</translation>
    </message>
    <message>
        <source>When enabled, conflicts are shown for you to resolve instead of auto-resolving.</source>
        <translation>有効にすると、競合は自動で解決されず、解決のために表示されます。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Conflict History (%1)</source>
        <translation>競合の履歴 (%1)</translation>
    </message>
</context>
<context>
    <name>CloudSyncPreviewSheet</name>
    <message>
        <source>Cloud Sync Preview</source>
        <translation>クラウド同期のプレビュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>すべて最新です</translation>
    </message>
    <message>
        <source>No remote changes to pull.</source>
        <translation>取得するリモートの変更はありません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sync 1 Change</source>
        <translation>1 件の変更を同期</translation>
    </message>
    <message>
        <source>Sync %1 Changes</source>
        <translation>%1 件の変更を同期</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsModel</name>
    <message>
        <source>OK — server is reachable</source>
        <translation>OK — サーバーに接続できます</translation>
    </message>
    <message>
        <source>Failed: </source>
        <translation>失敗: </translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>品目タイプ</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>進捗タグ</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>生産フィールド</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>ラベルテンプレート</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>作業指示テンプレート</translation>
    </message>
    <message>
        <source>Business Settings</source>
        <translation>事業者設定</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Inventory Items</source>
        <translation>在庫品目</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>BOMs</source>
        <translation>部品表</translation>
    </message>
    <message>
        <source>BOM Items</source>
        <translation>部品表の明細</translation>
    </message>
    <message>
        <source>Serialized Units</source>
        <translation>シリアル管理ユニット</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>ラベルデザイン</translation>
    </message>
    <message>
        <source>Label Images</source>
        <translation>ラベル画像</translation>
    </message>
    <message>
        <source>Printer Assignments</source>
        <translation>プリンターの割り当て</translation>
    </message>
    <message>
        <source>Production Orders</source>
        <translation>生産指示</translation>
    </message>
    <message>
        <source>Production Field Values</source>
        <translation>生産フィールドの値</translation>
    </message>
    <message>
        <source>Inventory Transactions</source>
        <translation>在庫取引</translation>
    </message>
    <message>
        <source>Production Order Items</source>
        <translation>生産指示の明細</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>設定ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>未サインイン</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Last sync: </source>
        <translation>前回の同期: </translation>
    </message>
    <message>
        <source>Retry in %1s (%2 consecutive failures)</source>
        <translation>%1 秒後に再試行（%2 回連続で失敗）</translation>
    </message>
    <message>
        <source>1 pending change queued</source>
        <translation>保留中の変更 1 件がキューにあります</translation>
    </message>
    <message>
        <source>%1 pending changes queued</source>
        <translation>保留中の変更 %1 件がキューにあります</translation>
    </message>
    <message>
        <source>%1 — %2 wins</source>
        <translation>%1 — %2 を優先</translation>
    </message>
    <message>
        <source>%1: “%2” here, “%3” on the server</source>
        <translation>%1：こちらは「%2」、サーバーは「%3」</translation>
    </message>
    <message>
        <source>%1 — server wins</source>
        <translation>%1 — サーバー優先</translation>
    </message>
    <message>
        <source>%1 — this machine wins</source>
        <translation>%1 — このコンピューター優先</translation>
    </message>
    <message>
        <source>%1 — merged</source>
        <translation>%1 — 統合済み</translation>
    </message>
    <message>
        <source>%1 — waiting for your choice</source>
        <translation>%1 — 選択待ち</translation>
    </message>
</context>
<context>
    <name>CloudSyncSettingsView</name>
    <message>
        <source>Sync your data with the Quenbridge backend server for multi-device access.</source>
        <translation>データを Quenbridge のサーバーと同期して、複数のデバイスから利用できます。</translation>
    </message>
    <message>
        <source>Enable Cloud Sync</source>
        <translation>クラウド同期を有効にする</translation>
    </message>
    <message>
        <source>Enable to sync inventory, customers, work orders, and more with the cloud backend.</source>
        <translation>有効にすると、在庫、顧客、作業指示などをクラウドのサーバーと同期します。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Testing connection</source>
        <translation>接続をテスト中</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Auto-Sync</source>
        <translation>自動同期</translation>
    </message>
    <message>
        <source>Enable automatic sync</source>
        <translation>自動同期を有効にする</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻度:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Choose which data types sync to the cloud. Disabling a parent type (e.g. Categories) may leave child references empty.</source>
        <translation>クラウドと同期するデータの種類を選択します。親の種類（カテゴリなど）を無効にすると、子の参照が空になる場合があります。</translation>
    </message>
    <message>
        <source>Selective Sync</source>
        <translation>選択同期</translation>
    </message>
</context>
<context>
    <name>ColorWell</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>CompletionEmailSheet</name>
    <message>
        <source>Work Order Completed</source>
        <translation>作業指示が完了しました</translation>
    </message>
    <message>
        <source>Send a status update to the customer?</source>
        <translation>顧客にステータスの更新を送信しますか？</translation>
    </message>
    <message>
        <source>customer@example.com</source>
        <translation>customer@example.com</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Send Status Update</source>
        <translation>ステータス更新を送信</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>送信中…</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsManagerView</name>
    <message>
        <source>Add Field</source>
        <translation>フィールドを追加</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>部品フィールド</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>既存のフィールド</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>カスタムフィールドを追加</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>No component fields defined.</source>
        <translation>部品フィールドが定義されていません。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>フィールドを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsModel</name>
    <message>
        <source>Delete component field &quot;%1&quot;? This cannot be undone.</source>
        <translation>部品フィールド「%1」を削除しますか？この操作は取り消せません。</translation>
    </message>
</context>
<context>
    <name>ComponentFieldsSection</name>
    <message>
        <source>Component Details</source>
        <translation>部品の詳細</translation>
    </message>
    <message>
        <source>No component fields defined. Add them in Settings.</source>
        <translation>部品フィールドが定義されていません。設定で追加してください。</translation>
    </message>
    <message>
        <source>Add Field</source>
        <translation>フィールドを追加</translation>
    </message>
</context>
<context>
    <name>ConfirmationAlert</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConflictFields</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>発注数量</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Units per Package</source>
        <translation>1パッケージあたりの数</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>シリアル管理</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>卸売</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>社内SKU</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>卸売品目</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Internal Component</source>
        <translation>社内部品</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>部品フィールド</translation>
    </message>
    <message>
        <source>Last Square Quantity</source>
        <translation>前回のSquare数量</translation>
    </message>
    <message>
        <source>Last Shopify Quantity</source>
        <translation>前回のShopify数量</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>ヘッダー / 利用条件</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>顧客のメール</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>顧客の電話番号</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>顧客の会社</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>顧客の住所</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>依頼日</translation>
    </message>
    <message>
        <source>Email Sent</source>
        <translation>メール送信日時</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>カスタムフィールド</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Manufactured Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>販売店</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>事業者名</translation>
    </message>
    <message>
        <source>DBA Name</source>
        <translation>屋号</translation>
    </message>
    <message>
        <source>Use DBA</source>
        <translation>屋号を使用</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Sender Email</source>
        <translation>送信者メール</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Order Number</source>
        <translation>注文番号</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Stored (%1)</source>
        <translation>保存済み (%1)</translation>
    </message>
</context>
<context>
    <name>ConflictFieldsTableModel</name>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionModel</name>
    <message>
        <source>%1 conflict detected</source>
        <translation>%1 件の競合を検出</translation>
    </message>
    <message>
        <source>%1 conflicts detected</source>
        <translation>%1 件の競合を検出</translation>
    </message>
    <message>
        <source>%1/%2 resolved</source>
        <translation>%1/%2 件解決済み</translation>
    </message>
    <message>
        <source>Modified: %1</source>
        <translation>変更日時: %1</translation>
    </message>
</context>
<context>
    <name>ConflictResolutionSheet</name>
    <message>
        <source>No conflicts to resolve</source>
        <translation>解決する競合はありません</translation>
    </message>
    <message>
        <source>Resolve Conflicts</source>
        <translation>競合を解決</translation>
    </message>
    <message>
        <source>Resolve All</source>
        <translation>すべて解決</translation>
    </message>
    <message>
        <source>Keep All Local</source>
        <translation>すべてローカルを保持</translation>
    </message>
    <message>
        <source>Keep All Server</source>
        <translation>すべてサーバーを保持</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>解決方法:</translation>
    </message>
    <message>
        <source>Keep Local</source>
        <translation>ローカルを保持</translation>
    </message>
    <message>
        <source>Keep Server</source>
        <translation>サーバーを保持</translation>
    </message>
    <message>
        <source>Merge (server wins conflicts)</source>
        <translation>マージ(競合はサーバー優先)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply Resolutions</source>
        <translation>解決を適用</translation>
    </message>
</context>
<context>
    <name>ContentRouter</name>
    <message>
        <source>Select a section</source>
        <translation>セクションを選択してください</translation>
    </message>
</context>
<context>
    <name>CredentialRule</name>
    <message>
        <source>Not sent: %1 is not a secure (https://) address, and the request carries a password, token or key.</source>
        <translation>送信されませんでした：%1 は安全な (https://) アドレスではなく、リクエストにはパスワード、トークン、またはキーが含まれています。</translation>
    </message>
</context>
<context>
    <name>CustomerCSVActions</name>
    <message>
        <source>Importing customers…</source>
        <translation>顧客をインポートしています…</translation>
    </message>
</context>
<context>
    <name>CustomerDetailModel</name>
    <message>
        <source>%1 orders</source>
        <translation>%1 件の作業指示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>CustomerDetailView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>顧客を削除</translation>
    </message>
</context>
<context>
    <name>CustomerFormModel</name>
    <message>
        <source>Edit Customer</source>
        <translation>顧客を編集</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>顧客を追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>CustomerFormView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Contact Information</source>
        <translation>連絡先情報</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>CustomerListModel</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択</translation>
    </message>
    <message>
        <source>Delete %1 Customers</source>
        <translation>%1 件の顧客を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 customers? This action cannot be undone.</source>
        <translation>%1 件の顧客を削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>「%1」を削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>CSV ファイルが空です。</translation>
    </message>
    <message>
        <source>Imported %1 customers.</source>
        <translation>%1 件の顧客をインポートしました。</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>インポートに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>CustomerListView</name>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>顧客を検索...</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV を書き出す</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV を読み込む</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>テンプレートをダウンロード</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Add Customer</source>
        <translation>顧客を追加</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>選択項目を書き出す</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Delete Customer</source>
        <translation>顧客を削除</translation>
    </message>
</context>
<context>
    <name>CustomerTableModel</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CustomerTableView</name>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DangerZonePanel</name>
    <message>
        <source>Danger Zone</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Deletes every item, stock movement, customer, work order, production record, label and setting on this computer. Back up first: this cannot be undone.</source>
        <translation>このコンピューター上のすべての商品、在庫移動、顧客、作業指示、生産記録、ラベル、設定を削除します。先にバックアップしてください。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>I understand that all data will be deleted</source>
        <translation>すべてのデータが削除されることを理解しました</translation>
    </message>
    <message>
        <source>Delete All Data…</source>
        <translation>すべてのデータを削除…</translation>
    </message>
    <message>
        <source>Delete all data?</source>
        <translation>すべてのデータを削除しますか?</translation>
    </message>
    <message>
        <source>Delete All Data</source>
        <translation>すべてのデータを削除</translation>
    </message>
</context>
<context>
    <name>DashboardRows</name>
    <message>
        <source>Qty: %1</source>
        <translation>数量: %1</translation>
    </message>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Order %1</source>
        <translation>発注 %1</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>在庫用オーダー</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>期日: 未定</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>期日: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DashboardSearchSection</name>
    <message>
        <source>Search inventory, orders, customers, BOMs...</source>
        <translation>在庫、注文、顧客、部品表を検索...</translation>
    </message>
    <message>
        <source>No results for &quot;%1&quot;</source>
        <translation>「%1」に一致する結果はありません</translation>
    </message>
</context>
<context>
    <name>DashboardView</name>
    <message>
        <source>Active Production Orders</source>
        <translation>進行中の製造指示</translation>
    </message>
    <message>
        <source>Total Items</source>
        <translation>品目数</translation>
    </message>
    <message>
        <source>Inventory Value</source>
        <translation>在庫評価額</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>在庫僅少</translation>
    </message>
    <message>
        <source>Active Orders</source>
        <translation>進行中の注文</translation>
    </message>
    <message>
        <source>Recent Work Orders</source>
        <translation>最近の作業指示</translation>
    </message>
    <message>
        <source>Reorder Alerts</source>
        <translation>再発注アラート</translation>
    </message>
</context>
<context>
    <name>DatabaseErrorView</name>
    <message>
        <source>Database Error</source>
        <translation>データベースエラー</translation>
    </message>
    <message>
        <source>Quenbridge could not open its database. This may be caused by a corrupted file or a permissions issue.</source>
        <translation>Quenbridge はデータベースを開けませんでした。ファイルの破損またはアクセス権の問題が原因の可能性があります。</translation>
    </message>
    <message>
        <source>Try these steps:</source>
        <translation>次の手順をお試しください:</translation>
    </message>
    <message>
        <source>Quit and relaunch the app.</source>
        <translation>アプリを終了して再起動してください。</translation>
    </message>
    <message>
        <source>If the problem persists, restore from a backup via Settings &gt; Backup &amp; Restore.</source>
        <translation>問題が解決しない場合は、設定 &gt; バックアップと復元 からバックアップを復元してください。</translation>
    </message>
    <message>
        <source>Contact support if the issue continues.</source>
        <translation>問題が続く場合はサポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>DensitySwitch</name>
    <message>
        <source>Switch to compact view</source>
        <translation>コンパクト表示に切り替え</translation>
    </message>
    <message>
        <source>Switch to comfortable view</source>
        <translation>ゆったり表示に切り替え</translation>
    </message>
</context>
<context>
    <name>DuplicateSerialView</name>
    <message>
        <source>Check Duplicates</source>
        <translation>重複を確認</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Auto-Clean</source>
        <translation>自動クリーン</translation>
    </message>
    <message>
        <source>Keep the first unit in each group, delete the rest</source>
        <translation>各グループの最初のユニットを残し、残りを削除します</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>重複は見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 unique serials for %2</source>
        <translation>%2 の一意なシリアル番号 %1 件</translation>
    </message>
    <message>
        <source>%1 duplicate group(s) found. Select which units to keep.</source>
        <translation>重複グループが %1 件見つかりました。残すユニットを選んでください。</translation>
    </message>
    <message>
        <source>Serial: %1 (%2 copies)</source>
        <translation>シリアル: %1（%2 件）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>DymoImportError</name>
    <message>
        <source>Could not parse .dymo file</source>
        <translation>.dymo ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>No printable area found in .dymo file</source>
        <translation>.dymo ファイルに印刷可能領域が見つかりません</translation>
    </message>
    <message>
        <source>The file is larger than 16 MB.</source>
        <translation>ファイルが 16 MB を超えています。</translation>
    </message>
    <message>
        <source>This .dymo file uses the older DYMO Label Software format, which cannot be imported.</source>
        <translation>この .dymo ファイルは旧形式の DYMO Label Software で作成されているため、読み込めません。</translation>
    </message>
    <message>
        <source>The label size in the file is not usable.</source>
        <translation>ファイル内のラベルサイズは使用できません。</translation>
    </message>
    <message>
        <source>The label size in the file (%1 × %2 in) is not usable.</source>
        <translation>ファイル内のラベルサイズ（%1 × %2 in）は使用できません。</translation>
    </message>
</context>
<context>
    <name>DymoImportModel</name>
    <message>
        <source>Dymo import failed: %1</source>
        <translation>Dymo のインポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Original design was for %1. Elements may need repositioning.</source>
        <translation>元のデザインは %1 用です。要素の位置の調整が必要な場合があります。</translation>
    </message>
    <message>
        <source>The design is landscape but the label size is portrait. Elements may need repositioning.</source>
        <translation>デザインは横向きですが、ラベルサイズは縦向きです。要素の位置を調整する必要があるかもしれません。</translation>
    </message>
    <message>
        <source>The design is portrait but the label size is landscape. Elements may need repositioning.</source>
        <translation>デザインは縦向きですが、ラベルサイズは横向きです。要素の位置を調整する必要があるかもしれません。</translation>
    </message>
</context>
<context>
    <name>DymoImportService</name>
    <message>
        <source>The file&apos;s printable area (%1&quot; × %2&quot;) is larger than a %3 label (%4&quot; × %5&quot;), so the design keeps the file&apos;s own size.</source>
        <translation>ファイルの印刷領域 (%1&quot; × %2&quot;) が %3 ラベル (%4&quot; × %5&quot;) より大きいため、デザインはファイル自身のサイズを保ちます。</translation>
    </message>
</context>
<context>
    <name>DymoImportSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>デザイン名</translation>
    </message>
    <message>
        <source>e.g. Tarsel Inside Label</source>
        <translation>例: Tarsel 内側ラベル</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Search templates</source>
        <translation>テンプレートを検索</translation>
    </message>
    <message>
        <source>Search templates...</source>
        <translation>テンプレートを検索...</translation>
    </message>
    <message>
        <source>Import Summary</source>
        <translation>インポートの概要</translation>
    </message>
    <message>
        <source>Import .dymo Label</source>
        <translation>.dymo ラベルをインポート</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>ラベルサイズを選択...</translation>
    </message>
    <message>
        <source>Source label</source>
        <translation>元のラベル</translation>
    </message>
    <message>
        <source>Detected model</source>
        <translation>検出されたモデル</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>要素</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>%1 embedded</source>
        <translation>%1 件埋め込み</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>読み込まれなかったもの</translation>
    </message>
</context>
<context>
    <name>DymoParseResult</name>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>qr code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1 elements: %2</source>
        <translation>%1 個の要素: %2</translation>
    </message>
</context>
<context>
    <name>EmailFunctionRow</name>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Mail App</source>
        <translation>メールアプリ</translation>
    </message>
    <message>
        <source>Resend API</source>
        <translation>Resend API</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>テンプレートを編集</translation>
    </message>
</context>
<context>
    <name>EmailSettingsView</name>
    <message>
        <source>Manual Email</source>
        <translation>手動メール</translation>
    </message>
    <message>
        <source>Sent when you tap the email button on a work order</source>
        <translation>作業指示のメールボタンをタップしたときに送信されます</translation>
    </message>
    <message>
        <source>Work Order Created</source>
        <translation>作業指示の作成</translation>
    </message>
    <message>
        <source>Sent automatically when a new work order is saved with a customer email</source>
        <translation>顧客のメールアドレス付きで新しい作業指示が保存されると自動的に送信されます</translation>
    </message>
    <message>
        <source>Status Update</source>
        <translation>ステータス更新</translation>
    </message>
    <message>
        <source>Sent automatically when a work order status changes</source>
        <translation>作業指示のステータスが変わると自動的に送信されます</translation>
    </message>
    <message>
        <source>Completion Notification</source>
        <translation>完了通知</translation>
    </message>
    <message>
        <source>Sent automatically when a work order is marked as completed</source>
        <translation>作業指示が完了になると自動的に送信されます</translation>
    </message>
    <message>
        <source>Sent!</source>
        <translation>送信しました！</translation>
    </message>
    <message>
        <source>Failed — check API key</source>
        <translation>失敗 — APIキーを確認してください</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>テンプレートを編集</translation>
    </message>
    <message>
        <source>Configure email delivery and templates for work order notifications.</source>
        <translation>作業指示の通知メールの送信方法とテンプレートを設定します。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Resend API Key</source>
        <translation>Resend APIキー</translation>
    </message>
    <message>
        <source>Sender Email (e.g. %1)</source>
        <translation>送信元メール（例: %1）</translation>
    </message>
    <message>
        <source>Send Test Email</source>
        <translation>テストメールを送信</translation>
    </message>
    <message>
        <source>Sending test email</source>
        <translation>テストメールを送信中</translation>
    </message>
    <message>
        <source>Resend Configuration</source>
        <translation>Resendの設定</translation>
    </message>
    <message>
        <source>Provide your own Resend API key and verified sender email to send emails directly. Without this, emails use the mailto: link to open your mail app.</source>
        <translation>自分のResend APIキーと確認済みの送信元メールを入力すると、メールを直接送信できます。入力しない場合、メールはmailto:リンクでメールアプリを開きます。</translation>
    </message>
    <message>
        <source>Email Functions</source>
        <translation>メール機能</translation>
    </message>
    <message>
        <source>Auto-triggered emails are sent when the corresponding event occurs. Manual emails are sent when you tap the email button.</source>
        <translation>自動メールは対応するイベントが起きたときに送信されます。手動メールはメールボタンをタップしたときに送信されます。</translation>
    </message>
    <message>
        <source>Available Merge Fields</source>
        <translation>使用できる差し込みフィールド</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>リファレンス</translation>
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
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>メールの件名</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>BODY</source>
        <translation>本文</translation>
    </message>
    <message>
        <source>Merge Fields</source>
        <translation>差し込みフィールド</translation>
    </message>
</context>
<context>
    <name>EmailTemplatePreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>SUBJECT</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>HTML preview with sample data:</source>
        <translation>サンプルデータによるHTMLプレビュー:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FavoriteStarButton</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>お気に入りから削除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>お気に入りに追加</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新規ウインドウ</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
</context>
<context>
    <name>FilterSortBar</name>
    <message>
        <source>Search SKU, item, serial, notes...</source>
        <translation>SKU、品目、シリアル、メモを検索...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>すべてのステータス</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 行</translation>
    </message>
</context>
<context>
    <name>FlagsSection</name>
    <message>
        <source>Tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>Sync to Square</source>
        <translation>Square と同期</translation>
    </message>
    <message>
        <source>Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import.</source>
        <translation>Square のカタログ項目に自動でリンクされています。同期を無効にすると、次回のインポートで重複が生じることがあります。</translation>
    </message>
    <message>
        <source>Link to Square Item</source>
        <translation>Square の品目にリンク</translation>
    </message>
    <message>
        <source>Search Square items...</source>
        <translation>Square の品目を検索...</translation>
    </message>
    <message>
        <source>Square Item</source>
        <translation>Square の品目</translation>
    </message>
    <message>
        <source>Sync to Google Sheets</source>
        <translation>Google Sheets と同期</translation>
    </message>
    <message>
        <source>Sync to Shopify</source>
        <translation>Shopify と同期</translation>
    </message>
    <message>
        <source>Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import.</source>
        <translation>Shopify の商品に自動でリンクされています。同期を無効にすると、次回のインポートで重複が生じることがあります。</translation>
    </message>
    <message>
        <source>Link to Shopify Item</source>
        <translation>Shopify の品目にリンク</translation>
    </message>
    <message>
        <source>Search Shopify items...</source>
        <translation>Shopify の品目を検索...</translation>
    </message>
    <message>
        <source>Shopify Item</source>
        <translation>Shopify の品目</translation>
    </message>
    <message>
        <source>Track Serial Numbers</source>
        <translation>シリアル番号を管理</translation>
    </message>
    <message>
        <source>Manufactured In-House</source>
        <translation>自社製造</translation>
    </message>
    <message>
        <source>Wholesale Item</source>
        <translation>卸売品目</translation>
    </message>
    <message>
        <source>Shopify Location</source>
        <translation>Shopify のロケーション</translation>
    </message>
    <message>
        <source>Square Location</source>
        <translation>Square のロケーション</translation>
    </message>
    <message>
        <source>No Retail Item</source>
        <translation>小売品目なし</translation>
    </message>
    <message>
        <source>Search items...</source>
        <translation>品目を検索...</translation>
    </message>
    <message>
        <source>Linked Retail Item</source>
        <translation>リンクする小売品目</translation>
    </message>
    <message>
        <source>Linked Item Info</source>
        <translation>リンク先品目の情報</translation>
    </message>
    <message>
        <source>Note: Quantity and unit cost are linked. Sale price is independent — wholesale items typically have their own pricing.</source>
        <translation>注: 数量と単価はリンクされます。販売価格は独立しており、卸売品目には通常独自の価格があります。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Will link to: </source>
        <translation>リンク先: </translation>
    </message>
    <message>
        <source>Qty: </source>
        <translation>数量: </translation>
    </message>
    <message>
        <source>Cost: </source>
        <translation>原価: </translation>
    </message>
    <message>
        <source>Reorder: </source>
        <translation>発注: </translation>
    </message>
</context>
<context>
    <name>FloatingDetailPanel</name>
    <message>
        <source>Qty: %1</source>
        <translation>数量: %1</translation>
    </message>
    <message>
        <source>B/O</source>
        <translation>入荷待</translation>
    </message>
    <message>
        <source>Backordered</source>
        <translation>入荷待ち</translation>
    </message>
    <message>
        <source>Low Stock</source>
        <translation>在庫少</translation>
    </message>
    <message>
        <source>Pricing &amp; Stock</source>
        <translation>価格と在庫</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>Imported from:</source>
        <translation>インポート元:</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>社内SKU</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Total Value</source>
        <translation>合計金額</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Qty</source>
        <translation>発注数</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>シリアル管理</translation>
    </message>
    <message>
        <source>Wholesale</source>
        <translation>卸売</translation>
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
        <translation>ドラッグして移動</translation>
    </message>
</context>
<context>
    <name>FloatingPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GoogleSheetSection</name>
    <message>
        <source>Google Sheet ID or URL</source>
        <translation>GoogleスプレッドシートのIDまたはURL</translation>
    </message>
    <message>
        <source>Paste Google Sheet URL or ID...</source>
        <translation>GoogleスプレッドシートのURLまたはIDを貼り付け...</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>ブラウザで開く</translation>
    </message>
    <message>
        <source>Tab Name</source>
        <translation>シート名</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsModel</name>
    <message>
        <source>Sheet ID: </source>
        <translation>シートID: </translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSettingsView</name>
    <message>
        <source>Google Sheets integration is disabled</source>
        <translation>Google Sheets連携は無効です</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Google Sheets</source>
        <translation>上のスイッチをオンにするとGoogle Sheetsの設定と同期ができます</translation>
    </message>
    <message>
        <source>Push to Sheet</source>
        <translation>シートへ送信</translation>
    </message>
    <message>
        <source>Pull from Sheet</source>
        <translation>シートから取得</translation>
    </message>
    <message>
        <source>Connected via OAuth</source>
        <translation>OAuthで接続済み</translation>
    </message>
    <message>
        <source>Connect Google Account</source>
        <translation>Googleアカウントを接続</translation>
    </message>
    <message>
        <source>Pull Behavior</source>
        <translation>取得時の動作</translation>
    </message>
    <message>
        <source>Auto-apply quantity, cost &amp; price changes from Google Sheets</source>
        <translation>Google Sheetsの数量・原価・価格の変更を自動で反映</translation>
    </message>
    <message>
        <source>When enabled, auto-sync will apply quantity, unit cost, and sale price changes without preview. Item names are never overwritten.</source>
        <translation>オンにすると、自動同期は数量・原価単価・販売価格の変更をプレビューなしで反映します。品目名が上書きされることはありません。</translation>
    </message>
</context>
<context>
    <name>GoogleSheetsSetupGuide</name>
    <message>
        <source>Setup Guide</source>
        <translation>セットアップガイド</translation>
    </message>
    <message>
        <source>Create or open a Google Sheet</source>
        <translation>Googleスプレッドシートを作成または開く</translation>
    </message>
    <message>
        <source>Create a new Google Sheet (or use an existing one) where your inventory data will sync.</source>
        <translation>在庫データを同期する新しいGoogleスプレッドシートを作成します(既存のものも使えます)。</translation>
    </message>
    <message>
        <source>Connect via Settings</source>
        <translation>設定から接続</translation>
    </message>
    <message>
        <source>Click &apos;Connect Google Account&apos; below. This opens a browser window to authorize access through the backend. No API keys needed on your device.</source>
        <translation>下の「Googleアカウントを接続」をクリックします。ブラウザが開き、バックエンド経由でアクセスを許可します。お使いの端末にAPIキーは不要です。</translation>
    </message>
    <message>
        <source>Paste the Sheet ID or URL</source>
        <translation>シートIDまたはURLを貼り付け</translation>
    </message>
    <message>
        <source>Copy the Google Sheet URL from your browser and paste it into the field below. The Sheet ID will be extracted automatically.</source>
        <translation>ブラウザでGoogleスプレッドシートのURLをコピーし、下の欄に貼り付けます。シートIDは自動で取り出されます。</translation>
    </message>
</context>
<context>
    <name>GroupByOption</name>
    <message>
        <source>By Item</source>
        <translation>品目別</translation>
    </message>
    <message>
        <source>By Type</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>By Day</source>
        <translation>日別</translation>
    </message>
    <message>
        <source>By Month</source>
        <translation>月別</translation>
    </message>
</context>
<context>
    <name>IconActionButton</name>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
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
        <translation>数量: %1</translation>
    </message>
    <message>
        <source>%1 units</source>
        <translation>%1 台</translation>
    </message>
    <message>
        <source>Serialized</source>
        <translation>シリアル管理</translation>
    </message>
    <message>
        <source>Not Serialized</source>
        <translation>シリアル管理なし</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>Links to %1 by SKU</source>
        <translation>SKU により %1 にリンクします</translation>
    </message>
    <message>
        <source>SKU %1 is on %2 items: imports as a new item</source>
        <translation>SKU %1 は %2 件の品目にあります：新しい品目として取り込みます</translation>
    </message>
</context>
<context>
    <name>ImportPreviewModel</name>
    <message>
        <source>Import from All</source>
        <translation>すべてからインポート</translation>
    </message>
    <message>
        <source>Import from %1</source>
        <translation>%1 からインポート</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 件のアイテムが見つかりました</translation>
    </message>
    <message>
        <source>No items match &quot;%1&quot;</source>
        <translation>&quot;%1&quot; に一致するアイテムはありません</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>%1 shown</source>
        <translation>%1 件表示</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択</translation>
    </message>
    <message>
        <source>Import 1 Item</source>
        <translation>1 件のアイテムをインポート</translation>
    </message>
    <message>
        <source>Import %1 Items</source>
        <translation>%1 件のアイテムをインポート</translation>
    </message>
    <message>
        <source>Qty: %1 → %2</source>
        <translation>数量: %1 → %2</translation>
    </message>
    <message>
        <source>Price: %1 → %2</source>
        <translation>価格: %1 → %2</translation>
    </message>
    <message>
        <source>Cost: %1 → %2</source>
        <translation>原価: %1 → %2</translation>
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
        <translation>このバーコードをインポート</translation>
    </message>
</context>
<context>
    <name>ImportPreviewRowLayout</name>
    <message>
        <source>Qty: %1</source>
        <translation>数量: %1</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>quantity unknown</source>
        <translation>数量不明</translation>
    </message>
    <message>
        <source>Cost: %1</source>
        <translation>原価: %1</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>工房で削除済み</translation>
    </message>
</context>
<context>
    <name>ImportPreviewView</name>
    <message>
        <source>Search by name or SKU...</source>
        <translation>名前または SKU で検索...</translation>
    </message>
    <message>
        <source>No items found</source>
        <translation>アイテムが見つかりません</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ImportSelectionModel</name>
    <message>
        <source>Not imported</source>
        <translation>インポートしない</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSection</name>
    <message>
        <source>Import Selection</source>
        <translation>インポート対象</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Choose which items to include during pull sync</source>
        <translation>取得時に含める品目を選択します</translation>
    </message>
</context>
<context>
    <name>ImportSelectionSheet</name>
    <message>
        <source>Search items...</source>
        <translation>品目を検索...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>%1 included</source>
        <translation>%1 件を含む</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowDelegate</name>
    <message>
        <source>NEW</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>テキストとして</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>deleted in the shop</source>
        <translation>工房で削除済み</translation>
    </message>
</context>
<context>
    <name>ImportUnitRowsView</name>
    <message>
        <source>Units</source>
        <translation>ユニット</translation>
    </message>
    <message>
        <source>Auto: %1</source>
        <translation>自動: %1</translation>
    </message>
    <message>
        <source>Match to Customer</source>
        <translation>顧客に一致させる</translation>
    </message>
    <message>
        <source>Keep as Text</source>
        <translation>テキストのままにする</translation>
    </message>
</context>
<context>
    <name>ImportWorksheetSection</name>
    <message>
        <source>Multiple items match &quot;%1&quot; — select one:</source>
        <translation>&quot;%1&quot; に一致する品目が複数あります — 1 つ選択してください:</translation>
    </message>
    <message>
        <source>No matching item found</source>
        <translation>一致する品目が見つかりません</translation>
    </message>
    <message>
        <source>Match to:</source>
        <translation>割り当て先:</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>新規品目</translation>
    </message>
    <message>
        <source>This item is not serialized. Importing will enable serial tracking.</source>
        <translation>この品目はシリアル管理されていません。インポートするとシリアル管理が有効になります。</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>%1/%2 selected</source>
        <translation>%1/%2 件選択</translation>
    </message>
</context>
<context>
    <name>InlineQuantityEditor</name>
    <message>
        <source>Edit Quantity</source>
        <translation>数量を編集</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>InlineQuantitySave</name>
    <message>
        <source>Qty updated to %1</source>
        <translation>数量を%1に更新しました</translation>
    </message>
</context>
<context>
    <name>IntegrationService</name>
    <message>
        <source>Auto-apply failed: </source>
        <translation>自動反映に失敗しました: </translation>
    </message>
    <message>
        <source>Push failed: %1</source>
        <translation>送信に失敗しました: %1</translation>
    </message>
    <message>
        <source>Google token expired — disconnect and reconnect in Google Sheets settings</source>
        <translation>Google のトークンの有効期限が切れました — Google Sheets の設定で切断して再接続してください</translation>
    </message>
    <message>
        <source>No Sheet ID configured — enter it in Google Sheets settings</source>
        <translation>シート ID が設定されていません — Google Sheets の設定で入力してください</translation>
    </message>
    <message>
        <source>Import failed: </source>
        <translation>インポートに失敗しました: </translation>
    </message>
    <message>
        <source>Production preview failed: %1</source>
        <translation>生産プレビューに失敗しました: %1</translation>
    </message>
    <message>
        <source>Preview failed: %1</source>
        <translation>プレビューに失敗しました: %1</translation>
    </message>
    <message>
        <source>Config update failed: %1</source>
        <translation>設定の更新に失敗しました: %1</translation>
    </message>
    <message>
        <source>Failed to load locations: %1</source>
        <translation>ロケーションを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 connected via direct OAuth</source>
        <translation>%1 を直接 OAuth で接続しました</translation>
    </message>
    <message>
        <source>Not authenticated — sign in first.</source>
        <translation>認証されていません — 先にサインインしてください。</translation>
    </message>
    <message>
        <source>Backend error for %1: %2</source>
        <translation>%1 のバックエンドエラー: %2</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>認可アドレスが無効です</translation>
    </message>
    <message>
        <source>Disconnect failed: %1</source>
        <translation>切断に失敗しました: %1</translation>
    </message>
    <message>
        <source>Item not found</source>
        <translation>品目が見つかりません</translation>
    </message>
    <message>
        <source>Failed to load integration status: %1</source>
        <translation>連携の状態を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>%1 requires authentication — please sign in first</source>
        <translation>%1 には認証が必要です — 先にサインインしてください</translation>
    </message>
    <message>
        <source>%1 token unavailable — try disconnecting and reconnecting</source>
        <translation>%1 のトークンを取得できません — 切断して再接続してください</translation>
    </message>
    <message>
        <source>Failed to fetch %1 token from backend</source>
        <translation>バックエンドから %1 のトークンを取得できませんでした</translation>
    </message>
    <message>
        <source>Direct OAuth failed: %1</source>
        <translation>直接 OAuth に失敗しました: %1</translation>
    </message>
    <message>
        <source>The system&apos;s secure random source failed</source>
        <translation>システムの安全な乱数源が失敗しました</translation>
    </message>
    <message>
        <source>Failed to build auth URL</source>
        <translation>認可アドレスを作成できませんでした</translation>
    </message>
    <message>
        <source>Google Client ID and Secret required</source>
        <translation>Google のクライアント ID とシークレットが必要です</translation>
    </message>
    <message>
        <source>Square Application ID and Secret required</source>
        <translation>Square のアプリケーション ID とシークレットが必要です</translation>
    </message>
    <message>
        <source>Shopify API Key, Secret, and Shop Domain required</source>
        <translation>Shopify の API キー、シークレット、ショップのドメインが必要です</translation>
    </message>
    <message>
        <source>Invalid shop URL</source>
        <translation>ショップの URL が無効です</translation>
    </message>
    <message>
        <source>OAuth state mismatch — possible CSRF attack</source>
        <translation>OAuth の state が一致しません — CSRF 攻撃の可能性があります</translation>
    </message>
    <message>
        <source>Shopify HMAC validation failed — callback may be forged</source>
        <translation>Shopify の HMAC 検証に失敗しました — コールバックが偽造されている可能性があります</translation>
    </message>
    <message>
        <source>Invalid shop hostname: %1</source>
        <translation>ショップのホスト名が無効です: %1</translation>
    </message>
    <message>
        <source>No authorization code in callback</source>
        <translation>コールバックに認可コードがありません</translation>
    </message>
    <message>
        <source>Update &apos;%1&apos; failed: %2</source>
        <translation>「%1」の更新に失敗しました: %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Not connected — no access token</source>
        <translation>未接続 — アクセストークンがありません</translation>
    </message>
    <message>
        <source>Model container not available</source>
        <translation>データストアを利用できません</translation>
    </message>
    <message>
        <source>Sync already in progress</source>
        <translation>すでに同期中です</translation>
    </message>
    <message>
        <source>Shop domain not configured</source>
        <translation>ショップのドメインが設定されていません</translation>
    </message>
    <message>
        <source>Product read failed: %1</source>
        <translation>商品の読み込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Catalog read failed: %1</source>
        <translation>カタログの読み込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>%1 does not stock “%2”; it could not be activated: %3</source>
        <translation>%1 では「%2」の在庫を扱っていません。有効化できませんでした: %3</translation>
    </message>
    <message>
        <source>The stock of “%1” at %2 could not be set: %3</source>
        <translation>%2 の「%1」の在庫を設定できませんでした: %3</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>ロケーション %1</translation>
    </message>
    <message>
        <source>Stock counts could not be read: %1; no stock was sent</source>
        <translation>在庫数を読み取れませんでした: %1。在庫は送信されていません</translation>
    </message>
    <message>
        <source>“%1”: Square counts %2 there, a figure with a fraction: its stock was left as it stands on both sides</source>
        <translation>「%1」: Square ではそこに %2 (小数を含む数) と数えられています。在庫は両側ともそのままにしました</translation>
    </message>
    <message>
        <source>No Square location is chosen: no stock counts were sent</source>
        <translation>Square のロケーションが選択されていません: 在庫数は送信されていません</translation>
    </message>
    <message>
        <source>%1 It may already exist in %2: the next push takes it up without making another.</source>
        <translation>%1 %2 にすでに存在する可能性があります。次回の送信で、新たに作らずに引き継ぎます。</translation>
    </message>
    <message>
        <source>SKU %1 is already %2&apos;s in %3</source>
        <translation>SKU %1 は %3 ですでに %2 のものです</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; has no title where &quot;%3&quot; belongs; nothing was read or written there</source>
        <translation>ワークシート「%2」の列 %1 に、「%3」があるべき見出しがありません。そこでは何も読み書きしていません</translation>
    </message>
    <message>
        <source>Column %1 of worksheet &quot;%2&quot; is headed &quot;%3&quot; where &quot;%4&quot; belongs; nothing was read or written there</source>
        <translation>ワークシート「%2」の列 %1 の見出しが「%4」ではなく「%3」です。そこでは何も読み書きしていません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a number; left as it was</source>
        <translation>%1「%2」は数値ではありません。変更していません</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>Internal SKU %1 is row %2&apos;s; offered as an item of its own</source>
        <translation>内部 SKU %1 は %2 行目のものです。別の品目として提示します</translation>
    </message>
    <message>
        <source>Repeats the Internal SKU %1 of row %2; left unticked</source>
        <translation>%2 行目の内部 SKU %1 と重複しています。チェックを外しています</translation>
    </message>
    <message>
        <source>repeats the Internal SKU %1 of row %2; not applied</source>
        <translation>%2 行目の内部 SKU %1 と重複しています。適用していません</translation>
    </message>
    <message>
        <source>Serial %1 is on rows %2 of &quot;%3&quot;; imported once, from row %4</source>
        <translation>シリアル番号 %1 は「%3」の %2 行目にあります。%4 行目から 1 回だけインポートしました</translation>
    </message>
</context>
<context>
    <name>InventoryCSVActions</name>
    <message>
        <source>Importing items…</source>
        <translation>品目をインポートしています…</translation>
    </message>
</context>
<context>
    <name>InventoryColumn</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>SKU</source>
        <translation>SKU</translation>
    </message>
    <message>
        <source>Internal SKU</source>
        <translation>内部 SKU</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Sub / Type</source>
        <translation>サブ / タイプ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>InventoryFormModel</name>
    <message>
        <source>Edit Internal Component</source>
        <translation>内部部品を編集</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>品目を編集</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>内部部品を追加</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>品目を追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>InventoryFormView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>InventoryListModel</name>
    <message>
        <source>Showing %1 of %2</source>
        <translation>%2 件中 %1 件を表示</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>アイテムを削除</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>%1 件のアイテムを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;? This action cannot be undone.</source>
        <translation>「%1」を削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 items? This action cannot be undone.</source>
        <translation>%1 件のアイテムを削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択</translation>
    </message>
    <message>
        <source> (all)</source>
        <translation> (すべて)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All (%1)</source>
        <translation>すべて選択 (%1)</translation>
    </message>
    <message>
        <source>CSV file is empty.</source>
        <translation>CSVファイルが空です。</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>読み込みに失敗しました: %1</translation>
    </message>
    <message>
        <source>Imported %1 items.</source>
        <translation>%1 件の品目をインポートしました。</translation>
    </message>
    <message>
        <source>Delete 1 item?</source>
        <translation>1 件の品目を削除しますか？</translation>
    </message>
    <message>
        <source>Delete %1 items?</source>
        <translation>%1 件の品目を削除しますか？</translation>
    </message>
    <message>
        <source>The items leave the inventory and every list. This action cannot be undone.</source>
        <translation>品目は在庫とすべての一覧から消えます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot;</source>
        <translation>「%1」を削除しました</translation>
    </message>
    <message>
        <source>Deleted %1 items: %2</source>
        <translation>%1 件の品目を削除しました: %2</translation>
    </message>
</context>
<context>
    <name>InventoryListView</name>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Search by name, SKU, category, location...</source>
        <translation>名前、SKU、カテゴリ、保管場所で検索...</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>New Component Field</source>
        <translation>新しい部品フィールド</translation>
    </message>
    <message>
        <source>Enter a name for the new component field.</source>
        <translation>新しい部品フィールドの名前を入力してください。</translation>
    </message>
    <message>
        <source>Field name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>クイック追加</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>品目を追加</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>製品を追加</translation>
    </message>
    <message>
        <source>Add Internal Component</source>
        <translation>内部部品を追加</translation>
    </message>
    <message>
        <source>Bulk Add Items</source>
        <translation>品目の一括追加</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSVを書き出す</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVを読み込む</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>テンプレートをダウンロード</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>InventoryMenu</name>
    <message>
        <source>Bulk Add Items…</source>
        <translation>品目を一括追加…</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>New Item…</source>
        <translation>新規品目…</translation>
    </message>
    <message>
        <source>Quick Add…</source>
        <translation>クイック追加…</translation>
    </message>
</context>
<context>
    <name>InventoryPagingFooter</name>
    <message>
        <source>Load More</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>InventorySelectionBar</name>
    <message>
        <source>(Ctrl+click to toggle, Shift+click to range-select)</source>
        <translation>(Ctrl+クリックで切り替え、Shift+クリックで範囲選択)</translation>
    </message>
    <message>
        <source>Edit Selected</source>
        <translation>選択項目を編集</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>InventoryTab</name>
    <message>
        <source>Products</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内部</translation>
    </message>
</context>
<context>
    <name>InventoryTableDelegate</name>
    <message>
        <source>Local</source>
        <translation>ローカル</translation>
    </message>
</context>
<context>
    <name>InventoryTableView</name>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Push to Google Sheets</source>
        <translation>Google スプレッドシートへ送信</translation>
    </message>
    <message>
        <source>Push to Shopify</source>
        <translation>Shopify へ送信</translation>
    </message>
    <message>
        <source>Push to Square</source>
        <translation>Square へ送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete %1 Items</source>
        <translation>%1 件のアイテムを削除</translation>
    </message>
</context>
<context>
    <name>JsonReply</name>
    <message>
        <source>The reply is not valid JSON.</source>
        <translation>応答は有効な JSON ではありません。</translation>
    </message>
    <message>
        <source>The reply does not have the expected form.</source>
        <translation>応答が想定した形式ではありません。</translation>
    </message>
    <message>
        <source>The reply&apos;s “%1” is missing or not of the expected type.</source>
        <translation>応答の「%1」がないか、想定した型ではありません。</translation>
    </message>
</context>
<context>
    <name>LabelCanvasView</name>
    <message>
        <source>Label Canvas</source>
        <translation>ラベルキャンバス</translation>
    </message>
</context>
<context>
    <name>LabelDesignRow</name>
    <message>
        <source>Production</source>
        <translation>製造</translation>
    </message>
</context>
<context>
    <name>LabelDesignerInspector</name>
    <message>
        <source>PROPERTIES</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Delete Element</source>
        <translation>要素を削除</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Text or {{placeholder}}</source>
        <translation>テキストまたは {{placeholder}}</translation>
    </message>
    <message>
        <source>Insert Placeholder:</source>
        <translation>プレースホルダーを挿入:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
</context>
<context>
    <name>LabelDesignerModel</name>
    <message>
        <source>Label Designer: </source>
        <translation>ラベルデザイナー: </translation>
    </message>
</context>
<context>
    <name>LabelDesignerView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>製造</translation>
    </message>
    <message>
        <source>About production labels</source>
        <translation>製造ラベルについて</translation>
    </message>
    <message>
        <source>ELEMENTS</source>
        <translation>要素</translation>
    </message>
    <message>
        <source>Select an element to edit its properties</source>
        <translation>要素を選択するとプロパティを編集できます</translation>
    </message>
    <message>
        <source>Select an image for the label</source>
        <translation>ラベルの画像を選択</translation>
    </message>
    <message>
        <source>Production Label</source>
        <translation>製造ラベル</translation>
    </message>
    <message>
        <source>When enabled, this label is intended for manufacturing and serialized unit printing. Only production-specific placeholders (Product Name, Serial Number, Mfg Date, etc.) will be shown.</source>
        <translation>有効にすると、このラベルは製造とシリアル番号付きユニットの印刷用になります。製造用のプレースホルダー（製品名、シリアル番号、製造日など）のみが表示されます。</translation>
    </message>
    <message>
        <source>This label size (30333) automatically prints two identical copies stacked on a single 1&quot; × 0.5&quot; label.</source>
        <translation>このラベルサイズ（30333）は、1&quot; × 0.5&quot; のラベル1枚に同じ内容を2つ上下に並べて自動で印刷します。</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>テンプレートなし</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsModel</name>
    <message>
        <source>%1 elements</source>
        <translation>%1 個の要素</translation>
    </message>
    <message>
        <source>Delete label design &quot;%1&quot;? This cannot be undone.</source>
        <translation>ラベルデザイン「%1」を削除しますか？元に戻せません。</translation>
    </message>
</context>
<context>
    <name>LabelDesignsSettingsView</name>
    <message>
        <source>New Design</source>
        <translation>新規デザイン</translation>
    </message>
    <message>
        <source>No label designs yet.</source>
        <translation>ラベルデザインはまだありません。</translation>
    </message>
    <message>
        <source>Create a design to visually lay out label content.</source>
        <translation>デザインを作成して、ラベルの内容を視覚的にレイアウトします。</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>ラベルデザインを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import .dymo</source>
        <translation>.dymo をインポート</translation>
    </message>
    <message>
        <source>Select a DYMO label file to import</source>
        <translation>インポートする DYMO ラベルファイルを選択</translation>
    </message>
    <message>
        <source>DYMO label files</source>
        <translation>DYMO ラベルファイル</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML ファイル</translation>
    </message>
</context>
<context>
    <name>LabelElementType</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QRコード</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
</context>
<context>
    <name>LabelLibraryModel</name>
    <message>
        <source>%1 pre-built designs across %2 concepts</source>
        <translation>%2 コンセプト、%1 件の既製デザイン</translation>
    </message>
    <message>
        <source>Load All (%1)</source>
        <translation>すべて読み込む (%1)</translation>
    </message>
    <message>
        <source>Load %1 (%2)</source>
        <translation>%1 を読み込む (%2)</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>%1 を読み込みました</translation>
    </message>
    <message>
        <source>Loaded %1 designs</source>
        <translation>%1 件のデザインを読み込みました</translation>
    </message>
    <message>
        <source>Loaded %1 %2 designs</source>
        <translation>%2 のデザインを %1 件読み込みました</translation>
    </message>
</context>
<context>
    <name>LabelLibraryRow</name>
    <message>
        <source>Loaded</source>
        <translation>読み込み済み</translation>
    </message>
    <message>
        <source>Load Design</source>
        <translation>デザインを読み込む</translation>
    </message>
</context>
<context>
    <name>LabelLibraryTexts</name>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Warehouse</source>
        <translation>倉庫</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修理</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>配送</translation>
    </message>
    <message>
        <source>Specialty</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>Price Tag</source>
        <translation>値札</translation>
    </message>
    <message>
        <source>Inventory Tag</source>
        <translation>在庫タグ</translation>
    </message>
    <message>
        <source>Shelf Label</source>
        <translation>棚ラベル</translation>
    </message>
    <message>
        <source>Small Price Sticker</source>
        <translation>小型価格シール</translation>
    </message>
    <message>
        <source>QR Asset Tag</source>
        <translation>QR資産タグ</translation>
    </message>
    <message>
        <source>Bin Tag</source>
        <translation>ビンタグ</translation>
    </message>
    <message>
        <source>Shelf Edge Price</source>
        <translation>棚札価格</translation>
    </message>
    <message>
        <source>Large Bin Label</source>
        <translation>大型ビンラベル</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Repair Tag</source>
        <translation>修理タグ</translation>
    </message>
    <message>
        <source>Repair Intake</source>
        <translation>修理受付</translation>
    </message>
    <message>
        <source>Customer Pickup</source>
        <translation>顧客受け取り</translation>
    </message>
    <message>
        <source>Shipping Label</source>
        <translation>配送ラベル</translation>
    </message>
    <message>
        <source>Packing Slip</source>
        <translation>納品書</translation>
    </message>
    <message>
        <source>Box Label</source>
        <translation>箱ラベル</translation>
    </message>
    <message>
        <source>Return Label</source>
        <translation>返品ラベル</translation>
    </message>
    <message>
        <source>Cable Tag</source>
        <translation>ケーブルタグ</translation>
    </message>
    <message>
        <source>Component Label</source>
        <translation>部品ラベル</translation>
    </message>
    <message>
        <source>Date Sticker</source>
        <translation>日付シール</translation>
    </message>
    <message>
        <source>Serial Tag</source>
        <translation>シリアルタグ</translation>
    </message>
</context>
<context>
    <name>LabelLibraryView</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>ラベルライブラリ</translation>
    </message>
</context>
<context>
    <name>LabelPlaceholder</name>
    <message>
        <source>WO Title</source>
        <translation>作業指示書名</translation>
    </message>
    <message>
        <source>WO ID</source>
        <translation>作業指示書ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Business Name</source>
        <translation>事業者名</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>品目名</translation>
    </message>
    <message>
        <source>Item SKU</source>
        <translation>品目SKU</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Reorder Pt</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>今日の日付</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
</context>
<context>
    <name>LabelPreviewView</name>
    <message>
        <source>No template</source>
        <translation>テンプレートなし</translation>
    </message>
</context>
<context>
    <name>LabelStandIns</name>
    <message>
        <source>may not scan on 203-dpi printers</source>
        <translation>203 dpi のプリンターでは読み取れない場合があります</translation>
    </message>
</context>
<context>
    <name>LabelTemplateRow</name>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsModel</name>
    <message>
        <source>Delete &quot;%1&quot;? This cannot be undone.</source>
        <translation>「%1」を削除しますか？この操作は元に戻せません。</translation>
    </message>
</context>
<context>
    <name>LabelTemplatesSettingsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>デフォルトを読み込む</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>テンプレートを追加</translation>
    </message>
    <message>
        <source>No label templates configured.</source>
        <translation>ラベルテンプレートが設定されていません。</translation>
    </message>
    <message>
        <source>Click &quot;Load Defaults&quot; to add standard Dymo label sizes.</source>
        <translation>「デフォルトを読み込む」をクリックすると標準の Dymo ラベルサイズが追加されます。</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>テンプレートを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>LastSyncSection</name>
    <message>
        <source>Last push: </source>
        <translation>最終送信: </translation>
    </message>
    <message>
        <source>Last pull: </source>
        <translation>最終取得: </translation>
    </message>
</context>
<context>
    <name>LinkToLocalSection</name>
    <message>
        <source>Link to Local Item</source>
        <translation>ローカル品目にリンク</translation>
    </message>
    <message>
        <source>Search local items...</source>
        <translation>ローカル品目を検索...</translation>
    </message>
    <message>
        <source>Local Item</source>
        <translation>ローカル品目</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Link this %1 import to a local item to copy its quantity, unit cost, and sale price.</source>
        <translation>この %1 インポートをローカル品目にリンクすると、その数量・単価・販売価格がコピーされます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 — no internal SKU</source>
        <translation>%1 — 内部SKUなし</translation>
    </message>
    <message>
        <source>%1 has no Internal SKU. Set one on the local item first to enable linking.</source>
        <translation>%1 には内部SKUがありません。リンクするには、先にローカル品目に設定してください。</translation>
    </message>
    <message>
        <source>Will sync from: </source>
        <translation>同期元: </translation>
    </message>
    <message>
        <source>On save, this %1 item will get the local item&apos;s quantity, unit cost, and sale price.</source>
        <translation>保存すると、この %1 品目はローカル品目の数量・単価・販売価格を受け取ります。</translation>
    </message>
</context>
<context>
    <name>LoginModel</name>
    <message>
        <source>Password must be at least 8 characters.</source>
        <translation>パスワードは8文字以上にしてください。</translation>
    </message>
    <message>
        <source>Password reset email sent. Check your inbox.</source>
        <translation>パスワード再設定メールを送信しました。受信トレイを確認してください。</translation>
    </message>
    <message>
        <source>Invalid email or password.</source>
        <translation>メールアドレスまたはパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>Invalid credentials.</source>
        <translation>認証情報が無効です。</translation>
    </message>
    <message>
        <source>Server error (%1).</source>
        <translation>サーバーエラー (%1)。</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインイン中...</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか？</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8文字以上</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>アカウントを作成中...</translation>
    </message>
    <message>
        <source>Enter your email and we&apos;ll send you a link to reset your password.</source>
        <translation>メールアドレスを入力すると、パスワード再設定用のリンクをお送りします。</translation>
    </message>
    <message>
        <source>Send Reset Link</source>
        <translation>再設定リンクを送信</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>送信中...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>サインインに戻る</translation>
    </message>
</context>
<context>
    <name>LoopbackAuthServer</name>
    <message>
        <source>Connected — you can close this window</source>
        <translation>接続しました — このウィンドウは閉じてかまいません</translation>
    </message>
    <message>
        <source>Quenbridge has the connection.</source>
        <translation>Quenbridge との接続が完了しました。</translation>
    </message>
    <message>
        <source>Authorization failed: %1</source>
        <translation>認可に失敗しました: %1</translation>
    </message>
    <message>
        <source>Nothing was connected. You can close this window and try again from Quenbridge.</source>
        <translation>何も接続されていません。このウィンドウを閉じて、Quenbridge からもう一度お試しください。</translation>
    </message>
    <message>
        <source>OAuth callback timed out</source>
        <translation>OAuth のコールバックがタイムアウトしました</translation>
    </message>
    <message>
        <source>Could not bind to port %1</source>
        <translation>ポート %1 を使用できませんでした</translation>
    </message>
    <message>
        <source>Could not create socket</source>
        <translation>ソケットを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not listen</source>
        <translation>接続を待ち受けできませんでした</translation>
    </message>
    <message>
        <source>This window was replaced by a newer one</source>
        <translation>このウィンドウは新しいウィンドウに置き換えられました</translation>
    </message>
    <message>
        <source>Nothing was connected here. Finish the connection in the newest window Quenbridge opened.</source>
        <translation>ここでは何も接続されていません。Quenbridge が開いた最新のウィンドウで接続を完了してください。</translation>
    </message>
    <message>
        <source>the request did not come from the connection Quenbridge is waiting for</source>
        <translation>このリクエストは Quenbridge が待っている接続からのものではありません</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryModel</name>
    <message>
        <source>Label added to queue</source>
        <translation>ラベルをキューに追加しました</translation>
    </message>
</context>
<context>
    <name>ManualLabelEntryView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add to Queue</source>
        <translation>キューに追加</translation>
    </message>
    <message>
        <source>Label Design</source>
        <translation>ラベルデザイン</translation>
    </message>
    <message>
        <source>No production label designs found. Create one in Settings → Label Designs.</source>
        <translation>製造ラベルのデザインがありません。設定 → ラベルデザインで作成してください。</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Label Values</source>
        <translation>ラベルの値</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Include Mfg Date</source>
        <translation>製造日を含める</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>手動ラベル</translation>
    </message>
    <message>
        <source>Select a design...</source>
        <translation>デザインを選択...</translation>
    </message>
</context>
<context>
    <name>MediaSection</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>画像を選択</translation>
    </message>
</context>
<context>
    <name>MultiSelectionBar</name>
    <message>
        <source>— edit fields below, press Return or Apply All</source>
        <translation>— 下のフィールドを編集し、Return キーか「すべて適用」を押します</translation>
    </message>
    <message>
        <source>Queue Labels</source>
        <translation>ラベルをキューに追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 件選択中</translation>
    </message>
    <message>
        <source>This will permanently delete the selected serialized units. This cannot be undone.</source>
        <translation>選択したシリアル管理ユニットを完全に削除します。この操作は取り消せません。</translation>
    </message>
</context>
<context>
    <name>NamePrompt</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>NetworkError</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Decoding error: %1</source>
        <translation>デコードエラー: %1</translation>
    </message>
    <message>
        <source>Rate limited, please try again later</source>
        <translation>リクエストが多すぎます。しばらくしてから再試行してください</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
    <message>
        <source>Invalid response from server</source>
        <translation>サーバーからの応答が無効です</translation>
    </message>
    <message>
        <source>Unauthorized — session expired or credentials invalid</source>
        <translation>認証されていません — セッションの有効期限切れか、資格情報が無効です</translation>
    </message>
    <message>
        <source>No data received</source>
        <translation>データを受信していません</translation>
    </message>
</context>
<context>
    <name>NetworkService</name>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The server&apos;s reply could not be unpacked: it is damaged, or it grows past %1 MB as only a decompression bomb does.</source>
        <translation>サーバーの応答を展開できませんでした。応答が壊れているか、解凍爆弾のように %1 MB を超えて膨らんでいます。</translation>
    </message>
    <message>
        <source>The connection was lost before the server answered; it may have carried out the request, so it was not sent again.</source>
        <translation>サーバーの応答前に接続が切れました。要求が実行された可能性があるため、再送信していません。</translation>
    </message>
</context>
<context>
    <name>NewCustomerSheet</name>
    <message>
        <source>New Customer</source>
        <translation>新規顧客</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>NewLabelDesignSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Design Name</source>
        <translation>デザイン名</translation>
    </message>
    <message>
        <source>e.g. Work Order Tag</source>
        <translation>例: 作業指示タグ</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>New Label Design</source>
        <translation>新しいラベルデザイン</translation>
    </message>
    <message>
        <source>Select a label size...</source>
        <translation>ラベルサイズを選択...</translation>
    </message>
</context>
<context>
    <name>OAuthError</name>
    <message>
        <source>OAuth server error: %1</source>
        <translation>OAuth サーバーエラー: %1</translation>
    </message>
    <message>
        <source>Missing credentials: %1</source>
        <translation>認証情報がありません: %1</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>トークンの交換に失敗しました: %1</translation>
    </message>
    <message>
        <source>Authorization was declined (%1)</source>
        <translation>認可が拒否されました (%1)</translation>
    </message>
</context>
<context>
    <name>PdfSavePanel</name>
    <message>
        <source>Save PDF</source>
        <translation>PDFを保存</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF書類</translation>
    </message>
</context>
<context>
    <name>PrintFeedback</name>
    <message>
        <source>Could not open the report: no application for HTML files. Saved as %1.</source>
        <translation>レポートを開けませんでした: HTML ファイルを開くアプリケーションがありません。%1 として保存しました。</translation>
    </message>
    <message>
        <source>Could not save the report: %1. Report copied to the clipboard.</source>
        <translation>レポートを保存できませんでした: %1。レポートをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Could not save the report: %1.</source>
        <translation>レポートを保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>Could not open the labels: no application for HTML files. Saved as %1.</source>
        <translation>ラベルを開けませんでした: HTML ファイルを開くアプリケーションがありません。%1 として保存しました。</translation>
    </message>
    <message>
        <source>Could not save the labels: %1. Labels copied to the clipboard.</source>
        <translation>ラベルを保存できませんでした: %1。ラベルをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Could not save the labels: %1.</source>
        <translation>ラベルを保存できませんでした: %1。</translation>
    </message>
</context>
<context>
    <name>PrintQueueModel</name>
    <message>
        <source>Printing %1 labels</source>
        <translation>%1 枚のラベルを印刷中</translation>
    </message>
    <message>
        <source>Cleared printed entries</source>
        <translation>印刷済みの項目を消去しました</translation>
    </message>
    <message>
        <source>Could not print on %1: %2</source>
        <translation>%1 で印刷できませんでした: %2</translation>
    </message>
    <message>
        <source>Try %1, which holds %2.</source>
        <translation>%2 が入っている %1 をお試しください。</translation>
    </message>
    <message>
        <source>Try %1.</source>
        <translation>%1 をお試しください。</translation>
    </message>
</context>
<context>
    <name>PrintQueueRowDelegate</name>
    <message>
        <source>Print All</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 枚のラベル</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Printed</source>
        <translation>印刷済み</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>PrintQueueRows</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>PrintQueueSheet</name>
    <message>
        <source>Print Queue</source>
        <translation>印刷キュー</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>PrintQueueView</name>
    <message>
        <source>Print Queue</source>
        <translation>印刷キュー</translation>
    </message>
    <message>
        <source>Manual Label</source>
        <translation>手動ラベル</translation>
    </message>
    <message>
        <source>No labels in queue</source>
        <translation>キューにラベルはありません</translation>
    </message>
    <message>
        <source>Add serial numbers to automatically generate labels, or add a manual label.</source>
        <translation>シリアル番号を追加するとラベルが自動で作成されます。手動ラベルを追加することもできます。</translation>
    </message>
    <message>
        <source>Clear Printed (%1)</source>
        <translation>印刷済みを消去 (%1)</translation>
    </message>
    <message>
        <source>Serial: %1</source>
        <translation>シリアル: %1</translation>
    </message>
</context>
<context>
    <name>PrintServerError</name>
    <message>
        <source>Print server not found</source>
        <translation>プリントサーバが見つかりません</translation>
    </message>
    <message>
        <source>Invalid response from print server</source>
        <translation>プリントサーバからの応答が無効です</translation>
    </message>
    <message>
        <source>Could not connect to print server</source>
        <translation>プリントサーバに接続できませんでした</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be read: %1</source>
        <translation>プリントサーバの応答を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The connection to the print server was lost before it answered. It may have printed these labels: check the printer before printing them again.</source>
        <translation>プリントサーバーの応答前に接続が切れました。これらのラベルは印刷済みの可能性があります。再印刷する前にプリンターを確認してください。</translation>
    </message>
</context>
<context>
    <name>PrintServerPrinterRow</name>
    <message>
        <source>Label size validation enabled</source>
        <translation>ラベルサイズの検証が有効</translation>
    </message>
    <message>
        <source>Print test page</source>
        <translation>テストページを印刷</translation>
    </message>
    <message>
        <source>Sending test page</source>
        <translation>テストページを送信中</translation>
    </message>
    <message>
        <source>Test sent!</source>
        <translation>テストを送信しました！</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>テストに失敗しました</translation>
    </message>
</context>
<context>
    <name>PrintServerRow</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsModel</name>
    <message>
        <source>%1 printer</source>
        <translation>%1台のプリンター</translation>
    </message>
    <message>
        <source>%1 printers</source>
        <translation>%1台のプリンター</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot;? You can re-add it later.</source>
        <translation>「%1」を削除しますか？後でもう一度追加できます。</translation>
    </message>
</context>
<context>
    <name>PrintServerSettingsView</name>
    <message>
        <source>Connect to a Raspberry Pi print server on your network for thermal label printing. The server handles format conversion for Dymo, Zebra, Brother, and ESC/POS printers.</source>
        <translation>サーマルラベル印刷のために、ネットワーク上の Raspberry Pi プリントサーバーに接続します。サーバーが Dymo、Zebra、Brother、ESC/POS プリンター向けの形式変換を行います。</translation>
    </message>
    <message>
        <source>Network Discovery</source>
        <translation>ネットワーク検出</translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>No print servers found on the network. Add one manually or ensure the server is running.</source>
        <translation>ネットワーク上にプリントサーバーが見つかりません。手動で追加するか、サーバーが動作していることを確認してください。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>サーバーを追加</translation>
    </message>
    <message>
        <source>No print servers configured.</source>
        <translation>プリントサーバーが設定されていません。</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Print Servers (%1)</source>
        <translation>プリントサーバー（%1）</translation>
    </message>
    <message>
        <source>Remove Print Server</source>
        <translation>プリントサーバーを削除</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>the temporary folder cannot be used</source>
        <translation>一時フォルダーを使用できません</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>印刷はキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentModel</name>
    <message>
        <source>Not assigned</source>
        <translation>未割り当て</translation>
    </message>
    <message>
        <source>System Printers</source>
        <translation>システムプリンター</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>プリントサーバー</translation>
    </message>
</context>
<context>
    <name>PrinterAssignmentView</name>
    <message>
        <source>Refresh Printers</source>
        <translation>プリンターを更新</translation>
    </message>
    <message>
        <source>No label templates created yet.</source>
        <translation>ラベルテンプレートはまだありません。</translation>
    </message>
    <message>
        <source>Create label templates in the Labels section to assign printers.</source>
        <translation>プリンターを割り当てるには、ラベルのセクションでラベルテンプレートを作成してください。</translation>
    </message>
    <message>
        <source>Connect a printer or add a print server to assign templates.</source>
        <translation>テンプレートを割り当てるには、プリンターを接続するかプリントサーバーを追加してください。</translation>
    </message>
    <message>
        <source>Assign each label template to a system printer. When labels are queued for printing, they will be grouped by printer.</source>
        <translation>各ラベルテンプレートをシステムプリンターに割り当てます。印刷待ちのラベルはプリンターごとにまとめられます。</translation>
    </message>
    <message>
        <source>No system printers detected. Connect a printer and click Refresh.</source>
        <translation>システムプリンターが見つかりません。プリンターを接続して「更新」をクリックしてください。</translation>
    </message>
    <message>
        <source>Template Assignments</source>
        <translation>テンプレートの割り当て</translation>
    </message>
    <message>
        <source>Detected Printers (%1)</source>
        <translation>検出されたプリンター（%1）</translation>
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
        <translation>重複を確認</translation>
    </message>
    <message>
        <source>Download Template</source>
        <translation>テンプレートをダウンロード</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSVを読み込む</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSVを書き出す</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>ProductionFieldType</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>ProductionFieldsManager</name>
    <message>
        <source>Add Field</source>
        <translation>フィールドを追加</translation>
    </message>
    <message>
        <source>Production Fields</source>
        <translation>生産フィールド</translation>
    </message>
    <message>
        <source>Existing Fields</source>
        <translation>既存のフィールド</translation>
    </message>
    <message>
        <source>Field Name</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No custom production fields defined.</source>
        <translation>カスタム生産フィールドは定義されていません。</translation>
    </message>
</context>
<context>
    <name>ProductionImportLauncher</name>
    <message>
        <source>Imported %1 unit</source>
        <translation>%1 台をインポートしました</translation>
    </message>
    <message>
        <source>Imported %1 units</source>
        <translation>%1 台をインポートしました</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>インポートに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewModel</name>
    <message>
        <source>%1 worksheet, %2 unit found</source>
        <translation>%1 シート、%2 台が見つかりました</translation>
    </message>
    <message>
        <source>%1 worksheet, %2 units found</source>
        <translation>%1 シート、%2 台が見つかりました</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 unit found</source>
        <translation>%1 シート、%2 台が見つかりました</translation>
    </message>
    <message>
        <source>%1 worksheets, %2 units found</source>
        <translation>%1 シート、%2 台が見つかりました</translation>
    </message>
    <message>
        <source>Import %1 Unit</source>
        <translation>%1 台をインポート</translation>
    </message>
    <message>
        <source>Import %1 Units</source>
        <translation>%1 台をインポート</translation>
    </message>
</context>
<context>
    <name>ProductionImportPreviewView</name>
    <message>
        <source>Import Production Units</source>
        <translation>生産ユニットのインポート</translation>
    </message>
    <message>
        <source>Import Serialized Units</source>
        <translation>シリアル管理ユニットのインポート</translation>
    </message>
    <message>
        <source>Search by serial number...</source>
        <translation>シリアル番号で検索...</translation>
    </message>
    <message>
        <source>No per-item worksheets found</source>
        <translation>品目ごとのシートが見つかりません</translation>
    </message>
    <message>
        <source>Push serialized units to Google Sheets first, or create per-item worksheets with columns: Serial Number, Status, Mfg Date, Notes</source>
        <translation>先にシリアル管理ユニットを Google スプレッドシートに送信するか、次の列を持つ品目ごとのシートを作成してください: Serial Number, Status, Mfg Date, Notes</translation>
    </message>
    <message>
        <source>Match all worksheets to import</source>
        <translation>インポートするにはすべてのシートを割り当ててください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>品目を選択...</translation>
    </message>
</context>
<context>
    <name>ProductionItemBar</name>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Import from Sheets</source>
        <translation>Sheetsから読み込む</translation>
    </message>
    <message>
        <source>Print Queue</source>
        <translation>印刷キュー</translation>
    </message>
    <message>
        <source>Select an item...</source>
        <translation>品目を選択...</translation>
    </message>
    <message>
        <source>Import serialized units from Google Sheets</source>
        <translation>Google Sheetsからシリアル管理ユニットを読み込む</translation>
    </message>
    <message>
        <source>Connect Google Sheets first</source>
        <translation>先にGoogle Sheetsに接続してください</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsModel</name>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>All defaults already exist</source>
        <translation>デフォルトはすべて作成済みです</translation>
    </message>
    <message>
        <source>%1 production label(s) created</source>
        <translation>製造ラベルを %1 件作成しました</translation>
    </message>
</context>
<context>
    <name>ProductionLabelDefaultsView</name>
    <message>
        <source>Load Defaults</source>
        <translation>デフォルトを読み込む</translation>
    </message>
    <message>
        <source>Production labels are automatically applied when serial numbers are added. Use placeholders like {{serial_number}} and {{product_name}} for dynamic content.</source>
        <translation>製造ラベルはシリアル番号の追加時に自動で適用されます。可変の内容には {{serial_number}} や {{product_name}} などのプレースホルダーを使います。</translation>
    </message>
    <message>
        <source>No production labels configured.</source>
        <translation>製造ラベルが設定されていません。</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; to create the standard set.</source>
        <translation>「%1」をクリックすると標準セットが作成されます。</translation>
    </message>
    <message>
        <source>Delete Label Design</source>
        <translation>ラベルデザインを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ProductionLabelRow</name>
    <message>
        <source>Dual</source>
        <translation>デュアル</translation>
    </message>
</context>
<context>
    <name>ProductionOrderCard</name>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>オーダーを編集</translation>
    </message>
    <message>
        <source>Delete Order</source>
        <translation>オーダーを削除</translation>
    </message>
    <message>
        <source>%1 item</source>
        <translation>%1 個</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 個</translation>
    </message>
    <message>
        <source>Stock Order</source>
        <translation>在庫用オーダー</translation>
    </message>
    <message>
        <source>No Customer</source>
        <translation>顧客なし</translation>
    </message>
    <message>
        <source>Due: TBD</source>
        <translation>期日: 未定</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>期日: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormModel</name>
    <message>
        <source>The next order number could not be read: %1</source>
        <translation>次のオーダー番号を読み取れませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ProductionOrderFormView</name>
    <message>
        <source>New Production Order</source>
        <translation>新規製造オーダー</translation>
    </message>
    <message>
        <source>Edit Order</source>
        <translation>オーダーを編集</translation>
    </message>
    <message>
        <source>Line Items</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>オーダーの詳細</translation>
    </message>
    <message>
        <source>Order #</source>
        <translation>オーダー番号</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Order Type</source>
        <translation>オーダーの種類</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>顧客を検索...</translation>
    </message>
    <message>
        <source>Or enter name manually</source>
        <translation>または名前を手入力</translation>
    </message>
    <message>
        <source>New Customer</source>
        <translation>新規顧客</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date Ordered: Now</source>
        <translation>発注日: 今</translation>
    </message>
    <message>
        <source>Date Ordered</source>
        <translation>発注日</translation>
    </message>
    <message>
        <source>Due Date: TBD</source>
        <translation>期日: 未定</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ProductionOrderLinesEditor</name>
    <message>
        <source>Add Item</source>
        <translation>品目を追加</translation>
    </message>
    <message>
        <source>No manufactured items found. Mark items as &quot;Manufactured In-House&quot; in Inventory.</source>
        <translation>製造品目が見つかりません。在庫で品目を「自社製造」に設定してください。</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListModel</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>All Statuses</source>
        <translation>すべてのステータス</translation>
    </message>
    <message>
        <source>Are you sure you want to delete order &quot;%1&quot;?</source>
        <translation>オーダー「%1」を削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>ProductionOrderListView</name>
    <message>
        <source>No Order History</source>
        <translation>オーダー履歴はありません</translation>
    </message>
    <message>
        <source>Completed and canceled orders will appear here.</source>
        <translation>完了またはキャンセルされたオーダーがここに表示されます。</translation>
    </message>
    <message>
        <source>No Production Orders</source>
        <translation>製造オーダーはありません</translation>
    </message>
    <message>
        <source>Create a production order to track manufactured items.</source>
        <translation>製造オーダーを作成して製造品目を管理しましょう。</translation>
    </message>
    <message>
        <source>Search orders...</source>
        <translation>オーダーを検索...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Statuses</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>新規オーダー</translation>
    </message>
    <message>
        <source>Delete Production Order</source>
        <translation>製造オーダーを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ProductionScreenModel</name>
    <message>
        <source>Invalid CSV file</source>
        <translation>無効なCSVファイルです</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>インポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Preparing the import preview…</source>
        <translation>インポートのプレビューを準備しています…</translation>
    </message>
</context>
<context>
    <name>ProductionSortField</name>
    <message>
        <source>Mfg Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
</context>
<context>
    <name>ProductionTab</name>
    <message>
        <source>Orders</source>
        <translation>オーダー</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Serials</source>
        <translation>シリアル</translation>
    </message>
</context>
<context>
    <name>ProductionUnitsPane</name>
    <message>
        <source>No Units</source>
        <translation>ユニットなし</translation>
    </message>
    <message>
        <source>Use Quick Add to create serialized units.</source>
        <translation>クイック追加でシリアル管理ユニットを作成します。</translation>
    </message>
    <message>
        <source>Expand Quick Add</source>
        <translation>クイック追加を開く</translation>
    </message>
    <message>
        <source>No units match your filters.</source>
        <translation>フィルターに一致するユニットはありません。</translation>
    </message>
</context>
<context>
    <name>ProductionView</name>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Select a serialized item to view production units</source>
        <translation>生産ユニットを表示するにはシリアル管理品目を選択してください</translation>
    </message>
    <message>
        <source>No Serialized Items</source>
        <translation>シリアル管理品目なし</translation>
    </message>
    <message>
        <source>Mark an inventory item as &quot;Serialized&quot; to track individual units here.</source>
        <translation>在庫品目を&quot;シリアル管理&quot;に設定すると、ここで個々のユニットを追跡できます。</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsModel</name>
    <message>
        <source>Delete tag &quot;%1&quot;?</source>
        <translation>タグ「%1」を削除しますか？</translation>
    </message>
</context>
<context>
    <name>ProgressTagsSettingsView</name>
    <message>
        <source>New tag name</source>
        <translation>新しいタグ名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>No Progress Tags</source>
        <translation>進捗タグはありません</translation>
    </message>
    <message>
        <source>Add tags to visually track work order progress.</source>
        <translation>タグを追加して作業指示の進捗を視覚的に管理しましょう。</translation>
    </message>
    <message>
        <source>Tag name</source>
        <translation>タグ名</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Tag</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ProviderConnectionCard</name>
    <message>
        <source>Disconnect</source>
        <translation>接続解除</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Needs Attention</source>
        <translation>要対応</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
</context>
<context>
    <name>ProviderLocationSection</name>
    <message>
        <source>Location</source>
        <translation>ロケーション</translation>
    </message>
    <message>
        <source>No locations loaded</source>
        <translation>ロケーションが読み込まれていません</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
</context>
<context>
    <name>ProviderSettingsFrame</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>QuantityPricingSection</name>
    <message>
        <source>Quantity &amp; Pricing</source>
        <translation>数量と価格</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>e.g. spool</source>
        <translation>例: スプール</translation>
    </message>
    <message>
        <source>Custom Unit</source>
        <translation>カスタム単位</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit of Measure</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Reorder Point</source>
        <translation>発注点</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>発注数量</translation>
    </message>
</context>
<context>
    <name>Quenbridge_AppApp</name>
    <message>
        <source>This store is open read-only: its file or its folder cannot be written, so no change is saved.</source>
        <translation>このデータは読み取り専用で開かれています。ファイルまたはフォルダーに書き込めないため、変更は保存されません。</translation>
    </message>
</context>
<context>
    <name>QuickAddFoundCard</name>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Item Found</source>
        <translation>品目が見つかりました</translation>
    </message>
    <message>
        <source>Current Qty</source>
        <translation>現在の数量</translation>
    </message>
    <message>
        <source>Adjust Quantity:</source>
        <translation>数量を調整:</translation>
    </message>
</context>
<context>
    <name>QuickAddNewItemCard</name>
    <message>
        <source>Item Name *</source>
        <translation>品目名 *</translation>
    </message>
    <message>
        <source>SKU *</source>
        <translation>SKU *</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
    <message>
        <source>Create Item</source>
        <translation>品目を作成</translation>
    </message>
    <message>
        <source>Quick add a new item with this barcode:</source>
        <translation>このバーコードで新しい品目をすばやく追加:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>原価</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>QuickAddPanel</name>
    <message>
        <source>Quick Add Serials</source>
        <translation>シリアルのクイック追加</translation>
    </message>
    <message>
        <source>Start Serial</source>
        <translation>開始シリアル</translation>
    </message>
    <message>
        <source>End Serial</source>
        <translation>終了シリアル</translation>
    </message>
    <message>
        <source>Manual Override</source>
        <translation>手動指定</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Apply Quick Add</source>
        <translation>クイック追加を適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Default start uses last numeric serial + 1; if none, starts at 1.</source>
        <translation>既定の開始値は最後の数値シリアル + 1 です。なければ 1 から始まります。</translation>
    </message>
    <message>
        <source>Add %1 units?</source>
        <translation>%1 台を追加しますか？</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddModel</name>
    <message>
        <source>Add %1 to Stock</source>
        <translation>在庫に %1 を追加</translation>
    </message>
    <message>
        <source>Remove %1 from Stock</source>
        <translation>在庫から %1 を削除</translation>
    </message>
    <message>
        <source>Added %1 to &quot;%2&quot; (now %3)</source>
        <translation>&quot;%2&quot; に %1 を追加しました (現在 %3)</translation>
    </message>
    <message>
        <source>No item found for &quot;%1&quot;</source>
        <translation>&quot;%1&quot; の品目は見つかりません</translation>
    </message>
    <message>
        <source>Created &quot;%1&quot; with qty %2</source>
        <translation>&quot;%1&quot; を数量 %2 で作成しました</translation>
    </message>
</context>
<context>
    <name>QuickInventoryAddView</name>
    <message>
        <source>Lookup</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>クイック追加</translation>
    </message>
    <message>
        <source>Scan or enter a barcode to find or add inventory</source>
        <translation>バーコードをスキャンまたは入力して在庫を検索・追加</translation>
    </message>
    <message>
        <source>Barcode / SKU...</source>
        <translation>バーコード / SKU...</translation>
    </message>
    <message>
        <source>Scan Barcode</source>
        <translation>バーコードをスキャン</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrderRow</name>
    <message>
        <source>Email work order</source>
        <translation>作業指示書をメールで送信</translation>
    </message>
</context>
<context>
    <name>RecentWorkOrdersCard</name>
    <message>
        <source>No work orders yet.</source>
        <translation>作業指示書はまだありません。</translation>
    </message>
</context>
<context>
    <name>RecordTransactionModel</name>
    <message>
        <source>Stock of &quot;%1&quot; would be out of range</source>
        <translation>「%1」の在庫数が範囲外になります</translation>
    </message>
    <message>
        <source>Transaction recorded</source>
        <translation>取引を記録しました</translation>
    </message>
</context>
<context>
    <name>RecordTransactionView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Record Transaction</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>Transaction Details</source>
        <translation>取引の詳細</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Select item...</source>
        <translation>品目を選択...</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Reference (PO#, Invoice#, etc.)</source>
        <translation>参照（発注番号、請求書番号など）</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Total Cost</source>
        <translation>合計コスト</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
</context>
<context>
    <name>RenameLabelTemplateSheet</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>テンプレート名を変更</translation>
    </message>
</context>
<context>
    <name>SKUFormat</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Category-Type-Product</source>
        <translation>カテゴリ-タイプ-製品</translation>
    </message>
    <message>
        <source>Product CamelCase</source>
        <translation>製品名キャメルケース</translation>
    </message>
    <message>
        <source>Custom Pattern</source>
        <translation>カスタムパターン</translation>
    </message>
</context>
<context>
    <name>SaveFeedback</name>
    <message>
        <source>Save failed: </source>
        <translation>保存に失敗しました: </translation>
    </message>
</context>
<context>
    <name>SerializedUnitStatus</name>
    <message>
        <source>Available</source>
        <translation>在庫あり</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>予約済み</translation>
    </message>
    <message>
        <source>Consigned</source>
        <translation>委託中</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>販売済み</translation>
    </message>
    <message>
        <source>In Repair</source>
        <translation>修理中</translation>
    </message>
    <message>
        <source>Defective</source>
        <translation>不良</translation>
    </message>
</context>
<context>
    <name>ServerChangeSpool</name>
    <message>
        <source>The server&apos;s changes could not be set aside: %1</source>
        <translation>サーバーの変更を一時保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The server&apos;s changes could not be set aside: no private temporary folder could be made.</source>
        <translation>サーバーの変更を一時保存できませんでした: 専用の一時フォルダーを作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>Business Profile</source>
        <translation>事業者プロフィール</translation>
    </message>
    <message>
        <source>Categories &amp; Types</source>
        <translation>カテゴリとタイプ</translation>
    </message>
    <message>
        <source>Component Fields</source>
        <translation>部品フィールド</translation>
    </message>
    <message>
        <source>Progress Tags</source>
        <translation>進捗タグ</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>WO Templates</source>
        <translation>作業指示書テンプレート</translation>
    </message>
    <message>
        <source>Label Designs</source>
        <translation>ラベルデザイン</translation>
    </message>
    <message>
        <source>Labels &amp; Printing</source>
        <translation>ラベルと印刷</translation>
    </message>
    <message>
        <source>Label Templates</source>
        <translation>ラベルテンプレート</translation>
    </message>
    <message>
        <source>Production Labels</source>
        <translation>製造ラベル</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Print Servers</source>
        <translation>プリントサーバー</translation>
    </message>
    <message>
        <source>Label Library</source>
        <translation>ラベルライブラリ</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Team &amp; Users</source>
        <translation>チームとユーザー</translation>
    </message>
    <message>
        <source>Integrations</source>
        <translation>連携</translation>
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
        <translation>クラウド同期</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Choose a section from the list.</source>
        <translation>リストからセクションを選択してください。</translation>
    </message>
</context>
<context>
    <name>SheetSearchBar</name>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>ShopifyAdminAPI</name>
    <message>
        <source>Shopify refused the access token — reconnect Shopify in Settings → Shopify</source>
        <translation>Shopify がアクセストークンを拒否しました — 設定 → Shopify で Shopify を再接続してください</translation>
    </message>
</context>
<context>
    <name>ShopifyReplies</name>
    <message>
        <source>The chosen Shopify location no longer exists</source>
        <translation>選択した Shopify ロケーションはもう存在しません</translation>
    </message>
    <message>
        <source>The inventory item no longer exists in Shopify</source>
        <translation>在庫アイテムは Shopify に存在しなくなりました</translation>
    </message>
</context>
<context>
    <name>ShopifySettingsView</name>
    <message>
        <source>Shopify integration is disabled</source>
        <translation>Shopify連携は無効です</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Shopify</source>
        <translation>上のスイッチをオンにするとShopifyの設定と同期ができます</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Shopify</source>
        <translation>Shopifyとの同期時に送信する項目を選択します</translation>
    </message>
    <message>
        <source>Name / Title</source>
        <translation>名前 / タイトル</translation>
    </message>
    <message>
        <source>Shopify Import Selection</source>
        <translation>Shopifyのインポート対象</translation>
    </message>
    <message>
        <source>Fetching items from Shopify...</source>
        <translation>Shopifyから品目を取得中...</translation>
    </message>
    <message>
        <source>No items found on Shopify</source>
        <translation>Shopifyに品目がありません</translation>
    </message>
    <message>
        <source>Could not load items from Shopify</source>
        <translation>Shopifyから品目を読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 items on Shopify</source>
        <translation>Shopifyの品目 %1 件</translation>
    </message>
    <message>
        <source>Shop Domain</source>
        <translation>ショップのドメイン</translation>
    </message>
    <message>
        <source>my-store</source>
        <translation>my-store</translation>
    </message>
</context>
<context>
    <name>SidebarDestination</name>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>在庫</translation>
    </message>
    <message>
        <source>Work Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Bill of Materials</source>
        <translation>部品表</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>COGS Report</source>
        <translation>売上原価レポート</translation>
    </message>
    <message>
        <source>Sync Log</source>
        <translation>同期ログ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>SidebarView</name>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>業務</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Quenbridge</source>
        <translation>Quenbridge</translation>
    </message>
    <message>
        <source>Made by Marrowind Gear</source>
        <translation>制作：Marrowind Gear</translation>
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
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>署名を保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Draw your signature below</source>
        <translation>下に署名してください</translation>
    </message>
</context>
<context>
    <name>SingleUnitPanel</name>
    <message>
        <source>Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select.</source>
        <translation>編集するシリアルの行を選択してください。Ctrl+クリックまたは Shift+クリックで複数選択できます。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>販売店</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>再印刷</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>SplashScreenView</name>
    <message>
        <source>INVENTORY</source>
        <translation>在庫管理</translation>
    </message>
</context>
<context>
    <name>SquareSettingsView</name>
    <message>
        <source>Square integration is disabled</source>
        <translation>Square連携は無効です</translation>
    </message>
    <message>
        <source>Enable the toggle above to configure and sync with Square</source>
        <translation>上のスイッチをオンにするとSquareの設定と同期ができます</translation>
    </message>
    <message>
        <source>Choose which fields to push when syncing to Square</source>
        <translation>Squareとの同期時に送信する項目を選択します</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Square Import Selection</source>
        <translation>Squareのインポート対象</translation>
    </message>
    <message>
        <source>Fetching items from Square...</source>
        <translation>Squareから品目を取得中...</translation>
    </message>
    <message>
        <source>No items found on Square</source>
        <translation>Squareに品目がありません</translation>
    </message>
    <message>
        <source>Could not load items from Square</source>
        <translation>Squareから品目を読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 items on Square</source>
        <translation>Squareの品目 %1 件</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerModel</name>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>琥珀色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>StatusTagManagerView</name>
    <message>
        <source>Add Status</source>
        <translation>ステータスを追加</translation>
    </message>
    <message>
        <source>Status Tags</source>
        <translation>ステータスタグ</translation>
    </message>
    <message>
        <source>Status Name</source>
        <translation>ステータス名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>No status tags defined.</source>
        <translation>ステータスタグが定義されていません。</translation>
    </message>
    <message>
        <source>Delete Status Tag</source>
        <translation>ステータスタグを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>StorageSection</name>
    <message>
        <source>Storage</source>
        <translation>保管</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>保管場所</translation>
    </message>
</context>
<context>
    <name>SupabaseAuthService</name>
    <message>
        <source>Sign-in is not configured in this build.</source>
        <translation>このビルドではサインインが設定されていません。</translation>
    </message>
</context>
<context>
    <name>SyncActionsSection</name>
    <message>
        <source>Manual Sync</source>
        <translation>手動同期</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同期中</translation>
    </message>
    <message>
        <source>Loading preview...</source>
        <translation>プレビューを読み込み中...</translation>
    </message>
</context>
<context>
    <name>SyncConflictToast</name>
    <message>
        <source>%1 edit(s) overwritten by newer changes from another device</source>
        <translation>%1 件の編集が別のデバイスの新しい変更で上書きされました</translation>
    </message>
    <message>
        <source>1 sync conflict waits for your decision</source>
        <translation>同期の競合 1 件があなたの判断を待っています</translation>
    </message>
    <message>
        <source>%1 sync conflicts wait for your decision</source>
        <translation>同期の競合 %1 件があなたの判断を待っています</translation>
    </message>
</context>
<context>
    <name>SyncFieldsSection</name>
    <message>
        <source>Sync Fields</source>
        <translation>同期する項目</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>販売価格</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
</context>
<context>
    <name>SyncLogModel</name>
    <message>
        <source>Sign in to see the sync log</source>
        <translation>同期ログを見るにはサインインしてください</translation>
    </message>
</context>
<context>
    <name>SyncLogRow</name>
    <message>
        <source>Entity Breakdown</source>
        <translation>レコード種類別の内訳</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1件送信</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1件受信</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>SyncLogRowDelegate</name>
    <message>
        <source>Load More (%1 remaining)</source>
        <translation>さらに読み込む（残り%1件）</translation>
    </message>
</context>
<context>
    <name>SyncLogView</name>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Loading sync history...</source>
        <translation>同期履歴を読み込み中...</translation>
    </message>
    <message>
        <source>No sync history yet</source>
        <translation>同期履歴はまだありません</translation>
    </message>
    <message>
        <source>Sync events will appear here as they occur</source>
        <translation>同期が行われるとここに表示されます</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>SyncManager</name>
    <message>
        <source>Starting sync...</source>
        <translation>同期を開始しています...</translation>
    </message>
    <message>
        <source>%1 sync...</source>
        <translation>%1 を同期中...</translation>
    </message>
    <message>
        <source>Offline — queued for later</source>
        <translation>オフライン — 後で実行するよう待機中</translation>
    </message>
    <message>
        <source>Cloud sync...</source>
        <translation>クラウド同期中...</translation>
    </message>
    <message>
        <source>Loading %1 preview...</source>
        <translation>%1 のプレビューを読み込み中...</translation>
    </message>
    <message>
        <source>Loading preview from all providers...</source>
        <translation>すべての連携先からプレビューを読み込み中...</translation>
    </message>
    <message>
        <source>Loading cloud preview...</source>
        <translation>クラウドのプレビューを読み込み中...</translation>
    </message>
</context>
<context>
    <name>SyncRecordName</name>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Subcategory</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>Item type</source>
        <translation>品目の種類</translation>
    </message>
    <message>
        <source>Progress tag</source>
        <translation>進捗タグ</translation>
    </message>
    <message>
        <source>Production field</source>
        <translation>生産フィールド</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Work order template</source>
        <translation>作業指示テンプレート</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>事業者プロフィール</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>Work order</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Bill of materials</source>
        <translation>部品表</translation>
    </message>
    <message>
        <source>Bill of materials line</source>
        <translation>部品表の行</translation>
    </message>
    <message>
        <source>Serialized unit</source>
        <translation>シリアル管理ユニット</translation>
    </message>
    <message>
        <source>Label design</source>
        <translation>ラベルデザイン</translation>
    </message>
    <message>
        <source>Label picture</source>
        <translation>ラベル画像</translation>
    </message>
    <message>
        <source>Printer assignment</source>
        <translation>プリンターの割り当て</translation>
    </message>
    <message>
        <source>Production order</source>
        <translation>生産指示</translation>
    </message>
    <message>
        <source>Production field value</source>
        <translation>生産フィールドの値</translation>
    </message>
    <message>
        <source>Stock transaction</source>
        <translation>在庫取引</translation>
    </message>
    <message>
        <source>Production order line</source>
        <translation>生産指示の行</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1「%2」</translation>
    </message>
</context>
<context>
    <name>SyncResult</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>%1 sync failed: %2</source>
        <translation>%1 の同期に失敗しました: %2</translation>
    </message>
    <message>
        <source>%1 pushed</source>
        <translation>%1 件送信</translation>
    </message>
    <message>
        <source>%1 pulled</source>
        <translation>%1 件取得</translation>
    </message>
    <message>
        <source>%1 sync complete</source>
        <translation>%1 の同期が完了しました</translation>
    </message>
    <message>
        <source>(1 warning)</source>
        <translation>(警告 1 件)</translation>
    </message>
    <message>
        <source>(%1 warnings)</source>
        <translation>(警告 %1 件)</translation>
    </message>
    <message>
        <source>%1 sync completed with 1 refused change</source>
        <translation>%1 の同期が完了しました（拒否された変更 1 件）</translation>
    </message>
    <message>
        <source>%1 sync completed with %2 refused changes</source>
        <translation>%1 の同期が完了しました（拒否された変更 %2 件）</translation>
    </message>
    <message>
        <source>%1 sync paused: %2 of %3 changes sent</source>
        <translation>%1 の同期を一時停止しました: %3 件中 %2 件の変更を送信済み</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
</context>
<context>
    <name>SyncResultRow</name>
    <message>
        <source>…and 1 more</source>
        <translation>…ほか 1 件</translation>
    </message>
    <message>
        <source>…and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
</context>
<context>
    <name>SyncStatusBar</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Push All</source>
        <translation>すべて送信</translation>
    </message>
    <message>
        <source>Pull All</source>
        <translation>すべて取得</translation>
    </message>
    <message>
        <source>Push</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Pull</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>解決</translation>
    </message>
</context>
<context>
    <name>SyncStatusBarModel</name>
    <message>
        <source>Not synced</source>
        <translation>未同期</translation>
    </message>
    <message>
        <source>%1 push...</source>
        <translation>%1 へ送信中...</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>同期中...</translation>
    </message>
    <message>
        <source>Sign in to sync</source>
        <translation>同期するにはサインイン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No provider is connected: connect Shopify, Square or Google Sheets in Settings.</source>
        <translation>連携先が接続されていません。設定で Shopify、Square、Google Sheets を接続してください。</translation>
    </message>
    <message>
        <source>1 conflict</source>
        <translation>競合 1 件</translation>
    </message>
    <message>
        <source>%1 conflicts</source>
        <translation>競合 %1 件</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>クラウド</translation>
    </message>
    <message>
        <source>1 refused</source>
        <translation>拒否 1 件</translation>
    </message>
    <message>
        <source>%1 refused</source>
        <translation>拒否 %1 件</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>TaxonomySectionCard</name>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>No categories yet.</source>
        <translation>カテゴリはまだありません。</translation>
    </message>
    <message>
        <source>New category name</source>
        <translation>新しいカテゴリ名</translation>
    </message>
    <message>
        <source>Subcategories</source>
        <translation>サブカテゴリ</translation>
    </message>
    <message>
        <source>No subcategories yet.</source>
        <translation>サブカテゴリはまだありません。</translation>
    </message>
    <message>
        <source>New subcategory name</source>
        <translation>新しいサブカテゴリ名</translation>
    </message>
    <message>
        <source>Select Category</source>
        <translation>カテゴリを選択</translation>
    </message>
    <message>
        <source>Item Types</source>
        <translation>品目タイプ</translation>
    </message>
    <message>
        <source>No item types yet.</source>
        <translation>品目タイプはまだありません。</translation>
    </message>
    <message>
        <source>New type name</source>
        <translation>新しいタイプ名</translation>
    </message>
    <message>
        <source>No Category</source>
        <translation>カテゴリなし</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 件の品目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TaxonomySettingsModel</name>
    <message>
        <source>Uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message>
        <source>Delete Category</source>
        <translation>カテゴリを削除</translation>
    </message>
    <message>
        <source>Delete Subcategory</source>
        <translation>サブカテゴリを削除</translation>
    </message>
    <message>
        <source>Delete Item Type</source>
        <translation>品目タイプを削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Items will become uncategorized.</source>
        <translation>「%1」を削除しますか？品目は未分類になります。</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>Item created</source>
        <translation>品目を作成しました</translation>
    </message>
    <message>
        <source>Item saved</source>
        <translation>品目を保存しました</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>設定を保存しました</translation>
    </message>
    <message>
        <source>Labels queued for reprint</source>
        <translation>再印刷用のラベルをキューに追加しました</translation>
    </message>
    <message>
        <source>Unit added</source>
        <translation>ユニットを追加しました</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>ユニットを追加しました</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>メールを送信しました</translation>
    </message>
    <message>
        <source>Opened in mail app</source>
        <translation>メールアプリで開きました</translation>
    </message>
    <message>
        <source>Signature saved</source>
        <translation>署名を保存しました</translation>
    </message>
    <message>
        <source>Work order saved</source>
        <translation>作業指示を保存しました</translation>
    </message>
    <message>
        <source>Work order created</source>
        <translation>作業指示を作成しました</translation>
    </message>
    <message>
        <source>Order created</source>
        <translation>オーダーを作成しました</translation>
    </message>
    <message>
        <source>Order updated</source>
        <translation>オーダーを更新しました</translation>
    </message>
    <message>
        <source>Order deleted</source>
        <translation>オーダーを削除しました</translation>
    </message>
    <message>
        <source>Template saved</source>
        <translation>テンプレートを保存しました</translation>
    </message>
    <message>
        <source>Customer saved</source>
        <translation>顧客を保存しました</translation>
    </message>
    <message>
        <source>Customer created</source>
        <translation>顧客を作成しました</translation>
    </message>
    <message>
        <source>Design saved</source>
        <translation>デザインを保存しました</translation>
    </message>
    <message>
        <source>Status update emailed</source>
        <translation>ステータスの更新をメールで送信しました</translation>
    </message>
    <message>
        <source>Email opened in mail app</source>
        <translation>メールアプリでメールを開きました</translation>
    </message>
    <message>
        <source>Printer list refreshed</source>
        <translation>プリンター一覧を更新しました</translation>
    </message>
    <message>
        <source>BOM saved</source>
        <translation>部品表を保存しました</translation>
    </message>
    <message>
        <source>Email settings saved</source>
        <translation>メール設定を保存しました</translation>
    </message>
    <message>
        <source>Template reset to default</source>
        <translation>テンプレートをデフォルトに戻しました</translation>
    </message>
    <message>
        <source>Automatic work-order e-mails could not be sent: no mail program opened. Set up sending under Settings → Email.</source>
        <translation>作業指示の自動メールを送信できませんでした。メールプログラムが開きません。「設定」→「メール」で送信方法を設定してください。</translation>
    </message>
    <message>
        <source>Square disconnected</source>
        <translation>Squareの接続を解除しました</translation>
    </message>
    <message>
        <source>Shopify disconnected</source>
        <translation>Shopifyの接続を解除しました</translation>
    </message>
    <message>
        <source>Google Sheets disconnected</source>
        <translation>Google Sheetsの接続を解除しました</translation>
    </message>
    <message>
        <source>Import selection updated</source>
        <translation>インポート対象を更新しました</translation>
    </message>
    <message>
        <source>Conflicts resolved</source>
        <translation>競合を解決しました</translation>
    </message>
    <message>
        <source>Invalid Shopify domain format</source>
        <translation>Shopifyのドメインの形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>TokenStoreNotice</name>
    <message>
        <source>No keyring is available: your sign-in and API keys are kept only until Quenbridge quits.</source>
        <translation>キーリングを利用できません: サインイン情報と API キーは Quenbridge を終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>The keyring holds no key for the sign-in and API keys stored earlier. Unlock the keyring and restart Quenbridge, or start over with a new key.</source>
        <translation>以前に保存したサインイン情報と API キーの鍵がキーリングにありません。キーリングのロックを解除して Quenbridge を再起動するか、新しい鍵でやり直してください。</translation>
    </message>
    <message>
        <source>Start Over…</source>
        <translation>やり直す…</translation>
    </message>
    <message>
        <source>Start over with a new key?</source>
        <translation>新しい鍵でやり直しますか?</translation>
    </message>
    <message>
        <source>The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter your API keys again.</source>
        <translation>以前に保存したサインイン情報と API キーは開かずに別に保管されます。もう一度サインインし、API キーを入力し直す必要があります。</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Start over failed: the keyring did not store a new key.</source>
        <translation>やり直せませんでした: キーリングが新しい鍵を保存しませんでした。</translation>
    </message>
    <message>
        <source>The stored sign-in could not be read and was set aside.</source>
        <translation>保存されたサインイン情報を読み取れなかったため、別に保管しました。</translation>
    </message>
</context>
<context>
    <name>UnitActions</name>
    <message>
        <source>%1 unit(s) queued for labels</source>
        <translation>%1 台のラベルをキューに追加しました</translation>
    </message>
    <message>
        <source>Delete %1 Unit?</source>
        <translation>%1 台のユニットを削除しますか？</translation>
    </message>
    <message>
        <source>Delete %1 Units?</source>
        <translation>%1 台のユニットを削除しますか？</translation>
    </message>
    <message>
        <source>Deleted %1 unit(s)</source>
        <translation>%1 台を削除しました</translation>
    </message>
</context>
<context>
    <name>UnitChoices</name>
    <message>
        <source>Units Per %1</source>
        <translation>%1 あたりの数量</translation>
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
        <translation>品目</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>販売店</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Mfg Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>リビジョン</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>WOTemplateChecklistEditor</name>
    <message>
        <source>Add Checklist Item</source>
        <translation>チェックリスト項目を追加</translation>
    </message>
    <message>
        <source>Checklist item</source>
        <translation>チェックリスト項目</translation>
    </message>
    <message>
        <source>Text field</source>
        <translation>テキストフィールド</translation>
    </message>
    <message>
        <source>Include a notes text field</source>
        <translation>メモ欄を含める</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>WOTemplateFieldsEditor</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Add Custom Field</source>
        <translation>カスタムフィールドを追加</translation>
    </message>
    <message>
        <source>Field label</source>
        <translation>フィールド名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Options (comma-separated)</source>
        <translation>選択肢（カンマ区切り）</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormModel</name>
    <message>
        <source>Edit Template</source>
        <translation>テンプレートを編集</translation>
    </message>
    <message>
        <source>Add Template</source>
        <translation>テンプレートを追加</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>WOTemplateFormView</name>
    <message>
        <source>Checklist Items</source>
        <translation>チェックリスト項目</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>カスタムフィールド</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Template Details</source>
        <translation>テンプレートの詳細</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Default Values</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Default Title</source>
        <translation>既定のタイトル</translation>
    </message>
    <message>
        <source>Default Description</source>
        <translation>既定の説明</translation>
    </message>
    <message>
        <source>Default Notes</source>
        <translation>既定のメモ</translation>
    </message>
    <message>
        <source>Header / Terms</source>
        <translation>ヘッダー / 条件</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsModel</name>
    <message>
        <source>%1 checklist</source>
        <translation>チェックリスト %1</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>フィールド %1</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>テンプレート&quot;%1&quot;を削除しますか？</translation>
    </message>
</context>
<context>
    <name>WOTemplatesSettingsView</name>
    <message>
        <source>Add Template</source>
        <translation>テンプレートを追加</translation>
    </message>
    <message>
        <source>No Templates</source>
        <translation>テンプレートがありません</translation>
    </message>
    <message>
        <source>Create work order templates to speed up common tasks.</source>
        <translation>作業指示書のテンプレートを作成して、よくある作業を素早く済ませましょう。</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>テンプレートを削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>WorkOrderCardView</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>%1 complete</source>
        <translation>%1 完了</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>メール送信済み</translation>
    </message>
    <message>
        <source>Has terms</source>
        <translation>条件あり</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>署名済み</translation>
    </message>
</context>
<context>
    <name>WorkOrderChecklistSection</name>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Notes...</source>
        <translation>メモ...</translation>
    </message>
</context>
<context>
    <name>WorkOrderColumnView</name>
    <message>
        <source>No orders</source>
        <translation>作業指示なし</translation>
    </message>
</context>
<context>
    <name>WorkOrderCsv</name>
    <message>
        <source>Importing work orders…</source>
        <translation>作業指示をインポートしています…</translation>
    </message>
    <message>
        <source>The template no longer exists.</source>
        <translation>テンプレートはもう存在しません。</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomFieldsSection</name>
    <message>
        <source>Custom Fields</source>
        <translation>カスタムフィールド</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>選択...</translation>
    </message>
</context>
<context>
    <name>WorkOrderCustomerSection</name>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Search customers...</source>
        <translation>顧客を検索...</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>顧客名</translation>
    </message>
    <message>
        <source>Customer Email</source>
        <translation>顧客のメール</translation>
    </message>
    <message>
        <source>Customer Phone</source>
        <translation>顧客の電話番号</translation>
    </message>
    <message>
        <source>Customer Company</source>
        <translation>顧客の会社</translation>
    </message>
    <message>
        <source>Customer Address</source>
        <translation>顧客の住所</translation>
    </message>
    <message>
        <source>Create customer record on save</source>
        <translation>保存時に顧客レコードを作成</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailModel</name>
    <message>
        <source>Email sent %1</source>
        <translation>メール送信済み %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>WorkOrderDetailView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Sending email</source>
        <translation>メール送信中</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>会社</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>依頼日</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Custom Fields</source>
        <translation>カスタムフィールド</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>No signature captured</source>
        <translation>署名はまだありません</translation>
    </message>
    <message>
        <source>Sign Now</source>
        <translation>今すぐ署名</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>作業指示を削除</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormModel</name>
    <message>
        <source>Edit Work Order</source>
        <translation>作業指示を編集</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>作業指示を作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
</context>
<context>
    <name>WorkOrderFormView</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Date Requested</source>
        <translation>依頼日</translation>
    </message>
    <message>
        <source>Requested</source>
        <translation>依頼日</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Header / Terms &amp; Conditions</source>
        <translation>ヘッダー / 利用規約</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>WorkOrderListModel</name>
    <message>
        <source>No Work Orders</source>
        <translation>作業指示はありません</translation>
    </message>
    <message>
        <source>No %1 Orders</source>
        <translation>%1の作業指示はありません</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1件選択</translation>
    </message>
    <message>
        <source>Change status of %1 work orders to &quot;%2&quot;?</source>
        <translation>%1件の作業指示のステータスを「%2」に変更しますか？</translation>
    </message>
    <message>
        <source>Delete %1 Work Orders</source>
        <translation>%1件の作業指示を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1 work orders? This action cannot be undone.</source>
        <translation>%1件の作業指示を削除してもよろしいですか？この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &quot;%1&quot;?</source>
        <translation>「%1」を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>Successfully imported 1 work order.</source>
        <translation>1件の作業指示を読み込みました。</translation>
    </message>
    <message>
        <source>Successfully imported %1 work orders.</source>
        <translation>%1件の作業指示を読み込みました。</translation>
    </message>
    <message>
        <source>Import failed: %1</source>
        <translation>読み込みに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>WorkOrderListView</name>
    <message>
        <source>Work Orders</source>
        <translation>作業指示</translation>
    </message>
    <message>
        <source>Search by title, customer, description, or tag...</source>
        <translation>タイトル、顧客、説明、タグで検索...</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Create Work Order</source>
        <translation>作業指示を作成</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>ステータスを変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <source>Manage Templates</source>
        <translation>テンプレートを管理</translation>
    </message>
    <message>
        <source>Export Sample CSV</source>
        <translation>サンプルCSVを書き出す</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>CSVから読み込む</translation>
    </message>
    <message>
        <source>Blank Work Order</source>
        <translation>空の作業指示</translation>
    </message>
    <message>
        <source>All Templates</source>
        <translation>すべてのテンプレート</translation>
    </message>
    <message>
        <source>Create a work order to track repairs and projects.</source>
        <translation>作業指示を作成して修理やプロジェクトを管理しましょう。</translation>
    </message>
    <message>
        <source>Delete Work Order</source>
        <translation>作業指示を削除</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSVファイル (*.csv)</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>読み込み完了</translation>
    </message>
    <message>
        <source>Work Order Templates</source>
        <translation>作業指示書テンプレート</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>WorkOrderMenus</name>
    <message>
        <source>Change Status</source>
        <translation>ステータスを変更</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>WorkOrderPrintSheet</name>
    <message>
        <source>Print Options</source>
        <translation>印刷オプション</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Full Work Order</source>
        <translation>作業指示書全体</translation>
    </message>
    <message>
        <source>Print a full 8.5&quot; x 11&quot; work order with your business branding, customer info, checklist, and signature line.</source>
        <translation>ビジネスのブランド、顧客情報、チェックリスト、署名欄を含む 8.5&quot; x 11&quot; の作業指示書全体を印刷します。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Work Order Tag</source>
        <translation>作業指示タグ</translation>
    </message>
    <message>
        <source>Print a small label tag for the work order.</source>
        <translation>作業指示用の小さなラベルタグを印刷します。</translation>
    </message>
    <message>
        <source>Label Size</source>
        <translation>ラベルサイズ</translation>
    </message>
    <message>
        <source>Print Tag</source>
        <translation>タグを印刷</translation>
    </message>
    <message>
        <source>Select size...</source>
        <translation>サイズを選択...</translation>
    </message>
</context>
<context>
    <name>WorkOrderStatus</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>作業中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>WorkOrderTableModel</name>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>期限日</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>WorkOrderTagPreview</name>
    <message>
        <source>Due: </source>
        <translation>期限: </translation>
    </message>
</context>
<context>
    <name>WorkOrderTagsSection</name>
    <message>
        <source>Progress Tags</source>
        <translation>進捗タグ</translation>
    </message>
</context>
<context>
    <name>WorkProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
