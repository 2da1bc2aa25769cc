#pragma once

// The application's own log categories write debug messages only when asked
// to: QT_LOGGING_RULES (or a QT_LOGGING_CONF file) in the environment turns
// them on, for example QT_LOGGING_RULES="MRW.Quenbridge.*.debug=true".
// Information, warnings and errors are written as before.
namespace LoggingDefaults {

// Call once at start, before the first message.
void install();

}
