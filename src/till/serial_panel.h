#pragma once

#include "core/money.h"
#include "core/sales_checks.h"
#include "sale/question.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// One serial number row, in the shop register (ProductSerial) or the panel's copy.
struct SerialRow
{
    QString productCode;
    QString serialNo;
    qint64 purchase = 0;      // purchase document; 0 when it never came through a purchase
    qint64 sale = 0;          // bill that sold it; 0 while unsold
    qint64 temp = 0;
    Money unitPrice;
    int status = 0;           // 2 when sold
    int serial = 0;           // position in the panel's list
};

// What entering a serial number came to, for the window to show.
struct SerialEntryOutcome
{
    enum class Action {
        None,              // nothing entered
        Added,             // listed; the bill has changed
        AlreadyListed,     // show `warning`
        AskNotInRegister,  // ask `question` (No is the default); on Yes enter it again confirmed
        SoldElsewhere,     // show `warning`
        Failed,            // `error` says why
    };

    Action action = Action::None;
    QString serialNo;          // the number as it is kept, cut to 25 characters
    std::optional<Refusal> warning;
    std::optional<Question> question;
    QString error;
};

// The serial-number panel of the sales screen (PicSerial) for one line's product: a list
// of the numbers sold with it, kept in the work database's ProductSerial and written to
// the shop register on OK.
class SerialPanel
{
public:
    // Serial numbers are kept to this many characters.
    static constexpr int SerialWidth = 25;

    SerialPanel(Database &shopDb, Database &workDb);

    // The error box when no line is chosen.
    static Refusal noProductMessage();
    // Copies the serial numbers sold on the bill into the work database, for the products of
    // the bill's lines (a bill is shown).
    static bool copySoldSerials(Database &shopDb, Database &workDb, qint64 billNumber, QString *error);

    // Opens the panel for a product of the bill on screen: the numbers sold with it on this
    // bill join the list when they are not in it yet.
    bool open(const QString &productCode, const QString &productName, qint64 billNumber, QString *error);
    // "code : name", the list's caption.
    QString caption() const;
    // The list: the panel's rows of the product by position.
    std::optional<QList<SerialRow>> rows(QString *error);

    // Enter in the serial box. skipRegisterCheck is the box ChKSN ("do not check the purchase");
    // confirmed is the Yes to the question about a number missing from the register.
    SerialEntryOutcome enter(const QString &text, bool skipRegisterCheck, bool confirmed = false);
    Question removeQuestion(const QString &serialNo) const;
    bool remove(const QString &serialNo, QString *error);
    // OK: the register takes the panel's list for this product and bill at unitPrice; numbers
    // taken off the list are freed (and deleted when they never came through a purchase).
    // One transaction; a number sold on another bill meanwhile stops it with nothing written.
    bool confirm(Money unitPrice, QString *error);

private:
    std::optional<SerialRow> localRow(const QString &serialNo, QString *error);
    std::optional<std::optional<SerialRow>> registerRow(const QString &serialNo, QString *error);
    bool addLocal(const SerialRow &row, QString *error);
    bool writeRegister(Money unitPrice, QString *error);
    bool renumber(QString *error);

    Database &m_shopDb;
    Database &m_workDb;
    QString m_productCode;
    QString m_productName;
    qint64 m_billNumber = 0;
};
