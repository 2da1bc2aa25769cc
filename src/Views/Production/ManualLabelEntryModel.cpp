/*
 * Holds the values of one hand-made label and turns them into the placeholder map handed to the
 * print queue. Store changes to designs or templates reload the design list, and a chosen design
 * that has left the list is cleared. Each setter returns early on an unchanged value and otherwise
 * stores it and emits valuesChanged, so a listener may write a value back without starting a loop.
 */
#include "Views/Production/ManualLabelEntryModel.h"

#include "Models/LabelPlaceholder.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Views/Shared/LiveQuery.h"
#include "Views/Shared/SaveFeedback.h"

#include <QTimeZone>

ManualLabelEntryModel::ManualLabelEntryModel(ModelContext& context, PrintQueueService& printQueue,
                                             ToastManager& toasts, QObject* parent)
    : QObject(parent), m_context(context), m_printQueue(printQueue), m_toasts(toasts), m_mfgDate(Clock::now())
{
    connect(&m_context, &ModelContext::objectsDidChange, this, &ManualLabelEntryModel::onObjectsChanged);
    // Runs before a caller can connect to the signals, so a view must read the designs itself once
    // after construction.
    reloadDesigns();
}

void ManualLabelEntryModel::onObjectsChanged(const ChangeSet& changes)
{
    // A choice shows its design's label size.
    if (changes.touches(QBLabelDesign::entity()) || changes.touches(QBLabelTemplate::entity()))
        reloadDesigns();
}

void ManualLabelEntryModel::reloadDesigns()
{
    m_designs = LiveQuery::read<QBLabelDesign>(m_context, {},
                                               {FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)});
    Q_EMIT designsChanged();
    // Compares pointers only, so a design that has left the store is not dereferenced here. The
    // new list is announced first; clearing the choice then emits valuesChanged as well.
    if (m_selectedDesign && !m_designs.contains(m_selectedDesign))
        setSelectedDesign(nullptr);
}

void ManualLabelEntryModel::setSelectedDesign(QBLabelDesign* design)
{
    if (m_selectedDesign == design)
        return;
    m_selectedDesign = design;
    Q_EMIT valuesChanged();
}

void ManualLabelEntryModel::setSerial(const QString& serial)
{
    if (m_serial == serial)
        return;
    m_serial = serial;
    Q_EMIT valuesChanged();
}

void ManualLabelEntryModel::setProductName(const QString& name)
{
    if (m_productName == name)
        return;
    m_productName = name;
    Q_EMIT valuesChanged();
}

void ManualLabelEntryModel::setMfgDay(const QDate& day)
{
    if (!day.isValid() || day == m_mfgDate.date())
        return;
    // The zone is passed on explicitly, because QDateTime would otherwise assume local time.
    m_mfgDate = QDateTime(day, m_mfgDate.time(), m_mfgDate.timeZone());
    Q_EMIT valuesChanged();
}

void ManualLabelEntryModel::setIncludeMfgDate(bool include)
{
    if (m_includeMfgDate == include)
        return;
    m_includeMfgDate = include;
    Q_EMIT valuesChanged();
}

ManualLabelEntryModel::Fields ManualLabelEntryModel::buildFields() const
{
    const auto token = [](LabelPlaceholder placeholder) { return kLabelPlaceholders.raw(placeholder); };
    Fields fields;
    if (!m_serial.isEmpty())
        fields.insert(token(LabelPlaceholder::SerialNumber), m_serial);
    // One typed name fills both tokens, so a design may use either. With serial "A1", no product
    // name and the date off, the map holds just the serial entry.
    if (!m_productName.isEmpty()) {
        fields.insert(token(LabelPlaceholder::ProductName), m_productName);
        fields.insert(token(LabelPlaceholder::ItemName), m_productName);
    }
    if (m_includeMfgDate)
        fields.insert(token(LabelPlaceholder::MfgDate), LocaleFormatter::shared().abbreviatedDate(m_mfgDate));
    return fields;
}

bool ManualLabelEntryModel::addToQueue()
{
    if (!m_selectedDesign)
        return false;
    const Result<void> saved =
        m_printQueue.addManualEntry(m_selectedDesign, buildFields(), nullptr, nullptr, m_context);
    if (!SaveFeedback::report(saved, m_toasts))
        return false;
    // Nothing is reset after a success, so calling this again submits the same values once more.
    m_toasts.show(tr("Label added to queue"), QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    return true;
}
