/*
 * Adds the flags a supervisor receives on top of the row's own rights.
 */
#include "session/logged_in_employee.h"

void LoggedInEmployee::grantAdminRights()
{
    if (right != SupervisorLevel)
        return;
    rights.purRight1 = true;
    rights.posRight2 = true;
    rights.posRight3 = true;
}
