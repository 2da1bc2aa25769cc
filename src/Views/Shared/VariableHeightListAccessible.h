#pragma once

#include <QAccessibleWidget>
#include <QHash>

class VariableHeightListView;

// What assistive technology reads of a VariableHeightListView: a list whose
// children are its rows, each named by its accessible or display text and
// placed where the row is drawn, as QListView's rows read. A row's
// interface is made when it is first asked for, so a long list costs
// nothing until one reads it.
class VariableHeightListAccessible : public QAccessibleWidget {
public:
    explicit VariableHeightListAccessible(VariableHeightListView* view);
    ~VariableHeightListAccessible() override;
    VariableHeightListAccessible(const VariableHeightListAccessible&) = delete;
    VariableHeightListAccessible& operator=(const VariableHeightListAccessible&) = delete;

    // For QAccessible::installFactory.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    VariableHeightListView* view() const;

    mutable QHash<int, QAccessible::Id> m_rows;
};
