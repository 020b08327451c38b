/*
 * Pure functions that decide, from the logged-in employee's level and sometimes the level of the
 * row shown, what the register window allows, plus the fixed Thai texts it shows. The levels are
 * those of levelTexts(): 0 none, 1 supervisor, 2 user and 3 exclusive. mayEditRow builds on
 * showsRightsPanel and chooseLevel on mayChangeLevels, so each gate on level 3 sits in one place.
 */
#include "shopsetup/employee_level_rules.h"

#include "session/logged_in_employee.h"

using namespace Qt::StringLiterals;

namespace EmployeeLevelRules {

QStringList levelTexts()
{
    // The index is the stored Right value, so the order must not change: choosing entry 2 of the
    // list saves level 2.
    return {u"0. ไม่ระบุสิทธิการ"_s, u"1. ผู้ดูแลระบบ [Supervisor]"_s, u"2. ผู้ใช้ระบบทั่วไป [USER]"_s,
            u"3. Exclusive"_s};
}

bool showsRightsPanel(int currentRight)
{
    return currentRight == SupervisorLevel || currentRight == ExclusiveLevel;
}

bool mayChangeLevels(int currentRight, bool exclusiveExists)
{
    // Example: a supervisor (1) gets true only while exclusiveExists is false; once anyone holds
    // level 3, only level 3 gets true.
    return currentRight == ExclusiveLevel || (currentRight == SupervisorLevel && !exclusiveExists);
}

bool mayEditRow(int currentRight, int rowRight)
{
    // Levels 0 and 2 never edit, because they do not see the panel; a supervisor gets false for a
    // level-3 row, and level 3 gets true for every row.
    return showsRightsPanel(currentRight) && (rowRight != ExclusiveLevel || currentRight == ExclusiveLevel);
}

LevelChoice chooseLevel(int currentRight, bool exclusiveExists, bool ownRow, int chosenLevel)
{
    if (!mayChangeLevels(currentRight, exclusiveExists))
        return LevelChoice::NotAllowed;
    // Only none and user count as lowering; choosing supervisor or exclusive is never refused
    // here.
    const bool lowering = chosenLevel == NoLevel || chosenLevel == UserLevel;
    // Only a supervisor on his own row is refused; level 3 lowering itself is accepted.
    if (currentRight == SupervisorLevel && ownRow && lowering)
        return LevelChoice::RefusedSelfDemotion;
    return LevelChoice::Accepted;
}

QString selfDemotionText()
{
    return u"คุณเป็นผู้ดูแลระบบ\nไม่สามารถกำหนดสิทธิของตัวเองเป็นอย่างอื่นได้"_s;
}

QString deleteSelfText()
{
    return u"คุณจะลบรายชื่อของคุณเอง ออกจากระบบไม่ได้"_s;
}

QString deleteQuestion(const QString &employeeName)
{
    // The employee name stands on its own line between the warning and the confirmation question.
    return u"คุณกำลังจะลบ...\n"_s + employeeName + u"\nออกจากทะเบียนรายชื่อพนักงาน\nโปรดยืนยันการลบอีกครั้ง ?"_s;
}

QString passwordState(bool set)
{
    return set ? u"ตั้งรหัสผ่านแล้ว (set)"_s : u"ยังไม่ได้ตั้งรหัสผ่าน (not set)"_s;
}

QString newEmployeeName()
{
    return u"ระบุชื่อ-นามสกุล ในช่องนี้"_s;
}

} // namespace EmployeeLevelRules
