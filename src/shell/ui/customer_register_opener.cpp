#include "shell/ui/customer_register_opener.h"

#include "customers/ui/customer_register_window.h"
#include "session/app_state.h"

#include <QEventLoop>

namespace CustomerRegisterOpener {

CustomerPick::Opener modal(AppState &state, Prompts &prompts)
{
    return [&state, &prompts](QWidget *parent) {
        if (!state.shopDb)
            return;
        CustomerRegisterWindow window(state, prompts, parent);
        window.setWindowFlag(Qt::Window);
        window.setWindowModality(Qt::ApplicationModal);
        if (!window.start())
            return;
        QEventLoop loop;
        QObject::connect(&window, &CustomerRegisterWindow::closed, &loop, &QEventLoop::quit);
        window.showMaximized();
        loop.exec();
    };
}

} // namespace CustomerRegisterOpener
