#pragma once

// The commands of the query tool window.
enum class QueryToolCommand {
    Execute,         // run the statement box
    DeleteMonthly,   // 1.1
    DeleteAnnual,    // 1.2
    FieldNames,      // 1.3
    DropTemplate,    // 1.4
    TableNames,      // 1.5
    CopyResult,
    SaveResult,
    Exit,            // X.
};
