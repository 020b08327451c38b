#include "render_command.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // ombrapos --render TEMPLATE --work-db FILE --pdf OUT: a report to PDF, no window
    RenderCommand::prepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    if (RenderCommand::requested(app.arguments()))
        return RenderCommand::run(app.arguments());
    return 0;
}
