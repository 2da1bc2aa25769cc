#include "Platform/WebEnginePages.h"

#include <QEventLoop>
#include <QList>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

namespace {

// How long quitting waits at most for Chromium to finish printing a page.
constexpr std::chrono::seconds kPrintingGrace{10};

struct PageEntry {
    QPointer<QWebEnginePage> page;
    std::function<void()> lost;
    bool printing = false;
    // Given back while printing: deleted once the printing ends.
    bool unwanted = false;
};

struct PageStock {
    // Off the record: nothing of a document reaches the disk but its PDF.
    QWebEngineProfile* profile = nullptr;
    // Every page made and not yet deleted, the spare and busy ones alike.
    QList<std::shared_ptr<PageEntry>> entries;
    // One finished page is kept for the next conversion: a new page starts a
    // Chromium renderer, which costs more than the whole conversion otherwise.
    QPointer<QWebEnginePage> spare;
    // While release() waits for printing to end: the pages it releases.
    QList<std::shared_ptr<PageEntry>> releasing;
    QEventLoop* waitingForPrints = nullptr;
};

PageStock& pageStock()
{
    static PageStock stock;
    return stock;
}

std::shared_ptr<PageEntry> entryOf(const QWebEnginePage* page)
{
    PageStock& stock = pageStock();
    const auto found = std::find_if(stock.entries.cbegin(), stock.entries.cend(),
                                    [page](const auto& entry) { return entry->page == page; });
    return found == stock.entries.cend() ? nullptr : *found;
}

QWebEnginePage* newPage(PageStock& stock)
{
    if (!stock.profile)
        stock.profile = new QWebEngineProfile();
    auto* page = new QWebEnginePage(stock.profile);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    stock.entries.removeIf([](const auto& entry) { return !entry->page; });
    auto entry = std::make_shared<PageEntry>();
    entry->page = page;
    stock.entries.append(entry);
    return page;
}

bool anyPrinting(const QList<std::shared_ptr<PageEntry>>& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](const auto& entry) { return entry->page && entry->printing; });
}

}

namespace WebEnginePages {

QWebEnginePage* take(std::function<void()> lost)
{
    PageStock& stock = pageStock();
    QWebEnginePage* page = stock.spare;
    stock.spare.clear();
    if (!page)
        page = newPage(stock);
    entryOf(page)->lost = std::move(lost);
    return page;
}

void giveBack(QWebEnginePage* page, bool idle)
{
    PageStock& stock = pageStock();
    const std::shared_ptr<PageEntry> entry = entryOf(page);
    if (!entry || page == stock.spare)
        return;
    entry->lost = nullptr;
    if (entry->printing)
        entry->unwanted = true;
    else if (idle && !stock.spare)
        stock.spare = page;
    else
        page->deleteLater();
}

void printToPdf(QWebEnginePage* page, std::function<void(const QByteArray&)> done, const QPageLayout& layout,
                const QPageRanges& ranges)
{
    const std::shared_ptr<PageEntry> entry = entryOf(page);
    if (entry)
        entry->printing = true;
    page->printToPdf(
        [entry, done = std::move(done)](const QByteArray& pdf) {
            if (entry) {
                entry->printing = false;
                if (entry->unwanted && entry->page)
                    entry->page->deleteLater();
            }
            const PageStock& stock = pageStock();
            if (stock.waitingForPrints && !anyPrinting(stock.releasing))
                stock.waitingForPrints->quit();
            done(pdf);
        },
        layout, ranges);
}

void release()
{
    PageStock& stock = pageStock();
    // Taken out first: what a lost page's user does may ask for another page.
    const QList<std::shared_ptr<PageEntry>> entries = std::exchange(stock.entries, {});
    QWebEngineProfile* profile = std::exchange(stock.profile, nullptr);
    stock.spare.clear();
    for (const auto& entry : entries) {
        if (const std::function<void()> lost = std::exchange(entry->lost, nullptr))
            lost();
    }
    if (anyPrinting(entries)) {
        QEventLoop loop;
        stock.releasing = entries;
        stock.waitingForPrints = &loop;
        QTimer::singleShot(kPrintingGrace, &loop, &QEventLoop::quit);
        loop.exec();
        stock.waitingForPrints = nullptr;
        stock.releasing.clear();
    }
    // A page Chromium still prints cannot go, nor its profile with it.
    if (anyPrinting(entries))
        return;
    for (const auto& entry : entries)
        delete entry->page.data();
    delete profile;
}

}
