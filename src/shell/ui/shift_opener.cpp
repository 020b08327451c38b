/*
 * Connects the main menu's Shift command to a modal shift window and supplies the sales screen's
 * check before a payment. windowNeeds builds the callbacks the shift window uses: supervisor
 * approval for cash movements, opening the cash drawer, and printing a reading or a cash-movement
 * slip. Printing first fills the work tables, then prints the one reading template to the receipt
 * printer. Every lambda captures the state, prompts, devices and menu by reference, so those
 * objects must outlive the functions handed out here.
 */
#include "shell/ui/shift_opener.h"

#include "core/job_codes.h"
#include "devices/cash_drawer.h"
#include "devices/till_devices.h"
#include "printing/template_finder.h"
#include "printing/ui/report_job.h"
#include "session/app_state.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/supervisor_request.h"
#include "shift/cash_movement_slip.h"
#include "shift/shift_reading.h"
#include "shift/ui/shift_opening.h"
#include "shift/ui/shift_window.h"
#include "till/bill_claims.h"

using namespace Qt::StringLiterals;

namespace {

const QString ReadingTemplate = u"ShiftReading.rpt"_s;

// The work tables filled, the reading or slip goes to the receipt printer.
bool printFilled(AppState &state, QWidget *parent, QString *error)
{
    // Prints whatever the work tables hold at the moment, which is why the reading and the slip
    // both fill the tables first and then share this one template.
    return ReportJob::run(TemplateFinder::resolve(ReadingTemplate, state.appPath), *state.workDb,
                          ReportJob::Destination::Printer, QString(), parent, error);
}

ShiftWindowNeeds windowNeeds(AppState &state, Prompts &prompts, TillDevices &devices, QWidget *parent)
{
    ShiftWindowNeeds needs;
    needs.till = BillClaims::tillOf(*state.workDb);
    needs.viewer = ShiftViewer{state.employee.id, state.employee.right};
    needs.employeeName = state.employee.name;
    needs.cashMovementLimit = Money::fromDouble(state.config.cashMovementLimit);
    // Cash movements go through a supervisor request under the CashMovement job code with the
    // movement's amount.
    needs.approve = [&state, &prompts](QWidget *asking, Money amount) {
        return SupervisorRequest::requestApprover(asking, state, prompts, 0, JobCode::CashMovement, 0, amount);
    };
    needs.openDrawer = [&devices] { devices.drawer().openNow(); };
    needs.printReading = [&state, parent](const ShiftReading &reading, QString *error) {
        // The && short-circuits, so nothing is printed when filling the work tables fails, and the
        // callback returns false.
        return reading.fillWorkTables(*state.workDb, error) && printFilled(state, parent, error);
    };
    needs.printSlip = [&state, parent](const TillShift &shift, const CashMovement &movement, QString *error) {
        return CashMovementSlip::fillWorkTables(*state.workDb, shift, movement, state.employee.name, error)
               && printFilled(state, parent, error);
    };
    return needs;
}

} // namespace

namespace ShiftOpener {

void attach(MainMenuWindow &menu, AppState &state, Prompts &prompts, TillDevices &devices)
{
    menu.setOpener(MainMenuRules::Command::Shift, [&menu, &state, &prompts, &devices] {
        // The window needs both databases, so the command does nothing while either is missing.
        if (!state.shopDb || !state.workDb)
            return;
        ShiftWindow window(*state.shopDb, prompts, windowNeeds(state, prompts, devices, &menu), &menu);
        window.exec();
    });
}

std::function<bool(QWidget *parent)> beforePayment(AppState &state, Prompts &prompts)
{
    return [&state, &prompts](QWidget *) {
        // Gives false without asking anything while either database is missing; otherwise
        // ensureOpen decides for the till recorded in the work database, the logged-in employee
        // and the current time.
        return state.shopDb && state.workDb
               && ShiftOpening::ensureOpen(*state.shopDb, prompts, BillClaims::tillOf(*state.workDb), state.employee.id,
                                           QDateTime::currentDateTime());
    };
}

} // namespace ShiftOpener
