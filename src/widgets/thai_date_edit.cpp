#include "widgets/thai_date_edit.h"

#include "core/thai_dates.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The last Christian year whose Buddhist-era year still has four digits.
constexpr int LastChristianYear = 9999 - ThaiDates::EraOffset;

// The text with its closing four-digit year moved by `years`; text without one, or whose
// moved year would not fit four digits, is returned as it is (a year still being typed).
QString withYearMoved(const QString &text, int years)
{
    static const QRegularExpression closingYear(u"(?<![0-9])([0-9]{4})$"_s);
    const QRegularExpressionMatch match = closingYear.match(text);
    if (!match.hasMatch())
        return text;
    const int year = match.captured(1).toInt() + years;
    if (year < 0 || year > 9999)
        return text;
    QString moved = text;
    moved.replace(match.capturedStart(1), match.capturedLength(1), u"%1"_s.arg(year, 4, 10, QChar(u'0')));
    return moved;
}

QString inBuddhistEra(const QString &text)
{
    return withYearMoved(text, ThaiDates::EraOffset);
}

QString inChristianEra(const QString &text)
{
    return withYearMoved(text, -ThaiDates::EraOffset);
}

} // namespace

ThaiDateEdit::ThaiDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setUpThaiForm();
}

ThaiDateEdit::ThaiDateEdit(QDate date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setUpThaiForm();
}

// QDateEdit formats and parses the Christian year in the Thai locale; this class moves the
// year by the era offset on the way in and out, which keeps every section's place and length.
void ThaiDateEdit::setUpThaiForm()
{
    setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    setDisplayFormat(u"d MMMM yyyy"_s);
    setMaximumDate(QDate(LastChristianYear, 12, 31));
}

QString ThaiDateEdit::textFromDateTime(const QDateTime &dateTime) const
{
    return inBuddhistEra(QDateEdit::textFromDateTime(dateTime));
}

QDateTime ThaiDateEdit::dateTimeFromText(const QString &text) const
{
    return QDateEdit::dateTimeFromText(inChristianEra(text));
}

QValidator::State ThaiDateEdit::validate(QString &input, int &pos) const
{
    QString christian = inChristianEra(input);
    const QValidator::State state = QDateEdit::validate(christian, pos);
    input = inBuddhistEra(christian);
    return state;
}

void ThaiDateEdit::fixup(QString &input) const
{
    QString christian = inChristianEra(input);
    QDateEdit::fixup(christian);
    input = inBuddhistEra(christian);
}
