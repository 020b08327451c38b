#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolBar;

// The widgets and layout of the full tax invoice window: both toolbars, the header boxes,
// the print options and the line grid. The window wires them.
class InvoiceForm : public QWidget
{
    Q_OBJECT

public:
    explicit InvoiceForm(QWidget *parent = nullptr);

    // Locks a box with the grey background, or opens it with the normal one.
    static void setBoxOpen(QLineEdit *box, bool open);

    QToolBar *toolBar = nullptr;       // tbToolBar
    QToolBar *lineToolBar = nullptr;   // tbToolbar2
    QLineEdit *invoiceNumber = nullptr; // txtInvNo
    QLineEdit *customerId = nullptr;   // box 1
    QLineEdit *billNumber = nullptr;   // box 2
    QLineEdit *saleman = nullptr;      // box 3
    QLineEdit *remarks = nullptr;      // box 4
    QLineEdit *terms = nullptr;        // box 5
    QLineEdit *discountRate = nullptr; // box 6
    QLineEdit *vatRate = nullptr;      // box 7
    QLineEdit *sumTotal = nullptr;     // box 8
    QLineEdit *discount = nullptr;     // box 9
    QLineEdit *afterDiscount = nullptr; // box 10
    QLineEdit *vatAmount = nullptr;    // box 11
    QLineEdit *withVat = nullptr;      // box 12
    QLabel *customerLabel = nullptr;   // lblAddress
    QLabel *billDate = nullptr;        // txtPOSDate
    QLabel *gridCaption = nullptr;
    QDateEdit *issueDate = nullptr;    // DateIssue
    QRadioButton *baht = nullptr;      // OptionCurrency(0)
    QRadioButton *dollar = nullptr;    // OptionCurrency(1)
    QCheckBox *english = nullptr;      // ChkEnglish
    QCheckBox *copy = nullptr;         // ChkDocument
    QCheckBox *printDate = nullptr;    // chkPrintDate
    QPushButton *chooseBill = nullptr; // cmdTMP
    QPushButton *chooseCustomer = nullptr; // cmdCustomer
    QPushButton *vatButton = nullptr;  // cmdVatStatus
    QTableView *grid = nullptr;        // grdDataGrid

private:
    QLineEdit *addBox(class QGridLayout *layout, int row, int column, const QString &caption, bool amount = false);
};
