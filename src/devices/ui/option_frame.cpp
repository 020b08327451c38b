/*
 * Wraps a QButtonGroup in a group box, so that a column of radio buttons reads and sets one
 * number. The group's clicks are forwarded as clicked.
 */
#include "devices/ui/option_frame.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OptionFrame::OptionFrame(const QString &caption, const QString &name, const QStringList &captions, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(u"fra_"_s + name);
    auto *layout = new QVBoxLayout(this);
    for (int index = 0; index < captions.size(); ++index) {
        auto *option = new QRadioButton(captions.at(index), this);
        option->setObjectName(u"%1_%2"_s.arg(name).arg(index));
        // The id given here is the caption index, which checkedIndex and check both rely on.
        m_group->addButton(option, index);
        layout->addWidget(option);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &OptionFrame::clicked);
}

int OptionFrame::checkedIndex() const
{
    return m_group->checkedId();
}

void OptionFrame::check(int index)
{
    if (QAbstractButton *option = m_group->button(index))
        option->setChecked(true);
}
