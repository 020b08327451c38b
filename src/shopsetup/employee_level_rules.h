#pragma once

#include <QString>
#include <QStringList>

// The rules of the employee register that follow from access levels: who sees the rights
// panel, who may change levels, and what a supervisor may not do to himself.
namespace EmployeeLevelRules {

enum class LevelChoice {
    Accepted,
    RefusedSelfDemotion, // a supervisor lowering himself to level 0 or 2
    NotAllowed,          // the level list is closed to this login
};

// The four texts of the level list, index = level.
QStringList levelTexts();

// Levels 1 and 3 see the password, level and flags and may add, save and delete.
bool showsRightsPanel(int currentRight);
// Levels are changed by level 3, or by level 1 while nobody holds level 3.
bool mayChangeLevels(int currentRight, bool exclusiveExists);
// A row of level 3 is edited (password, flags, deletion) only by level 3, so that a supervisor
// cannot take over the highest level through another employee's password.
bool mayEditRow(int currentRight, int rowRight);
LevelChoice chooseLevel(int currentRight, bool exclusiveExists, bool ownRow, int chosenLevel);

QString selfDemotionText();
QString deleteSelfText();
QString deleteQuestion(const QString &employeeName);
// What the password box shows: passwords are stored as hashes and never shown.
QString passwordState(bool set);
// The name a new row starts with.
QString newEmployeeName();

} // namespace EmployeeLevelRules
