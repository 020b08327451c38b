#pragma once

#include "reports/ui/sales_report_window.h"

struct AppState;
class Prompts;

// The sales summary's choices through the registers' pick list: customers ordered by code
// (search mode 2) and employees ordered by number (search mode 9).
namespace SalesReportPicks {

SalesReportChoices choices(AppState &state, Prompts &prompts);

} // namespace SalesReportPicks
