// Process-wide services: the program file's name and the pending-event pump.
#pragma once

#include <QString>

namespace platform {

// Full path of the program file; tests may point it elsewhere.
QString programFileName();
void setProgramFileName(const QString &path);

// Handles every waiting event, then returns.
void processMessages();

} // namespace platform
