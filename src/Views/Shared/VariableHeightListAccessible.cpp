/*
 * Presents a list view's rows to assistive technology as child interfaces. child() makes a row's
 * interface on request and remembers its id under the row number; since the interface follows its
 * row through a persistent index, each reuse first checks that it still stands at that number.
 * Text, state and geometry are read from the model and view at the time of the call, and screen
 * points are mapped to the viewport and back.
 */
#include "Views/Shared/VariableHeightListAccessible.h"

#include "Views/Shared/VariableHeightListView.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace {

// One row; it follows its row as rows are inserted above it and turns
// invalid when the row goes.
class VariableHeightRowAccessible : public QAccessibleInterface {
public:
    VariableHeightRowAccessible(VariableHeightListView* view, const QModelIndex& index) : m_view(view), m_index(index)
    {
    }

    int row() const { return m_index.row(); }

    // An interface can outlast both its view and its row; the methods that read the index check
    // this first.
    bool isValid() const override { return m_view && m_index.isValid(); }
    // A row has no QObject behind it, so Qt cannot find or drop its interface by object; the list
    // keeps ids instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        if (kind != QAccessible::Name)
            return {};
        const QString name = m_index.data(Qt::AccessibleTextRole).toString();
        return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect answers in viewport coordinates, while accessibility clients expect screen
        // coordinates.
        const QRect area = m_view->visualRect(m_index);
        return {m_view->viewport()->mapToGlobal(area.topLeft()), area.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
        const QRect area = m_view->visualRect(m_index);
        // A row scrolled out of the viewport remains a child of the list and is only flagged, so a
        // reader can still go through the whole list.
        state.offscreen = !m_view->viewport()->rect().intersects(area);
        state.invisible = state.offscreen;
        return state;
    }

private:
    QPointer<VariableHeightListView> m_view;
    QPersistentModelIndex m_index;
};

}

VariableHeightListAccessible::VariableHeightListAccessible(VariableHeightListView* view)
    : QAccessibleWidget(view, QAccessible::List)
{
}

VariableHeightListAccessible::~VariableHeightListAccessible()
{
    // Registered interfaces live until deleted by id, and no destroyed QObject does that for rows.
    for (const QAccessible::Id id : std::as_const(m_rows))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* VariableHeightListAccessible::create(const QString& className, QObject* object)
{
    // Qt asks the factories for the object's class and then for its base classes, so a subclass of
    // the view gets here too. Null leaves other classes to other factories.
    if (className == QLatin1String(VariableHeightListView::staticMetaObject.className()))
        return new VariableHeightListAccessible(static_cast<VariableHeightListView*>(object));
    return nullptr;
}

VariableHeightListView* VariableHeightListAccessible::view() const
{
    // The cast holds because the constructor accepts no other kind of widget.
    return static_cast<VariableHeightListView*>(widget());
}

int VariableHeightListAccessible::childCount() const
{
    const QAbstractItemModel* model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface* VariableHeightListAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // value() gives 0 for a row not remembered, and 0 is not a valid id.
    if (const QAccessible::Id known = m_rows.value(index)) {
        auto* row = static_cast<VariableHeightRowAccessible*>(QAccessible::accessibleInterface(known));
        // After an insertion at the top, the interface remembered under 2 reports row 3. child(2)
        // then deletes it and makes one for the row now at 2.
        if (row && row->isValid() && row->row() == index)
            return row;
        // Rows came or went: the row once here is asked for by its new place.
        QAccessible::deleteAccessibleInterface(known);
    }
    auto* row = new VariableHeightRowAccessible(view(), view()->model()->index(index, 0, view()->rootIndex()));
    m_rows.insert(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int VariableHeightListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* row = dynamic_cast<const VariableHeightRowAccessible*>(child);
    // The cast gives null for interfaces of other kinds, and the parent check turns away rows of
    // another list; both give -1.
    return row && row->isValid() && row->parent() == this ? row->row() : -1;
}

QAccessibleInterface* VariableHeightListAccessible::childAt(int x, int y) const
{
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}
