#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A captioned frame of option buttons standing for one choice, numbered from 0 in caption
// order; button i is named name_i.
class OptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    OptionFrame(const QString &caption, const QString &name, const QStringList &captions, QWidget *parent = nullptr);

    // The checked option's number; -1 when none is checked.
    int checkedIndex() const;
    // Checks the option without announcing it as clicked; a number without option changes nothing.
    void check(int index);

Q_SIGNALS:
    // The user clicked an option.
    void clicked(int index);

private:
    QButtonGroup *m_group;
};
