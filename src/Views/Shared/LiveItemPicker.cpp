#include "Views/Shared/LiveItemPicker.h"

#include "Views/Shared/LiveItemChoices.h"
#include "Views/Shared/RecordPicker.h"

#include <QListView>
#include <QSignalBlocker>

namespace {

constexpr int kLiveItemPickerCharacters = 18;

// The shared choices behind one picker's own first entry, `none`: each
// picker has one, and none copies the items.
class NoneFirstChoices : public QAbstractListModel {
public:
    NoneFirstChoices(LiveItemChoices& choices, const QString& none, QObject* parent)
        : QAbstractListModel(parent), m_choices(choices), m_none(none)
    {
        connect(&choices, &QAbstractItemModel::modelAboutToBeReset, this, &NoneFirstChoices::beginResetModel);
        connect(&choices, &QAbstractItemModel::modelReset, this, &NoneFirstChoices::endResetModel);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_choices.rowCount() + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() > 0)
            return m_choices.data(m_choices.index(index.row() - 1), role);
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_none;
        return role == LiveItemChoices::kItemRole ? RecordPicker::valueOf(nullptr) : QVariant();
    }

private:
    LiveItemChoices& m_choices;
    QString m_none;
};

}

LiveItemPicker::LiveItemPicker(LiveItemChoices& choices, const QString& none, QWidget* parent)
    : QComboBox(parent), m_choices(choices)
{
    // Measuring every entry for the picker's width would read a whole shop's names.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLiveItemPickerCharacters);
    setModel(new NoneFirstChoices(choices, none, this));
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_item = m_choices.itemAt(index - 1);
        showItem();
        Q_EMIT itemChosen();
    });
    connect(model(), &QAbstractItemModel::modelReset, this, &LiveItemPicker::showItem);
    showItem();
}

void LiveItemPicker::setItem(QBInventoryItem* item)
{
    m_item = item;
    showItem();
}

void LiveItemPicker::showItem()
{
    const QSignalBlocker block(this);
    const int row = m_item ? m_choices.rowOf(m_item) : -1;
    if (m_item && row < 0) {
        setPlaceholderText(LiveItemChoices::choiceText(*m_item));
        setCurrentIndex(-1);
        return;
    }
    setPlaceholderText(QString());
    setCurrentIndex(row + 1);
}
