#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

class QWidget;

// Work that needs neither the store nor a widget (reading a file, matching
// a file's rows against items read beforehand) runs on a thread of its own,
// so the window keeps painting. Once it lasts over half a second, a
// window-modal progress dialog with the label shows how far it got. The
// call returns when the work is done.
namespace BackgroundWork {

// Called on the worker's thread: `done` out of `total`, in any unit.
using Report = std::function<void(qint64 done, qint64 total)>;
using Work = std::function<void(const Report& report)>;

void run(QWidget* window, const QString& label, const Work& work);

// How a screen model that holds no window has its work run: the screen
// hands it one that runs it as above; without one, it runs at once.
using Runner = std::function<void(const QString& label, const Work& work)>;
void runHere(const QString& label, const Work& work);

// The same, handing back what the work returns.
template <typename F>
std::invoke_result_t<F, const Report&> compute(QWidget* window, const QString& label, F&& work)
{
    std::optional<std::invoke_result_t<F, const Report&>> result;
    run(window, label, [&](const Report& report) { result.emplace(work(report)); });
    return std::move(*result);
}

}
