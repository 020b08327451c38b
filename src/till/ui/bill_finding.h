#pragma once

#include "till/ui/bill_list_pick.h"

#include <QDate>
#include <QString>

class BillSession;
class Prompts;
struct SalesContext;

// The bill-finding commands of the sales screen: 1.10 Find All (Ctrl+A), 1.11 Find A Bill
// (Ctrl+F) and the toolbar's Search. Each saves a changed bill first and hands back the
// number of the bill to show, 0 when none was found or chosen (failures are shown).
class BillFinding
{
public:
    // Everything is borrowed; title heads the failure messages and the lists' captions.
    BillFinding(BillSession &session, const SalesContext &context, Prompts &prompts, BillListPicker picker,
                QString title);

    void setPicker(BillListPicker picker) { m_pick = std::move(picker); }

    // 1.11: asks for a number; a cashier is warned off another employee's bill.
    qint64 findByNumber();
    // 1.10: every bill of saleDate's year.
    qint64 findAll(QDate saleDate);
    // Search: the last thirty days' bills, after asking whether to save a changed bill.
    qint64 searchRecent(QDate saleDate);

private:
    bool saveChanges();
    qint64 pick(const BillListQuery &query);

    BillSession &m_session;
    const SalesContext &m_context;
    Prompts &m_prompts;
    BillListPicker m_pick;
    QString m_title;
};
