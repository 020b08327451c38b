#pragma once

#include "core/system_config.h"
#include "shopsetup/doc_number_rows.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QTableWidget;

// The pages of the system defaults: option boxes, number and date styles, decimals, and the
// document numbering grid.
class SystemSetupForm : public QWidget
{
    Q_OBJECT

public:
    explicit SystemSetupForm(QWidget *parent = nullptr);

    // Shows the options; every later click writes into `config` at once.
    void bind(SystemConfig &config);
    void showRows(const QList<DocNumberRow> &rows);
    // The grid's rows as edited, with dividers and starts cleaned.
    QList<DocNumberRow> rows() const;
    void showFont(const QString &name, int size);

    QCheckBox *optionBox(int index) const { return m_boxes.at(index); }
    QTableWidget *grid = nullptr;
    QButtonGroup *idStyles = nullptr;
    QButtonGroup *dateStyles = nullptr;
    QComboBox *qtyDecimals = nullptr;
    QComboBox *priceDecimals = nullptr;
    // The shop's PromptPay receiver: its kind (0 a PromptPay id, 1 a biller id), the id as
    // typed, and what is wrong with it, shown while it is typed.
    QComboBox *promptPayKind = nullptr;
    QLineEdit *promptPayId = nullptr;
    QLabel *promptPayMessage = nullptr;
    // The window gives these their actions.
    QToolButton *okButton = nullptr;
    QToolButton *cancelButton = nullptr;
    QToolButton *fontButton = nullptr;

private:
    QWidget *buildOptionsPage();
    QWidget *buildNumberingPage();
    QWidget *buildPromptPayPage();
    void cleanCell(int row, int column);

    QList<QCheckBox *> m_boxes;
    QList<DocNumberRow> m_rows;
    QCheckBox *m_saleDetail = nullptr;
    QLabel *m_font = nullptr;
};
