/*
 * Turns the stored language choice into an installed translation and a default locale. Start-up
 * and a change by the user both end in apply(), which settles the language to show, sets the
 * locale, swaps the translators and then signals a change. The two translators are members because
 * Qt keeps only pointers to them while they are installed.
 */
#include "Services/TranslationManager.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTranslationManager, "com.marrowindgear.quenbridge.TranslationManager")

namespace {

// System is a choice that points to another language and has no texts of its own.
bool isSpoken(AppLanguage language)
{
    return language != AppLanguage::System;
}

} // namespace

TranslationManager& TranslationManager::shared()
{
    static TranslationManager instance;
    return instance;
}

TranslationManager::TranslationManager(QString folder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
}

TranslationManager::~TranslationManager()
{
    // The shared instance outlives the application, which drops its translators itself.
    if (QCoreApplication::instance())
        removeTranslators();
}

void TranslationManager::install()
{
    apply(AppLanguages::setting().value());
}

void TranslationManager::setLanguage(AppLanguage language)
{
    const QString raw = AppLanguages::raw(language);
    AppLanguages::setting().setValue(raw);
    apply(raw);
}

AppLanguage TranslationManager::systemLanguage(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        // Reduces a tag to its bare language code: "de-AT" is named "de_AT" by QLocale, and the
        // part before the underscore is "de". Region and script play no part in the match.
        const QString code = QLocale(tag).name().section(u'_', 0, 0);
        if (const auto language = AppLanguages::fromRaw(code); language && isSpoken(*language))
            return *language;
    }
    return AppLanguage::English;
}

void TranslationManager::apply(const QString& stored)
{
    // A stored text that names no known language is treated as System.
    const AppLanguage chosen = AppLanguages::fromRaw(stored).value_or(AppLanguage::System);
    const AppLanguage shown =
        chosen == AppLanguage::System ? systemLanguage(QLocale::system().uiLanguages()) : chosen;
    // The locale comes before the translators: swapping them makes widgets set their texts again,
    // and those must already find the new default.
    m_locale = AppLanguages::activeLocale(stored);
    QLocale::setDefault(m_locale);

    // Both are taken out before they are loaded again, and a change to English then leaves none
    // installed.
    removeTranslators();
    if (shown != AppLanguage::English) {
        const QString code = AppLanguages::raw(shown);
        if (m_application.load(QStringLiteral("quenbridge_") + code, m_folder))
            QCoreApplication::installTranslator(&m_application);
        else
            qCWarning(lcTranslationManager) << "No translation for" << code << "in" << m_folder;
        // Qt's own texts are optional: without this file the application's translation still
        // stands, and no warning is logged.
        if (m_qt.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
    }
    // Compared before the old value is overwritten. Going from System to the language it already
    // stood for gives no signal.
    const bool changed = shown != m_shownLanguage;
    m_shownLanguage = shown;
    if (changed)
        Q_EMIT languageChanged(shown);
}

void TranslationManager::removeTranslators()
{
    // Removing a translator that is not installed does nothing.
    QCoreApplication::removeTranslator(&m_application);
    QCoreApplication::removeTranslator(&m_qt);
}
