#include "Models/AppSchema.h"
#include "Platform/Store/ModelContainer.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenbridge"));

    auto container = ModelContainer::open(appSchema(),
                                          StoreConfiguration::onDisk(ModelContainer::defaultStorePath()));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quenbridge"));
    window.resize(1200, 800);
    window.show();
    if (!container) {
        QMessageBox::critical(&window, QStringLiteral("Quenbridge"),
                              QStringLiteral("Could not open database: ") + container.error().message);
    }
    return app.exec();
}
