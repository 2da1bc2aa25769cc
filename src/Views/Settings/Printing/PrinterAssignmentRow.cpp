/*
 * Shows one label size with a picker of printers. Choices and the stored printer come in through
 * showChoices, which refills the picker when needed and moves its selection; a user's pick goes
 * out as the picked signal and nothing is saved here. m_choices mirrors the picker's entries index
 * by index, so the index of a pick leads straight to its choice. The two must therefore change
 * together.
 */
#include "Views/Settings/Printing/PrinterAssignmentRow.h"

#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Views/Shared/ThemedLabel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

using Choice = PrinterAssignmentModel::Choice;

constexpr int kAssignmentArrowSize = 11;

}

PrinterAssignmentRow::PrinterAssignmentRow(QBLabelTemplate& labelSize, QWidget* parent)
    : QFrame(parent)
    , m_labelSize(labelSize)
    , m_name(ThemedLabel::make(labelSize.name(), AppTheme::label(), ThemedText::Level::Primary, this))
    , m_picker(new QComboBox(this))
{
    setObjectName(QStringLiteral("printerAssignmentRow"));
    // The rule names this object so that the labels and the picker inside do not inherit the
    // background. The colour is fixed at construction, so a palette change needs a new row.
    setStyleSheet(QStringLiteral("#printerAssignmentRow { background-color: %1; border-radius: 6px; }")
                      .arg(StyleProperty::colorText(AppTheme::surface().resolved(*this))));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(m_name);
    QLabel* dimensions = ThemedLabel::make(labelSize.dimensionLabel(), AppTheme::monoCaption(),
                                           ThemedText::Level::Tertiary, this);
    dimensions->setObjectName(QStringLiteral("templateDimensions"));
    text->addWidget(dimensions);
    row->addLayout(text);
    row->addStretch(1);
    row->addWidget(ThemedLabel::symbol(QStringLiteral("arrow.right"), AppTheme::textTertiary().resolved(*this),
                                       kAssignmentArrowSize, this));

    m_picker->setObjectName(QStringLiteral("printerPicker"));
    m_picker->setAccessibleName(labelSize.name());
    m_picker->setFixedWidth(kPickerWidth);
    row->addWidget(m_picker);
    // Only a user's pick writes: a refill or a selection made here does not.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        // A heading matches neither case below, so it emits nothing even if it is activated.
        if (index < 0 || index >= m_choices.size())
            return;
        const Choice& choice = m_choices.at(index);
        if (choice.kind == Choice::Kind::Printer)
            Q_EMIT picked(choice.printerName);
        else if (choice.kind == Choice::Kind::NotAssigned)
            Q_EMIT picked(std::nullopt);
    });
}

void PrinterAssignmentRow::showChoices(const QList<Choice>& choices, const std::optional<QString>& stored)
{
    const QSignalBlocker quiet(m_picker);
    // An unchanged list keeps the picker's items, and only the selection below is worked out
    // again.
    if (choices != m_choices) {
        m_choices = choices;
        m_picker->clear();
        // Relies on the item model a QComboBox creates by default. With another kind of model set,
        // the cast would give null.
        auto* items = qobject_cast<QStandardItemModel*>(m_picker->model());
        for (const Choice& choice : choices) {
            m_picker->addItem(choice.text);
            if (choice.kind == Choice::Kind::Heading) {
                // addItem appends, so the last item is the heading just added. Without these flags
                // neither mouse nor keyboard can choose it.
                QStandardItem* heading = items->item(m_picker->count() - 1);
                heading->setFlags(heading->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
                QFont font = heading->font();
                font.setBold(true);
                heading->setFont(font);
            }
        }
    }
    // With "Not assigned", a heading, A and B, a stored B selects 3, none selects 0, and an
    // unknown C stays at -1, which shows nothing.
    int selected = -1;
    for (int index = 0; index < m_choices.size(); ++index) {
        const Choice& choice = m_choices.at(index);
        const bool matches = stored ? choice.kind == Choice::Kind::Printer && choice.printerName == *stored
                                    : choice.kind == Choice::Kind::NotAssigned;
        if (matches) {
            selected = index;
            break;
        }
    }
    // Needed for -1 too: adding the first item to an empty QComboBox makes it current by itself.
    m_picker->setCurrentIndex(selected);
}
