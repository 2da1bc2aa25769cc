/*
 * Fills a message box with logo, version and maker's link as rich text; the version comes from a
 * build-time macro.
 */
#include "App/AboutBox.h"

#include "Theme/AppLogo.h"
#include "Views/Navigation/SidebarView.h"

#include <QApplication>

QString AboutBox::version()
{
    return QStringLiteral(QUENBRIDGE_VERSION);
}

AboutBox::AboutBox(QWidget* parent)
    : QMessageBox(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(tr("About Quenbridge"));
    setIconPixmap(AppLogo::pixmap(64, qApp->devicePixelRatio()));
    setTextFormat(Qt::RichText);
    const QUrl maker = SidebarView::makerAddress();
    // Each inserted text is escaped, so a translation holding < or & shows as written instead of
    // being read as markup.
    setText(QStringLiteral("<h3>Quenbridge</h3><p>%1</p><p>%2<br><a href=\"%3\">%4</a></p>")
                .arg(tr("Version %1").arg(version()).toHtmlEscaped(), tr("Made by Marrowind Gear").toHtmlEscaped(),
                     maker.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Marrowind Gear™").toHtmlEscaped()));
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setStandardButtons(QMessageBox::Ok);
}
