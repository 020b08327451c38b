#pragma once

#include "core/money.h"
#include "till/serial_panel.h"

#include <QFrame>

class Database;
class Prompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// PicSerial: the serial-number panel of the sales screen (command 1.4) for the current
// line's product. Numbers are typed or scanned into txtSN and kept in the panel's list;
// OK writes them to the shop register through SerialPanel.
class SerialNumberPanel : public QFrame
{
    Q_OBJECT

public:
    SerialNumberPanel(Database &shopDb, Database &workDb, Prompts &prompts, QWidget *parent = nullptr);

    // Opens the panel for a line of the bill: its product and unit price. False, with the
    // failure shown, when the list could not be read; the panel then stays hidden.
    bool open(const QString &productCode, const QString &productName, Money unitPrice, qint64 billNumber);
    // Enter in txtSN with this text.
    void enter(const QString &text);
    // The serial numbers listed, in their order.
    QStringList listedSerials() const;

Q_SIGNALS:
    // A number was added or removed: the bill has changed.
    void billChanged();
    // The panel closed (OK or Cancel); the screen focuses its code box.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enterConfirmed(const QString &text, bool confirmed);
    bool showRows();
    void removeCurrent();
    void confirm();
    void cancel();
    void showFailure(const QString &error);

    SerialPanel m_panel;
    Prompts &m_prompts;
    Money m_unitPrice;
    qint64 m_billNumber = 0;
    QLabel *m_caption = nullptr;
    QLineEdit *m_serial = nullptr;
    QCheckBox *m_skipCheck = nullptr;
    QTableWidget *m_list = nullptr;
};
