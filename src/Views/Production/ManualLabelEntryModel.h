#pragma once

#include "Services/Printing/PrintQueueService.h"
#include "Views/Shared/ToastManager.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

struct ChangeSet;
class ModelContext;
class QBLabelDesign;

// The state of the manual label sheet: the live production designs in store
// order, the chosen design and the values typed, exactly as typed. The
// values the preview shows are the values queued.
class ManualLabelEntryModel : public QObject {
    Q_OBJECT

public:
    using Fields = PrintQueueService::Values;

    explicit ManualLabelEntryModel(ModelContext& context, PrintQueueService& printQueue = PrintQueueService::shared(),
                                   ToastManager& toasts = ToastManager::shared(), QObject* parent = nullptr);

    const QList<QBLabelDesign*>& designs() const { return m_designs; }
    QBLabelDesign* selectedDesign() const { return m_selectedDesign; }
    void setSelectedDesign(QBLabelDesign* design);

    const QString& serial() const { return m_serial; }
    void setSerial(const QString& serial);
    const QString& productName() const { return m_productName; }
    void setProductName(const QString& name);
    // The day chosen; the time of day of the sheet's opening is kept.
    QDate mfgDay() const { return m_mfgDate.date(); }
    void setMfgDay(const QDate& day);
    bool includeMfgDate() const { return m_includeMfgDate; }
    void setIncludeMfgDate(bool include);

    // The serial as "{{serial_number}}", the product name as both
    // "{{product_name}}" and "{{item_name}}", and the date in the abbreviated
    // date style as "{{mfg_date}}"; an empty text adds nothing.
    Fields buildFields() const;
    bool canAdd() const { return m_selectedDesign != nullptr; }
    // Queues the label and says so; false, with "Save failed" on screen and
    // every value kept, when it could not be saved.
    bool addToQueue();

Q_SIGNALS:
    void designsChanged();
    void valuesChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void reloadDesigns();

    ModelContext& m_context;
    PrintQueueService& m_printQueue;
    ToastManager& m_toasts;
    QList<QBLabelDesign*> m_designs;
    QBLabelDesign* m_selectedDesign = nullptr;
    QString m_serial;
    QString m_productName;
    QDateTime m_mfgDate;
    bool m_includeMfgDate = true;
};
