#pragma once

#include <QMap>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The widgets of the shift window: the shift's heading, its commands, the drawer count by
// Thai notes and coins (or one total) and the count's result.
class ShiftWindowForm : public QWidget
{
    Q_OBJECT

public:
    explicit ShiftWindowForm(QWidget *parent = nullptr);

    QLabel *heading;
    QPushButton *openShift;
    QPushButton *cashIn;
    QPushButton *cashOut;
    QPushButton *xReading;
    QPushButton *closeShift;
    QPushButton *shiftList;
    QPushButton *exit;
    QMap<qint64, QSpinBox *> pieces;   // by the value of the note or coin in satang
    QLineEdit *typedTotal;
    QWidget *result;                   // expected, counted and over/short; hidden until counted
    QLabel *counted;
    QLabel *expected;
    QLabel *overShort;
};
