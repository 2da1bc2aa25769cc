#pragma once

#include <QByteArray>

#include <functional>

class QPageLayout;
class QPageRanges;
class QWebEnginePage;

// The never-shown pages the PDF renderers lay documents out in, and the
// private profile they share. Chromium wants every page gone before its
// profile, and both gone before the application object; a page deleted
// while Chromium prints it takes the process down. release() keeps to both
// (WebEngineSetup::PageRelease calls it at quit).
namespace WebEnginePages {

// A page with scripts off: the one kept from an earlier conversion when
// there is one, otherwise a new one (which starts a Chromium renderer).
// `lost` runs when release() takes the page from its user, before the page
// is deleted.
QWebEnginePage* take(std::function<void()> lost);
// A page whose user is done with it: kept for the next conversion when it
// is `idle` and none is kept yet, otherwise deleted (once its printing ends).
void giveBack(QWebEnginePage* page, bool idle);
// QWebEnginePage::printToPdf, with the printing known here.
void printToPdf(QWebEnginePage* page, std::function<void(const QByteArray&)> done, const QPageLayout& layout,
                const QPageRanges& ranges);
// Tells every user of a page that it is lost, lets printing under way end,
// then deletes every page made here and the profile. A later take() starts
// afresh.
void release();

}
