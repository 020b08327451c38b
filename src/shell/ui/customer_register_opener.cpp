/*
 * Builds the opener that a bill window uses to show the customer register in pick mode and wait
 * for it. Each call builds the register from the state as it is at that moment and runs a local
 * event loop until the window reports closed. It then returns the customer added there, or nothing
 * if the register could not start.
 */
#include "shell/ui/customer_register_opener.h"

#include "customers/ui/customer_register_window.h"
#include "session/app_state.h"
#include "widgets/table_search.h"

#include <QEventLoop>

namespace CustomerRegisterOpener {

CustomerPick::Opener modal(AppState &state, Prompts &prompts)
{
    return [&state, &prompts](QWidget *parent, const QString &billCustomerId) -> std::optional<QString> {
        // Without an open shop database the opener returns no customer.
        if (!state.shopDb)
            return std::nullopt;
        const CustomerRegisterSetup setup{*state.shopDb,        state.workDb.get(),     state.employee,
                                          state.settings(),     state.appPath,          state.config.dateStyle,
                                          state.workingDate()};
        CustomerRegisterWindow window(setup, prompts, billCustomerId, parent);
        // List searches from inside the register open over the register itself and use the same
        // shop database.
        window.setListPicker([&window, &state, &prompts](const QString &sql, const QVariantList &values,
                                                         const TableSearchRequest &request) {
            return TableSearch::pick(&window, state.searchSetup(), prompts, *state.shopDb, sql, values, request);
        });
        window.setWindowFlag(Qt::Window);
        window.setWindowModality(Qt::ApplicationModal);
        if (!window.start())
            return std::nullopt;
        // The nested loop blocks the caller until closed fires, while application modality keeps
        // other windows from taking input. The window lives on this stack frame, so it is
        // destroyed when the opener returns.
        QEventLoop loop;
        QObject::connect(&window, &CustomerRegisterWindow::closed, &loop, &QEventLoop::quit);
        window.showMaximized();
        loop.exec();
        return window.addedCustomer();
    };
}

} // namespace CustomerRegisterOpener
