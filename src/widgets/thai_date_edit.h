#pragma once

#include <QDateEdit>

// A date box in the Thai form: day, Thai month name and Buddhist-era year ("13 ธันวาคม 2569").
// Typed dates are read in the same form; the step arrows and the calendar popup work as in
// QDateEdit. The popup's own header keeps the Christian year.
class ThaiDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit ThaiDateEdit(QWidget *parent = nullptr);
    explicit ThaiDateEdit(QDate date, QWidget *parent = nullptr);

protected:
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

private:
    void setUpThaiForm();
};
