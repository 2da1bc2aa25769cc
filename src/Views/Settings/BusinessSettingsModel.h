#pragma once

#include "Views/Settings/BusinessProfileForm.h"
#include "Views/Shared/ToastManager.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class ModelContext;
class QBBusinessSettings;

// What the business profile screen does, without widgets. The profile is the
// first live QBBusinessSettings record; the screen creates one only when it
// loads and finds none, so reading never adds a second profile.
class BusinessSettingsModel : public QObject {
    Q_OBJECT

public:
    static constexpr double kLogoMaxWidth = 512;

    explicit BusinessSettingsModel(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                   QObject* parent = nullptr);

    // Copies the profile into the form, once per instance: a screen that
    // comes into view again keeps what the user typed.
    void load();
    bool hasLoaded() const { return m_hasLoaded; }

    BusinessProfileForm& form() { return m_form; }
    const BusinessProfileForm& form() const { return m_form; }

    // Writes the form to the profile. "Settings saved" only when the store
    // took it; after a failure the form stays as typed.
    bool save();

    // Stores a chosen picture, scaled down to 512 wide when wider.
    bool setLogo(const QByteArray& chosen);
    bool removeLogo();
    std::optional<QByteArray> logoData() const;

Q_SIGNALS:
    void logoChanged();

private:
    QBBusinessSettings* profile() const;
    // The profile to write to; a new one when the screen's creation failed.
    QBBusinessSettings* profileForWriting(bool& created);
    bool saveChange(QBBusinessSettings* profile, bool created, const std::function<void()>& change);

    ModelContext& m_context;
    ToastManager& m_toasts;
    BusinessProfileForm m_form;
    bool m_hasLoaded = false;
};
