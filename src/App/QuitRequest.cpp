#include "App/QuitRequest.h"

#include <QApplication>
#include <QDialog>
#include <QSet>

namespace QuitRequest {

void quit()
{
    // A cancelled sheet may bring up another (an alert saying what was
    // cancelled), which is answered in turn; one that stays up after its
    // answer is left to the exit.
    QSet<QWidget*> answered;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (answered.contains(modal))
            break;
        answered.insert(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QCoreApplication::exit(0);
}

}
