/*
 * Runs the register's credit commands, each behind a password and a confirmation. They use the
 * setup's shop database and employee, the shared Prompts for dialogs, and the form's date frame
 * and progress panel. run turns the form's start and end dates into a CreditRun, then settles or
 * recomputes one customer or all of them. reset clears the credit of the customers in view, for
 * administrators only. specialProcessing fills groups and zones through CustomerRegister. accepted
 * shows a refused password, and showProgress and finish drive the progress panel, which finish
 * hides again.
 */
#include "customers/ui/customer_credit_commands.h"

#include "core/thai_dates.h"
#include "customers/credit_password.h"
#include "customers/credit_run.h"
#include "customers/customer_register.h"
#include "customers/ui/customer_register_form.h"
#include "customers/ui/customer_register_setup.h"
#include "data/database.h"
#include "session/access_codes.h"
#include "widgets/prompts.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;
using Run = CustomerCreditCommands::Run;

namespace {

const QString Caption = u"ทะเบียนลูกค้า-สมาชิก"_s;
const QString RunningText = u"โปรดรอสักครู่ กำลังประมวลผล"_s;
const QString DoneText = u"ประมวลผลเสร็จเรียบร้อยแล้ว..."_s;

// The explanation lines of a credit run over the dates, for the current customer's name.
QString explanation(Run run, const QString &dates, const QString &name)
{
    const QString text =
        u"ด้วยคำสั่งนี้....\nรายการขาย บิลเงินเชื่อ หรือ บิลค้างชำระ\n     ระหว่างวันที่ : "_s + dates + u"\n"_s;
    switch (run) {
    case Run::SettleAll:
        return text + u"จะถูกกำหนดให้รับชำระครบถ้วนโดยอัตโนมัติ\nและจะคืนวงเงินเครดิตให้แก่สมาชิก\nตามยอดเงินที่คำนวณได้..."_s;
    case Run::SettleOne:
        return text + u"ของ : "_s + name + u"\nจะถูกกำหนดให้รับชำระครบถ้วนโดยอัตโนมัติ\nและจะคืนวงเงินเครดิตให้แก่ "_s + name
               + u"\nตามยอดเงินที่คำนวณได้..."_s;
    case Run::RecomputeAll:
        return text + u"จะถูกนำมารวมเป็นวงเงินเครดิตที่ใช้ไป\nฉะนั้น....\n"
                      "เงินเครดิตคงเหลือ = เครดิตที่ได้รับ - ยอดขายเงินเชื่อที่คำนวณได้..."_s;
    case Run::RecomputeOne:
        break;
    }
    // RecomputeOne, and any value the switch does not name, ends here.
    return text + u"ของ : "_s + name + u"\nจะถูกกำหนดให้เป็น วงเงินเครดิตที่ใช้ไป"_s;
}

} // namespace

CustomerCreditCommands::CustomerCreditCommands(const CustomerRegisterSetup &setup, Prompts &prompts,
                                               CustomerRegisterForm &form)
    : m_setup(setup)
    , m_prompts(prompts)
    , m_form(form)
{
}

QString CustomerCreditCommands::datesText() const
{
    // Both dates use the setup's date style, joined by " - ". run shows this text in both of its
    // prompts.
    return ThaiDates::formatDateByStyle(m_form.dateStart->date(), m_setup.dateStyle) + u" - "_s
           + ThaiDates::formatDateByStyle(m_form.dateEnd->date(), m_setup.dateStyle);
}

bool CustomerCreditCommands::run(Run run, const QString &customerId, const QString &name)
{
    Database &shop = m_setup.shop;
    const QString dates = datesText();
    const QString lines = explanation(run, dates, name);
    const std::optional<QString> typed =
        m_prompts.inputText(u"ประมวลผลบิลค้างชำระระหว่างวันที่ : "_s + dates,
                            lines + u"\nโปรดใส่รหัสผ่าน และ ยืนยันการประมวลผล... "_s, QString(), true);
    // A cancelled prompt is checked as an empty password, so CreditPassword decides the refusal
    // and accepted shows its text.
    const CreditPassword::Match check = CreditPassword::check(shop, m_setup.employee.id, typed.value_or(QString()));
    if (!accepted(check))
        return false;
    if (!m_prompts.confirm(Prompts::Icon::Warning, u"ประมวลผลบิลค้างชำระ"_s,
                           u"โปรดระวัง...!\n\nเนื่องจากเป็นคำสั่งที่สำคัญมาก\nข้อมูลการซื้อเงินเชื่อ หรือบิลค้างชำระของสมาชิก\n"
                           "ระหว่างวันที่ : "_s
                               + dates + u"\n"_s + lines + u"\nโปรดยืนยันการประมวลผลอีกครั้ง..."_s))
        return false;
    // The run takes the dates on the form at this moment, after both prompts have closed.
    CreditRun creditRun(shop, m_form.dateStart->date(), m_form.dateEnd->date());
    // Starts as the current row's customer. The All runs replace it with every customer that
    // creditRun lists.
    QStringList customers{customerId};
    if (run == Run::SettleAll || run == Run::RecomputeAll) {
        const std::optional<QStringList> all = creditRun.allCustomers();
        if (!all) {
            finish(shop.lastError());
            // A failed customer list still returns true once finish has shown the error, so the
            // caller treats the run as gone.
            return true;
        }
        customers = *all;
    }
    const bool settling = run == Run::SettleAll || run == Run::SettleOne;
    showProgress(0, RunningText);
    QString error;
    // one customer at a time, each in its own transaction, so the bar moves with the run
    for (int done = 0; done < customers.size() && error.isEmpty(); ++done) {
        const QStringList one{customers.at(done)};
        error = (settling ? creditRun.settle(one) : creditRun.recompute(one)).error;
        // The percentage is computed after each customer with integer division; with 3 customers
        // the bar shows 33, 66 and then 100. The loop stops at the first error, so later customers
        // are left untouched.
        showProgress(int((done + 1) * 100 / customers.size()), RunningText);
    }
    finish(error);
    return true;
}

bool CustomerCreditCommands::reset(const QStringList &customersInView)
{
    if (!m_setup.employee.isAdministrator()) {
        m_prompts.message(Prompts::Icon::Warning, u"Clear Credit Balance"_s,
                          u"คุณไม่ใช่ ผู้ดูแลระบบ\nไม่มีสิทธิ์ใช้คำสั่งนี้..!"_s);
        return false;
    }
    const QString title = u"ปรับยอดวงเงินเครดิตคงเหลือ"_s;
    const QString lines = u"คำสั่งนี้...\nระบบจะปรับยอด ดังนี้... \nเงินเครดิตที่ใช้ไป  =  0 \n"
                          "เงินเครดิตคงเหลือ = เงินเครดิตที่ได้รับ \n\n"_s;
    const std::optional<QString> typed = m_prompts.inputText(title, lines + u"โปรดใส่รหัสผ่าน..."_s, QString(), true);
    // Unlike run, a cancelled or empty password ends reset without any message.
    if (!typed || typed->isEmpty())
        return false;
    // Only a Right match passes. Every other match gets this one warning, not CreditPassword's
    // refusal text.
    if (CreditPassword::check(m_setup.shop, m_setup.employee.id, *typed) != CreditPassword::Match::Right) {
        m_prompts.message(Prompts::Icon::Warning, title, u"รหัสผ่านไม่ถูกต้อง\nไม่มีสิทธิ์ใช้รายการปรับยอดวงเงินเครดิต..!"_s);
        return false;
    }
    if (!m_prompts.confirm(Prompts::Icon::Question, title, lines + u"โปรดยืนยันการทำรายการ... "_s))
        return false;
    const CreditRun::Result result = CreditRun::reset(m_setup.shop, customersInView);
    // Once the prompts are passed, the result is true both when the reset worked and when its
    // error was shown.
    if (!result.ok())
        m_prompts.message(Prompts::Icon::Critical, Caption, result.error);
    return true;
}

bool CustomerCreditCommands::specialProcessing()
{
    const std::optional<QString> typed =
        m_prompts.inputText(u"ประมวลผลพิเศษ"_s, u"โปรดใส่รหัสผ่าน และ ยืนยันการประมวลผล... "_s, QString(), true);
    const QString password = typed.value_or(QString());
    // the maintenance code typed at login, or the employee's own password
    const CreditPassword::Match check = AccessCodes::fromSettings(m_setup.settings).isFixedMaintenanceCode(password)
                                            ? CreditPassword::Match::Right
                                            : CreditPassword::check(m_setup.shop, m_setup.employee.id, password);
    if (!accepted(check))
        return false;
    showProgress(0, RunningText);
    // The bar waits at 0 while the fill runs. finish then sets it to 100 or shows the outcome's
    // message.
    const RegisterOutcome outcome = CustomerRegister(m_setup.shop).fillGroupsAndZones();
    finish(outcome.isDone() ? QString() : outcome.message);
    return true;
}

// Shows the refusal of a password that is not right.
bool CustomerCreditCommands::accepted(CreditPassword::Match check)
{
    if (check == CreditPassword::Match::Right)
        return true;
    // An Empty match is shown as information, and any other refusal as critical.
    m_prompts.message(check == CreditPassword::Match::Empty ? Prompts::Icon::Information : Prompts::Icon::Critical,
                      Caption, CreditPassword::refusalText(check));
    return false;
}

void CustomerCreditCommands::showProgress(int percent, const QString &text)
{
    // Can be called repeatedly; each call only replaces the label and the bar value.
    m_form.progressLabel->setText(text);
    m_form.progressBar->setValue(percent);
    m_form.progressPanel->show();
}

// The closing message of a run: done, or the failure.
void CustomerCreditCommands::finish(const QString &error)
{
    // On success the bar is first set to 100 with DoneText, then the message appears. The panel is
    // hidden in both cases once the message call returns.
    if (error.isEmpty()) {
        showProgress(100, DoneText);
        m_prompts.message(Prompts::Icon::Information, Caption, u"ประมวลผลเสร็จแล้ว"_s);
    } else {
        m_prompts.message(Prompts::Icon::Critical, Caption, error);
    }
    m_form.progressPanel->hide();
}
