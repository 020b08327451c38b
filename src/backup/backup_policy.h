#pragma once

// How many back-ups the rotation keeps: the newest of each of the last `daily` days, of the
// last `weekly` weeks and of the last `monthly` months that have one.
struct BackupPolicy
{
    int daily = 7;
    int weekly = 4;
    int monthly = 12;
};
