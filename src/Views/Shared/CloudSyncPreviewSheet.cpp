#include "Views/Shared/CloudSyncPreviewSheet.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/BadgeLabel.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>

namespace {

constexpr int kPreviewHeaderSymbolSize = 22;
constexpr int kPreviewEmptySymbolSize = 34;
constexpr int kPreviewChevronSize = 10;
constexpr int kPreviewRowSymbolSize = 11;
constexpr int kPreviewSymbolColumn = 14;
constexpr qreal kPreviewBadgePoints = 10;
constexpr qreal kPreviewActionPoints = 9;

int countOfAction(const QList<CloudPullPreviewItem>& items, QStringView action)
{
    return int(std::count_if(items.begin(), items.end(),
                             [action](const CloudPullPreviewItem& item) { return item.action == action; }));
}

QLabel* previewTextLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}

CloudSyncPreviewSheet::CloudSyncPreviewSheet(CloudPullPreview preview, std::function<void()> onConfirm,
                                             std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), m_preview(std::move(preview)), m_onConfirm(std::move(onConfirm)),
      m_onCancel(std::move(onCancel)), m_groups(groupedByEntity(m_preview))
{
    setObjectName(QStringLiteral("cloudSyncPreviewSheet"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(new Divider(this));
    column->addWidget(m_preview.items.isEmpty() ? buildEmptyState() : buildList(), 1);
    column->addWidget(new Divider(this));
    column->addWidget(buildFooter());
}

QDialog* CloudSyncPreviewSheet::present(QWidget* parent, CloudPullPreview preview, std::function<void()> onConfirm,
                                        std::function<void()> onCancel)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("cloudSyncPreviewDialog"));
    sheet->setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* form = new CloudSyncPreviewSheet(std::move(preview), std::move(onConfirm), onCancel, sheet);
    // Escape and the window's close button leave as "Cancel" does.
    connect(sheet, &QDialog::rejected, sheet, [onCancel] { onCancel(); });
    FormSheet::present(sheet, form, tr("Cloud Sync Preview"));
    return sheet;
}

QList<CloudSyncPreviewSheet::Group> CloudSyncPreviewSheet::groupedByEntity(const CloudPullPreview& preview)
{
    // QString's ordering compares UTF-16 units, which is not code-point
    // order beyond the basic plane; UCS-4 is.
    std::map<QList<uint>, Group> byKey;
    for (const CloudPullPreviewItem& item : preview.items) {
        Group& group = byKey[item.entity.toUcs4()];
        group.entity = item.entity;
        group.items.append(item);
    }
    QList<Group> groups;
    for (auto& [key, group] : byKey)
        groups.append(std::move(group));
    return groups;
}

QString CloudSyncPreviewSheet::summaryText(const CloudPullPreview& preview)
{
    QStringList parts;
    if (const qsizetype created = preview.newCount())
        parts.append(QStringLiteral("%1 new").arg(created));
    if (const qsizetype updated = preview.updatedCount())
        parts.append(QStringLiteral("%1 updated").arg(updated));
    if (const qsizetype deleted = preview.deletedCount())
        parts.append(QStringLiteral("%1 deleted").arg(deleted));
    return parts.isEmpty() ? QStringLiteral("No changes") : parts.join(QStringLiteral(", "));
}

QString CloudSyncPreviewSheet::groupTitle(const QString& entity)
{
    QStringList words = entity.split(u'_');
    for (QString& word : words) {
        if (!word.isEmpty())
            word = word.left(1).toUpper() + word.mid(1).toLower();
    }
    return words.join(u' ');
}

QList<CloudSyncPreviewSheet::Badge> CloudSyncPreviewSheet::badges(const Group& group)
{
    QList<Badge> found;
    if (const int created = countOfAction(group.items, u"create"))
        found.append({QStringLiteral("+%1").arg(created), AppTheme::success()});
    if (const int updated = countOfAction(group.items, u"update"))
        found.append({QStringLiteral("%1 mod").arg(updated), AppTheme::accent()});
    if (const int deleted = countOfAction(group.items, u"delete"))
        found.append({QStringLiteral("-%1").arg(deleted), AppTheme::danger()});
    return found;
}

QString CloudSyncPreviewSheet::actionIcon(const QString& action)
{
    if (action == u"create")
        return QStringLiteral("plus.circle.fill");
    if (action == u"update")
        return QStringLiteral("pencil.circle.fill");
    if (action == u"delete")
        return QStringLiteral("minus.circle.fill");
    return QStringLiteral("circle.fill");
}

QColor CloudSyncPreviewSheet::actionColor(const QString& action, const QWidget& where)
{
    if (action == u"create")
        return AppTheme::success();
    if (action == u"update")
        return AppTheme::accent();
    if (action == u"delete")
        return AppTheme::danger();
    return AppTheme::textTertiary().resolved(where);
}

QString CloudSyncPreviewSheet::confirmLabel(const CloudPullPreview& preview)
{
    const qsizetype count = preview.items.size();
    if (count == 0)
        return tr("Close");
    // Two texts rather than an English plural suffix, which no other language forms so.
    return count == 1 ? tr("Sync 1 Change") : tr("Sync %1 Changes").arg(count);
}

QStringList CloudSyncPreviewSheet::shownRows(const QString& entity) const
{
    QStringList rows;
    QWidget* container = m_rows.value(entity);
    if (!container || !isExpanded(entity))
        return rows;
    for (const ElidedLabel* name : container->findChildren<ElidedLabel*>())
        rows.append(name->text());
    return rows;
}

QWidget* CloudSyncPreviewSheet::buildHeader()
{
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->addWidget(ThemedLabel::symbol(QStringLiteral("cloud.fill"), AppTheme::accent(), kPreviewHeaderSymbolSize, header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(ThemedLabel::make(tr("Cloud Sync Preview"), AppTheme::subheading(), ThemedText::Level::Primary, header));
    m_summary = ThemedLabel::make(summaryText(m_preview), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary,
                                  header);
    m_summary->setObjectName(QStringLiteral("previewSummary"));
    titles->addWidget(m_summary);
    row->addLayout(titles);
    row->addStretch(1);
    return header;
}

QWidget* CloudSyncPreviewSheet::buildList()
{
    auto* scroll = new ColumnScrollArea(this);
    scroll->setObjectName(QStringLiteral("previewList"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Group& group : m_groups)
        column->addWidget(buildGroup(group, content));
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

QWidget* CloudSyncPreviewSheet::buildEmptyState()
{
    m_empty = new QWidget(this);
    m_empty->setObjectName(QStringLiteral("previewEmptyState"));
    auto* column = new QVBoxLayout(m_empty);
    column->setSpacing(12);
    column->addStretch(1);
    column->addWidget(ThemedLabel::symbol(QStringLiteral("checkmark.circle"), AppTheme::success(),
                                          kPreviewEmptySymbolSize, m_empty),
                      0, Qt::AlignHCenter);
    column->addWidget(ThemedLabel::make(tr("Everything is up to date"), AppTheme::label(), ThemedText::Level::Secondary,
                                        m_empty),
                      0, Qt::AlignHCenter);
    column->addWidget(ThemedLabel::make(tr("No remote changes to pull."), AppTheme::captionAdaptive(),
                                        ThemedText::Level::Tertiary, m_empty),
                      0, Qt::AlignHCenter);
    column->addStretch(1);
    return m_empty;
}

QWidget* CloudSyncPreviewSheet::buildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 12, 12, 12);
    m_cancel = new QPushButton(tr("Cancel"), footer);
    m_cancel->setObjectName(QStringLiteral("previewCancel"));
    m_cancel->setAutoDefault(false);
    row->addWidget(m_cancel);
    row->addStretch(1);
    m_confirm = new QPushButton(confirmLabel(m_preview), footer);
    m_confirm->setObjectName(QStringLiteral("previewConfirm"));
    m_confirm->setDefault(true);
    ProminentButtonStyle::apply(m_confirm);
    row->addWidget(m_confirm);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_onCancel(); });
    connect(m_confirm, &QPushButton::clicked, this, [this] { m_onConfirm(); });
    return footer;
}

QWidget* CloudSyncPreviewSheet::buildGroup(const Group& group, QWidget* parent)
{
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* surface = new RoundedBox([](const QWidget& box) { return AppTheme::surface().resolved(box); }, 0, section);
    auto* surfaceLayout = new QVBoxLayout(surface);
    surfaceLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QPushButton(surface);
    header->setObjectName(QStringLiteral("previewGroup_") + group.entity);
    header->setFlat(true);
    header->setAutoDefault(false);
    header->setCursor(Qt::PointingHandCursor);
    header->setAccessibleName(groupTitle(group.entity));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    QLabel* chevron = ThemedLabel::symbol(QStringLiteral("chevron.right"), AppTheme::textTertiary().resolved(*this),
                                          kPreviewChevronSize, header);
    chevron->setFixedWidth(kPreviewSymbolColumn);
    chevron->setAlignment(Qt::AlignCenter);
    row->addWidget(chevron);
    row->addWidget(ThemedLabel::make(groupTitle(group.entity), AppTheme::label(), ThemedText::Level::Primary, header));
    row->addStretch(1);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(4);
    for (const Badge& badge : badges(group)) {
        QLabel* label = BadgeLabel::make(badge.text, AppTheme::fontOfSize(kPreviewBadgePoints, QFont::Bold, true),
                                         badge.color, BadgeLabel::wash(badge.color), QMargins(6, 2, 6, 2), 4, header);
        label->setObjectName(QStringLiteral("previewBadge"));
        badgeRow->addWidget(label);
    }
    row->addLayout(badgeRow);
    header->setMinimumHeight(row->sizeHint().height());
    surfaceLayout->addWidget(header);
    column->addWidget(surface);

    auto* rows = new QWidget(section);
    auto* rowColumn = new QVBoxLayout(rows);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(0);
    rows->hide();
    m_rows.insert(group.entity, rows);
    column->addWidget(rows);
    column->addWidget(new Divider(section));
    m_headers.append(header);

    const QString entity = group.entity;
    connect(header, &QPushButton::clicked, this, [this, entity, chevron] {
        toggle(entity);
        chevron->setPixmap(SymbolImage::pixmap(isExpanded(entity) ? QStringLiteral("chevron.down")
                                                                  : QStringLiteral("chevron.right"),
                                               AppTheme::textTertiary().resolved(*this), kPreviewChevronSize,
                                               devicePixelRatioF()));
    });
    return section;
}

QWidget* CloudSyncPreviewSheet::buildRow(const CloudPullPreviewItem& item, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(28, 4, 12, 4);
    row->setSpacing(8);
    const QColor color = actionColor(item.action, *this);
    QLabel* symbol = ThemedLabel::symbol(actionIcon(item.action), color, kPreviewRowSymbolSize, line);
    symbol->setFixedWidth(kPreviewSymbolColumn);
    symbol->setAlignment(Qt::AlignCenter);
    row->addWidget(symbol);
    auto* name = new ElidedLabel(line);
    name->setText(item.displayName);
    name->setFont(AppTheme::monoCaptionAdaptive());
    ThemedText::apply(name, ThemedText::Level::Secondary);
    row->addWidget(name, 1);
    row->addWidget(previewTextLabel(item.action.toUpper(), AppTheme::fontOfSize(kPreviewActionPoints, QFont::Bold, true),
                                    color, line));
    return line;
}

void CloudSyncPreviewSheet::toggle(const QString& entity)
{
    QWidget* rows = m_rows.value(entity);
    if (!rows)
        return;
    if (m_expanded.remove(entity)) {
        rows->hide();
        return;
    }
    m_expanded.insert(entity);
    if (rows->layout()->isEmpty()) {
        for (const Group& group : m_groups) {
            if (group.entity != entity)
                continue;
            for (const CloudPullPreviewItem& item : group.items)
                rows->layout()->addWidget(buildRow(item, rows));
        }
    }
    rows->show();
}
