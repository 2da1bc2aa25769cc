#pragma once

#include "Models/ChangeTrackedModel.h"
#include "Models/EmailContentFormat.h"
#include "Models/EmailDeliveryMethod.h"
#include "Models/EmailFunction.h"

#include <memory>
#include <vector>

// The subject, body and sending options of one e-mail function. It carries
// change-tracking fields but stays on this machine: cloud sync and backups
// leave it out. Nothing keeps functionKey unique; readers take the first.
class QBEmailTemplate : public ChangeTrackedModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        FunctionKey,
        DisplayName,
        FunctionDescription,
        DeliveryMethodRaw,
        IsEnabled,
        IsAutoTrigger,
        SubjectTemplate,
        BodyTemplate,
        ContentFormatRaw,
        AttachPDF,
        IsCustomized,
        CreatedAt,
        UpdatedAt,
    };

    static const EntityDescriptor& entity();
    // The built-in name, description, subject and body of the function; the
    // three times are one clock reading.
    explicit QBEmailTemplate(EmailFunction function);
    explicit QBEmailTemplate(LoadTag) : ChangeTrackedModel(entity(), Construction::Load) {}

    // One new, not inserted template per function, in the functions' order.
    static std::vector<std::unique_ptr<QBEmailTemplate>> defaultTemplates();

    QString functionKey() const { return text(FunctionKey); }
    void setFunctionKey(const QString& key) { setValue(FunctionKey, key); }
    QString displayName() const { return text(DisplayName); }
    void setDisplayName(const QString& name) { setValue(DisplayName, name); }
    QString functionDescription() const { return text(FunctionDescription); }
    void setFunctionDescription(const QString& text) { setValue(FunctionDescription, text); }
    QString deliveryMethodRaw() const { return text(DeliveryMethodRaw); }
    void setDeliveryMethodRaw(const QString& raw) { setValue(DeliveryMethodRaw, raw); }
    // An automatic function that is off sends nothing.
    bool isEnabled() const { return flag(IsEnabled); }
    void setIsEnabled(bool enabled) { setValue(IsEnabled, enabled); }
    bool isAutoTrigger() const { return flag(IsAutoTrigger); }
    void setIsAutoTrigger(bool automatic) { setValue(IsAutoTrigger, automatic); }
    QString subjectTemplate() const { return text(SubjectTemplate); }
    void setSubjectTemplate(const QString& subject) { setValue(SubjectTemplate, subject); }
    // Line breaks are literal line feeds.
    QString bodyTemplate() const { return text(BodyTemplate); }
    void setBodyTemplate(const QString& body) { setValue(BodyTemplate, body); }
    QString contentFormatRaw() const { return text(ContentFormatRaw); }
    void setContentFormatRaw(const QString& raw) { setValue(ContentFormatRaw, raw); }
    // Only a message the application sends itself carries the PDF.
    bool attachPDF() const { return flag(AttachPDF); }
    void setAttachPDF(bool attach) { setValue(AttachPDF, attach); }
    bool isCustomized() const { return flag(IsCustomized); }
    void setIsCustomized(bool customized) { setValue(IsCustomized, customized); }

    // Any other stored text reads as mailto.
    EmailDeliveryMethod deliveryMethod() const;
    // Any other stored text reads as html.
    EmailContentFormat contentFormat() const;
};
