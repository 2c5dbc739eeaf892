/*
 * Turns the version macro into the version texts; without it compiling stops.
 */
#include "platform/ProgramVersion.h"

#ifndef HORALUX_VERSION
#error "the build passes the version"
#endif

QString ProgramVersion() {
    return QStringLiteral(HORALUX_VERSION);
}

QString ProgramVersionText() {
    return QStringLiteral("Horalux ") + ProgramVersion();
}
