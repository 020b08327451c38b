/*
 * Turns a database failure into the text a cashier sees. explain asks the database which kind of
 * failure its last statement had. For a full disk or a lost server it returns the two-language
 * message with the engine's text added in parentheses as the reason; for anything else it returns
 * the engine's text unchanged.
 */
#include "data/failure_message.h"

#include "data/database.h"

using namespace Qt::StringLiterals;

namespace FailureMessage {

QString diskFull(const QString &reason)
{
    return u"พื้นที่ดิสก์เต็ม จึงบันทึกข้อมูลไม่ได้\n"
           "บิลที่อยู่บนหน้าจอยังเก็บไว้ในเครื่องนี้ เมื่อมีพื้นที่ว่างบนดิสก์แล้ว โปรดบันทึกอีกครั้ง\n"
           "The disk is full: nothing was saved. The bill is kept and can be saved once there is room.\n(%1)"_s.arg(
               reason);
}

QString connectionLost(const QString &reason)
{
    return u"ติดต่อเครื่องบริการฐานข้อมูล (server) ไม่ได้\n"
           "บิลที่อยู่บนหน้าจอยังเก็บไว้ในเครื่องนี้ เมื่อเครื่องบริการกลับมาทำงานแล้ว โปรดบันทึกอีกครั้ง\n"
           "The database server cannot be reached. The bill is kept and can be saved once the server is back.\n"
           "(%1)"_s.arg(reason);
}

QString explain(const Database &db, const QString &error)
{
    // Must be called right after the failing step, since lastFailure describes the database's last
    // statement, not the step as a whole.
    switch (db.lastFailure()) {
    case Database::Failure::DiskFull:
        return diskFull(error);
    case Database::Failure::ConnectionLost:
        return connectionLost(error);
    case Database::Failure::None:
    case Database::Failure::Other:
        break;
    }
    return error;
}

} // namespace FailureMessage
