#pragma once

// What the query tool's commands depend on.
struct QueryToolState
{
    bool hasStatement = false;   // the statement box holds more than blanks
    bool tableChosen = false;    // a table of the list is selected
    bool hasTables = false;      // the table list is filled
    bool hasResult = false;      // a SELECT's rows are shown
};
