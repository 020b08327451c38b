#pragma once

// The permission flags of the logged-in employee, copied from the Employees row at login.
struct EmployeeRights
{
    bool purRight1 = false;
    bool purRight2 = false;
    bool saleRight1 = false;
    bool saleRight2 = false;
    bool invRight1 = false;
    bool invRight2 = false;
    bool accRight1 = false;
    bool accRight2 = false; // never loaded: stays false
    bool posRight1 = false;
    bool posRight2 = false;
    bool posRight3 = false;
};
