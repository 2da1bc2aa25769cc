#pragma once

#include <QCoroTask>

#include <functional>

// Runs work that needs neither the store nor a widget on a thread of its
// own; the task resumes on the caller's thread once the work is done, and
// the caller's event loop runs meanwhile.
namespace WorkerThread {

QCoro::Task<> run(std::function<void()> work);

}
