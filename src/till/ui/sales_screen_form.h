#pragma once

#include <QList>
#include <QMap>
#include <QString>

class QAbstractItemModel;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTableView;
class QToolBar;
class QWidget;
struct BillHeader;
struct BillTotals;
struct CustomerCredit;
struct CustomerRecord;
struct DisplayFont;

namespace SalesScreenRules {
struct BoxAccess;
} // namespace SalesScreenRules

// The sales screen's form: the boxes on its two toolbars, the header, the bill grid, the
// totals, the card panel and the status bar, and how bill data is written into them. The
// window connects the widgets; the form knows no commands and no database.
class SalesScreenForm
{
public:
    // Builds into window after the toolbars' buttons; every widget is owned by window.
    // model is the bill grid's model, owned by the caller.
    SalesScreenForm(QMainWindow *window, QToolBar *toolbar, QToolBar *toolbar2, QAbstractItemModel *model);

    // The header boxes txtFields(index) by what they show; the indexes between are kept unshown.
    enum Box {
        BillNoBox = 0, CustomerIdBox = 1, AfterDiscountBox = 2, VatBox = 3, BeforeVatBox = 4, DiscountRateBox = 6,
        VatRateBox = 7, SumTotalBox = 8, DiscountAmountBox = 9, NetAmountBox = 12, CardNumberBox = 13,
        CardNameBox = 14, CardExpiryBox = 15, AtTimeBox = 17, RemarksBox = 20, LineDiscountsBox = 23, VatableBox = 24,
        LastBox = VatableBox,
    };

    // Header box txtFields(index), 0..LastBox.
    QLineEdit *field(int index) const { return m_fields.value(index); }

    void applyFonts(const DisplayFont &font);
    // The bill's number, customer code, time, remarks and card boxes.
    void showHeader(const BillHeader &header, bool billShown);
    void showTotals(const BillHeader &header, const BillTotals &totals);
    void showCustomer(const CustomerRecord &customer);
    void showCredit(const CustomerCredit &credit);
    void showLineCount(int lines, const QString &employeeNote);
    // Locks the boxes the bill on screen may not change.
    void applyAccess(const SalesScreenRules::BoxAccess &access);
    void toggleDueDate();
    // Up and Down walk from the buyer name to the second customer box and on to the code box;
    // true when key moved the focus from box.
    bool moveFromCustomerBox(QLineEdit *box, int key);

    QToolBar *toolbar = nullptr;
    QLineEdit *invNo = nullptr;
    QLineEdit *code = nullptr;
    QLineEdit *qty = nullptr;
    QPushButton *salesman = nullptr;
    QLineEdit *car = nullptr;
    QDateEdit *saleDate = nullptr;
    QDateEdit *dueDate = nullptr;
    QLineEdit *customerName = nullptr;
    QLineEdit *customerAddress = nullptr;
    QTableView *grid = nullptr;
    QLineEdit *grand = nullptr;
    QWidget *totalsPanel = nullptr;
    QWidget *cardPanel = nullptr;

private:
    void buildToolbarBoxes(QToolBar *toolbar2);
    void buildHeader(QWidget *area);
    void buildGrid(QWidget *area, QAbstractItemModel *model);
    void buildTotals(QWidget *area);
    void buildCardPanel(QWidget *area);
    void buildStatusBar(QMainWindow *window);

    QMap<int, QLineEdit *> m_fields;
    QList<QLineEdit *> m_creditBoxes;
    QList<QLabel *> m_creditPanels;
    QLabel *m_dueLabel = nullptr;
    QLabel *m_gridCaption = nullptr;
};
