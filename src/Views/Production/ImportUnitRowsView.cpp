/*
 * Joins the row model and the delegate into a list that never scrolls on its own. After each
 * refresh the view is fixed to the summed height of its rows, leaving scrolling to whatever
 * contains it. Clicks reach the preview through the delegate, the space key and the customer menu
 * reach it from here. None of them refreshes the list, so refresh must be called once the preview
 * has changed.
 */
#include "Views/Production/ImportUnitRowsView.h"

#include "Models/QBCustomer.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Production/ImportUnitRowDelegate.h"
#include "Views/Production/ImportUnitRowsModel.h"
#include "Views/Production/ProductionImportPreviewModel.h"

#include <QKeyEvent>
#include <QMenu>

ImportUnitRowsView::ImportUnitRowsView(ProductionImportPreviewModel& preview, int groupIdx, QWidget* parent)
    : QListView(parent)
    , m_preview(preview)
    , m_groupIdx(groupIdx)
    , m_rows(new ImportUnitRowsModel(preview, groupIdx, this))
    , m_delegate(new ImportUnitRowDelegate(preview, groupIdx, this))
{
    setObjectName(QStringLiteral("importUnitRows"));
    setModel(m_rows);
    setItemDelegate(m_delegate);
    setFrameShape(QFrame::NoFrame);
    // The sheet's background shows through.
    viewport()->setAutoFillBackground(false);
    // Without selection the view still keeps a current index, and that is what the space key acts
    // on.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    setAccessibleName(tr("Units"));
    connect(m_delegate, &ImportUnitRowDelegate::customerMenuRequested, this, [this](int unitIdx, QPoint at) {
        QMenu* menu = customerMenu(unitIdx, this);
        // popup returns at once and each request builds a new menu, so the menu must delete itself
        // on closing or they would pile up under the view.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    });
    refresh();
}

void ImportUnitRowsView::refresh()
{
    // The model goes first, since the height and visibility below are taken from its new rows.
    m_rows->refresh();
    setFixedHeight(m_rows->contentHeight());
    // With no rows left the view hides, so it takes no room in the surrounding layout.
    setVisible(m_rows->rowCount() > 0);
    viewport()->update();
}

QRect ImportUnitRowsView::rowRect(int row) const
{
    return visualRect(m_rows->index(row));
}

void ImportUnitRowsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
        m_preview.toggleUnit(m_groupIdx, currentIndex().data(ImportUnitRowsModel::UnitIndexRole).toInt());
        return;
    }
    QListView::keyPressEvent(event);
}

// Builds the menu without showing it; the parent owns it. An index out of range gives an empty
// menu instead of null, so callers need no check. The actions capture the unit's position, which
// has to mean the same unit until one is picked.
QMenu* ImportUnitRowsView::customerMenu(int unitIdx, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("customerMenu"));
    const auto& groups = m_preview.groups();
    if (m_groupIdx >= groups.size() || unitIdx < 0 || unitIdx >= groups[m_groupIdx].units.size())
        return menu;
    const QString name = groups[m_groupIdx].units[unitIdx].customer.value_or(QString());
    const QColor color = AppTheme::textPrimary().resolved(*this);
    // The automatic entry appears only if the preview finds a match for the name; a unit without a
    // customer is looked up with an empty name.
    if (const QBCustomer* automatic = m_preview.automaticMatch(name)) {
        menu->addAction(SymbolImage::icon(QStringLiteral("checkmark.circle"), color),
                        tr("Auto: %1").arg(automatic->fullName()), this,
                        [this, unitIdx] { m_preview.chooseAutomaticCustomer(m_groupIdx, unitIdx); });
    }
    QMenu* customers = menu->addMenu(tr("Match to Customer"));
    for (const QBCustomer* customer : m_preview.allCustomers()) {
        // The action keeps the identifier and not the pointer, and looks the customer up again
        // when picked. If it is gone by then, nothing is chosen.
        const PersistentIdentifier id = customer->persistentModelID();
        customers->addAction(customer->fullName(), this, [this, unitIdx, id] {
            // The list may have changed while the menu was open.
            for (const QBCustomer* listed : m_preview.allCustomers()) {
                if (listed->persistentModelID() == id)
                    m_preview.chooseCustomer(m_groupIdx, unitIdx, *listed);
            }
        });
    }
    menu->addSeparator();
    menu->addAction(SymbolImage::icon(QStringLiteral("text.quote"), color), tr("Keep as Text"), this,
                    [this, unitIdx] { m_preview.keepCustomerAsText(m_groupIdx, unitIdx); });
    return menu;
}
