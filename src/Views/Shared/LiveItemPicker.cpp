#include "Views/Shared/LiveItemPicker.h"

#include "Theme/LiteralAmpersandStyle.h"
#include "Views/Shared/LiveItemChoices.h"
#include "Views/Shared/RecordPicker.h"

#include <QApplication>
#include <QListView>
#include <QSignalBlocker>

namespace {

constexpr int kLiveItemPickerCharacters = 18;

// The application's look, with the list dropping below the picker rather
// than laid over it: laying it over the picker measures every entry first,
// and a shop has a hundred thousand.
class ListBelowPickerStyle : public LiteralAmpersandStyle {
public:
    using LiteralAmpersandStyle::LiteralAmpersandStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : LiteralAmpersandStyle::styleHint(hint, option, widget, data);
    }
};

QStyle* listBelowPickerStyle()
{
    static QStyle* const style = [] {
        auto* shared = new ListBelowPickerStyle;
        shared->setParent(qApp);
        return shared;
    }();
    return style;
}

}

// One picker's entries over the shared choices: its own first entry, `none`,
// then the shared items, or only the picker's own item while the shared
// list is not read. Each picker has one, and none copies the items.
class LiveItemPicker::Entries : public QAbstractListModel {
public:
    Entries(LiveItemChoices& choices, const QString& none, QObject* parent)
        : QAbstractListModel(parent), m_choices(choices), m_none(none)
    {
        connect(&choices, &QAbstractItemModel::modelAboutToBeReset, this, &Entries::beginResetModel);
        connect(&choices, &QAbstractItemModel::modelReset, this, &Entries::endResetModel);
    }

    // The item shown while the shared list is not read.
    void setOwnItem(const QBInventoryItem* item)
    {
        if (m_choices.isRead() || item == m_ownItem) {
            m_ownItem = item;
            return;
        }
        beginResetModel();
        m_ownItem = item;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        if (!m_choices.isRead())
            return m_ownItem ? 2 : 1;
        return m_choices.rowCount() + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() > 0) {
            return m_choices.isRead() ? m_choices.data(m_choices.index(index.row() - 1), role)
                                      : LiveItemChoices::itemData(m_ownItem, role);
        }
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_none;
        return role == LiveItemChoices::kItemRole ? RecordPicker::valueOf(nullptr) : QVariant();
    }

private:
    LiveItemChoices& m_choices;
    QString m_none;
    const QBInventoryItem* m_ownItem = nullptr;
};

LiveItemPicker::LiveItemPicker(LiveItemChoices& choices, const QString& none, QWidget* parent)
    : QComboBox(parent), m_choices(choices), m_entries(new Entries(choices, none, this))
{
    // Measuring every entry for the picker's width would read a whole shop's names.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLiveItemPickerCharacters);
    setStyle(listBelowPickerStyle());
    setModel(m_entries);
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_item = m_choices.isRead() ? m_choices.itemAt(index - 1) : (index > 0 ? m_item : nullptr);
        showItem();
        Q_EMIT itemChosen();
    });
    connect(m_entries, &QAbstractItemModel::modelReset, this, &LiveItemPicker::showItem);
    showItem();
}

void LiveItemPicker::setItem(QBInventoryItem* item)
{
    m_item = item;
    showItem();
}

void LiveItemPicker::showPopup()
{
    m_choices.ensureRead();
    QComboBox::showPopup();
}

void LiveItemPicker::keyPressEvent(QKeyEvent* event)
{
    m_choices.ensureRead();
    QComboBox::keyPressEvent(event);
}

void LiveItemPicker::wheelEvent(QWheelEvent* event)
{
    m_choices.ensureRead();
    QComboBox::wheelEvent(event);
}

void LiveItemPicker::showItem()
{
    const QSignalBlocker block(this);
    m_entries->setOwnItem(m_item);
    if (!m_item) {
        setPlaceholderText(QString());
        setCurrentIndex(0);
        return;
    }
    const int row = m_choices.isRead() ? m_choices.rowOf(m_item) : 0;
    if (row < 0) {
        setPlaceholderText(LiveItemChoices::choiceText(*m_item));
        setCurrentIndex(-1);
        return;
    }
    setPlaceholderText(QString());
    setCurrentIndex(row + 1);
}
