#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// The widgets of the customer and member register: the boxes of one customer by index, the
// price options, the record navigator, the date frame, the progress panel, the purchase
// history panel and the print frame. The window connects them; the form knows no database.
class CustomerRegisterForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int BoxCount = 23;
    static constexpr int IdBox = 0;
    static constexpr int NameBox = 1;
    static constexpr int DistrictNameBox = 6;
    static constexpr int ProvinceNameBox = 7;
    static constexpr int PostalCodeBox = 8;
    static constexpr int GroupBox = 10;
    static constexpr int CreditLineBox = 12;
    static constexpr int CreditUsedBox = 13;
    static constexpr int CreditLeftBox = 14;
    static constexpr int DiscountBox = 16;
    static constexpr int RemarksBox = 17;
    static constexpr int PriceBox = 19;
    static constexpr int DistrictCodeBox = 20;
    static constexpr int ZoneBox = 21;
    static constexpr int PriceLevels = 8;

    explicit CustomerRegisterForm(QWidget *parent = nullptr);

    // The Customers field box `index` shows.
    static QString fieldOf(int index);
    // The boxes Enter walks through while editing, in order; Enter in the last goes back to the first.
    static const QList<int> &enterOrder();
    // Boxes that hold a number: other text becomes "0" when the box is left.
    static bool isNumberBox(int index);

    // null for the remarks box (17), which is a several-line box.
    QLineEdit *box(int index) const { return m_boxes.value(index); }
    QString text(int index) const;
    void setText(int index, const QString &text);
    // The box's widget, the remarks box included.
    QWidget *boxWidget(int index) const;
    int indexOf(const QObject *box) const;

    // Browse: every box locked and grey, the credit used and remaining light green. Edit:
    // boxes 1 and up open, except the credit used and remaining and the district code.
    void setEditing(bool editing);
    // Checks the price option of level (0..7) without signalling a click.
    void showPriceLevel(int level);

    QButtonGroup *priceOptions = nullptr;
    QLabel *pictureLabel = nullptr;
    QLabel *noteLabel = nullptr;
    QPushButton *provinceButton = nullptr;
    QPushButton *districtButton = nullptr;

    // record navigator
    QToolButton *firstButton = nullptr;
    QToolButton *previousButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *lastButton = nullptr;
    QLabel *navigatorCaption = nullptr;

    // date frame
    QGroupBox *dateFrame = nullptr;
    QDateEdit *dateStart = nullptr;
    QDateEdit *dateEnd = nullptr;
    QPushButton *dateOk = nullptr;
    QPushButton *dateCancel = nullptr;

    // progress panel
    QFrame *progressPanel = nullptr;
    QLabel *progressLabel = nullptr;
    QProgressBar *progressBar = nullptr;

    // purchase history panel
    QFrame *historyPanel = nullptr;
    QLabel *historyCaption = nullptr;
    QTableView *billGrid = nullptr;
    QTableView *lineGrid = nullptr;

    // print frame: options 0..4 (id range, province, group, zone, cancel)
    QGroupBox *printFrame = nullptr;
    QButtonGroup *printOptions = nullptr;
    QPushButton *firstCustomerButton = nullptr;
    QPushButton *lastCustomerButton = nullptr;
    QLabel *firstCustomerLabel = nullptr;
    QLabel *lastCustomerLabel = nullptr;
    QPushButton *printButton = nullptr;

private:
    QWidget *buildBoxes();
    QWidget *buildPriceOptions();
    QWidget *buildNavigator();
    QWidget *buildDateFrame();
    QWidget *buildProgressPanel();
    QWidget *buildHistoryPanel();
    QWidget *buildPrintFrame();

    QHash<int, QLineEdit *> m_boxes;
    QPlainTextEdit *m_remarks = nullptr;
    QHash<int, int> m_maxLengths;
};
