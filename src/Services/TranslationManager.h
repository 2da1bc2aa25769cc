#pragma once

#include "Services/AppLanguage.h"

#include <QLocale>
#include <QObject>
#include <QTranslator>

// Puts the interface in the language of the "appLanguage" setting: installs
// the application's translation (and Qt's own, for standard buttons and
// dialogs) and makes the language's locale the default one. English needs no
// translation; "system" takes the first language of the desktop's preferred
// list that the application speaks. Installing a translation makes Qt send
// every widget a LanguageChange, on which it sets its texts again.
class TranslationManager : public QObject {
    Q_OBJECT

public:
    static TranslationManager& shared();

    // folder holds "quenbridge_<code>.qm"; the build embeds them under ":/i18n".
    explicit TranslationManager(QString folder = QStringLiteral(":/i18n"), QObject* parent = nullptr);
    ~TranslationManager() override;

    // Applies the stored language; called once at start.
    void install();
    // Stores the choice under "appLanguage" and applies it at once.
    void setLanguage(AppLanguage language);

    // The language whose texts are shown: English when nothing is translated.
    AppLanguage shownLanguage() const { return m_shownLanguage; }
    QLocale locale() const { return m_locale; }

    // The language "system" stands for, given the desktop's preferred languages.
    static AppLanguage systemLanguage(const QStringList& uiLanguages);

Q_SIGNALS:
    void languageChanged(AppLanguage shownLanguage);

private:
    void apply(const QString& stored);
    void removeTranslators();

    QString m_folder;
    QTranslator m_application;
    QTranslator m_qt;
    AppLanguage m_shownLanguage = AppLanguage::English;
    QLocale m_locale;
};
