/*
 * Builds a warning box about the token store and decides which of its parts show. refresh derives
 * the visibility of each part from the store's state; it runs at construction, on two of the
 * store's signals and when a notice that told of the set-aside file hides. showEvent takes the
 * set-aside message over from the store into m_tellsSetAside, so this notice goes on telling it
 * until hidden. Starting over asks for confirmation before the store is touched.
 */
#include "Views/Shared/TokenStoreNotice.h"

#include "Services/Account/KeychainService.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/RoundedBox.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/ToastManager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTokenNoticeSymbolSize = 16;
constexpr qreal kTokenNoticeRadius = 8;
constexpr int kTokenNoticePadding = 12;

// The unused parameter gives this the signature RoundedBox takes for its fill.
QColor tokenNoticeFill(const QWidget&)
{
    QColor tint = AppTheme::warning();
    tint.setAlphaF(0.12f);
    return tint;
}

}

TokenStoreNotice::TokenStoreNotice(KeychainService& tokenStore, QWidget* parent)
    : QWidget(parent), m_tokenStore(tokenStore)
{
    setObjectName(QStringLiteral("tokenStoreNotice"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* box = new RoundedBox(tokenNoticeFill, kTokenNoticeRadius, this);
    outer->addWidget(box);

    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(kTokenNoticePadding, kTokenNoticePadding, kTokenNoticePadding, kTokenNoticePadding);
    row->setSpacing(8);
    auto* symbol = new QLabel(box);
    // The warning colour is the same in both appearances.
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(),
                                          kTokenNoticeSymbolSize, devicePixelRatioF()));
    // Top alignment keeps the symbol beside the first line when the texts wrap or more of them
    // show.
    row->addWidget(symbol, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    m_message = ThemedLabel::make(tr("No keyring is available: your sign-in and API keys are kept only until "
                                     "Quenbridge quits."),
                                  AppTheme::font(AppTheme::TextStyle::Callout), ThemedText::Level::Primary, box);
    m_message->setWordWrap(true);
    column->addWidget(m_message);
    m_setAside = ThemedLabel::make(tr("The stored sign-in could not be read and was set aside."),
                                   AppTheme::font(AppTheme::TextStyle::Callout), ThemedText::Level::Primary, box);
    m_setAside->setObjectName(QStringLiteral("tokenStoreSetAside"));
    m_setAside->setWordWrap(true);
    column->addWidget(m_setAside);
    m_startOverNote = ThemedLabel::make(tr("The keyring holds no key for the sign-in and API keys stored earlier. "
                                           "Unlock the keyring and restart Quenbridge, or start over with a new "
                                           "key."),
                                        AppTheme::captionAdaptive(), ThemedText::Level::Secondary, box);
    m_startOverNote->setWordWrap(true);
    column->addWidget(m_startOverNote);
    m_startOver = new QPushButton(tr("Start Over…"), box);
    m_startOver->setObjectName(QStringLiteral("tokenStoreStartOver"));
    column->addWidget(m_startOver, 0, Qt::AlignLeft);
    row->addLayout(column, 1);

    connect(m_startOver, &QPushButton::clicked, this, &TokenStoreNotice::confirmStartOver);
    connect(&m_tokenStore, &KeychainService::persistentChanged, this, &TokenStoreNotice::refresh);
    connect(&m_tokenStore, &KeychainService::setAsideNoticeChanged, this, &TokenStoreNotice::refresh);
    // The signals tell only of later changes, so the state at construction is read here.
    refresh();
}

void TokenStoreNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_tokenStore.hasSetAsideNotice())
        return;
    // Set before the acknowledgement: if that call leads to refresh, m_tellsSetAside alone keeps
    // the message up after the store has dropped its flag.
    m_tellsSetAside = true;
    m_tokenStore.acknowledgeSetAsideNotice();
}

void TokenStoreNotice::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_tellsSetAside)
        return;
    // The message has had its showing. refresh then hides it, and the whole notice too if the
    // store is persistent and has no new set-aside notice, so showing the page again does not
    // repeat it.
    m_tellsSetAside = false;
    refresh();
}

QMessageBox* TokenStoreNotice::confirmation() const
{
    // A closed alert lingers until its deletion runs.
    return m_confirmation && m_confirmation->isVisible() ? m_confirmation.data() : nullptr;
}

void TokenStoreNotice::refresh()
{
    const bool memoryOnly = !m_tokenStore.isPersistent();
    // True while this notice is telling the message, or while the store has one that no notice has
    // acknowledged yet.
    const bool setAside = m_tellsSetAside || m_tokenStore.hasSetAsideNotice();
    m_message->setHidden(!memoryOnly);
    m_setAside->setHidden(!setAside);
    // Being able to start over does not bring up the notice by itself; it only adds the note and
    // button to one shown for another reason. With a persistent store and a set-aside file,
    // m_setAside shows and m_message stays hidden.
    m_startOverNote->setHidden(!m_tokenStore.canStartOver());
    m_startOver->setHidden(!m_tokenStore.canStartOver());
    // Shown with its parent: a notice not yet placed would otherwise open
    // a window of its own.
    const bool shown = memoryOnly || setAside;
    if (!shown || parentWidget())
        setHidden(!shown);
}

void TokenStoreNotice::confirmStartOver()
{
    // The QPointer clears itself when the alert is deleted, so confirmation() never follows a dead
    // pointer.
    m_confirmation = ConfirmationAlert::open(
        this, tr("Start over with a new key?"),
        tr("The sign-in and API keys stored earlier are set aside unopened. You will need to sign in and enter "
           "your API keys again."),
        tr("Start Over"), [this](bool confirmed) {
            // startOver runs only after a yes, and only its failure is reported here. The toast's
            // text has already been through tr(); ToastManager shows a text that matches none of
            // its keys as given.
            if (!confirmed || m_tokenStore.startOver())
                return;
            ToastManager::shared().show(tr("Start over failed: the keyring did not store a new key."),
                                        QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
        });
}
