#include "App/LoggingDefaults.h"

#include <QLoggingCategory>

namespace LoggingDefaults {

// Rules set here rank below the environment's, so a rule there wins.
void install()
{
    QLoggingCategory::setFilterRules(QStringLiteral("com.marrowindgear.quenbridge.*.debug=false\n"
                                                    "MRW.Quenbridge.*.debug=false\n"
                                                    "quenbridge.*.debug=false"));
}

}
