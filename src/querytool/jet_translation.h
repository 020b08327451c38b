#pragma once

#include <QString>

// A typed statement made ready for the engine: translated, or left as typed with the reason.
struct JetTranslation
{
    QString sql;          // what to run
    bool translated = false;
    QString problem;      // why the statement runs as typed; empty when translated
};
