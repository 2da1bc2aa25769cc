#include "Views/Settings/BusinessSettingsModel.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/PictureDecoder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Shared/RecordSnapshot.h"
#include "Views/Shared/SaveFeedback.h"

namespace {

std::optional<QString> absentWhenEmpty(const QString& typed)
{
    return typed.isEmpty() ? std::nullopt : std::optional<QString>(typed);
}

}

BusinessSettingsModel::BusinessSettingsModel(ModelContext& context, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_toasts(toasts)
{
}

QBBusinessSettings* BusinessSettingsModel::profile() const
{
    FetchDescriptor<QBBusinessSettings> first;
    first.limit = 1;
    const auto found = m_context.fetchLive(first);
    return found.ok() && !found.value().isEmpty() ? found.value().first() : nullptr;
}

void BusinessSettingsModel::load()
{
    if (m_hasLoaded)
        return;
    m_hasLoaded = true;
    QBBusinessSettings* current = profile();
    if (!current) {
        current = m_context.create<QBBusinessSettings>();
        if (!SaveFeedback::save(m_context, {current}, {}, m_toasts))
            current = nullptr;
    }
    // A profile that could not be stored shows what a new one starts with.
    const QBBusinessSettings fresh;
    const QBBusinessSettings& shown = current ? *current : fresh;
    m_form.businessName = shown.businessName();
    m_form.dbaName = shown.dbaName().value_or(QString());
    m_form.useDBA = shown.useDBA();
    m_form.address = shown.address().value_or(QString());
    m_form.phone = shown.phone().value_or(QString());
    m_form.email = shown.email().value_or(QString());
    m_form.website = shown.website().value_or(QString());
}

QBBusinessSettings* BusinessSettingsModel::profileForWriting(bool& created)
{
    QBBusinessSettings* current = profile();
    created = !current;
    return current ? current : m_context.create<QBBusinessSettings>();
}

bool BusinessSettingsModel::saveChange(QBBusinessSettings* target, bool created, const std::function<void()>& change)
{
    const RecordSnapshot before({target});
    change();
    target->markModified();
    return SaveFeedback::save(m_context, created ? QList<PersistentModel*>{target} : QList<PersistentModel*>{},
                              before.restorer(), m_toasts);
}

bool BusinessSettingsModel::save()
{
    bool created = false;
    QBBusinessSettings* target = profileForWriting(created);
    const bool saved = saveChange(target, created, [&] {
        target->setBusinessName(UserInput::trimmed(m_form.businessName));
        target->setDbaName(m_form.dbaName.isEmpty() ? std::nullopt
                                                    : std::optional<QString>(UserInput::trimmed(m_form.dbaName)));
        target->setUseDBA(m_form.useDBA);
        target->setAddress(absentWhenEmpty(m_form.address));
        target->setPhone(absentWhenEmpty(m_form.phone));
        target->setEmail(absentWhenEmpty(m_form.email));
        target->setWebsite(absentWhenEmpty(m_form.website));
    });
    if (saved) {
        m_toasts.show(QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Settings saved")),
                      QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    }
    return saved;
}

bool BusinessSettingsModel::setLogo(const QByteArray& chosen)
{
    const QByteArray logo = PictureDecoder::resizeImageData(chosen, kLogoMaxWidth).value_or(chosen);
    bool created = false;
    QBBusinessSettings* target = profileForWriting(created);
    const bool saved = saveChange(target, created, [&] { target->setLogoData(logo); });
    Q_EMIT logoChanged();
    return saved;
}

bool BusinessSettingsModel::removeLogo()
{
    QBBusinessSettings* target = profile();
    if (!target || !target->logoData())
        return true;
    const bool saved = saveChange(target, false, [&] { target->setLogoData(std::nullopt); });
    Q_EMIT logoChanged();
    return saved;
}

std::optional<QByteArray> BusinessSettingsModel::logoData() const
{
    const QBBusinessSettings* current = profile();
    return current ? current->logoData() : std::nullopt;
}
