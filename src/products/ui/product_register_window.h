#pragma once

#include "products/product_register_rules.h"
#include "widgets/command_actions.h"

#include <QMainWindow>
#include <QSqlQueryModel>

#include <optional>

class Database;
class ProductFileCommands;
class ProductRegisterForm;
class Prompts;
struct ProductRecord;

// frmProducts: the product register, with the list, the product's fields, its set components
// and serial numbers, stock receipts and the import and export of the product list.
class ProductRegisterWindow : public QMainWindow
{
    Q_OBJECT

public:
    using Command = ProductRegisterRules::Command;
    using State = ProductRegisterRules::State;

    // employeeId: who is logged in, written with stock receipts.
    ProductRegisterWindow(Database &shop, qint64 employeeId, Prompts &prompts, QWidget *parent = nullptr);
    ~ProductRegisterWindow() override;

    ProductRegisterForm &form() const { return *m_form; }
    QAction *action(Command command) const { return m_actions.action(command); }
    // What the enabling rules see now.
    State currentState() const;
    // The code of the current product; empty when none is.
    QString currentCode() const { return m_currentCode; }

    // Lists the products the search box asks for and makes the first one current.
    void search();
    // Makes a listed product current; false when the list does not hold it.
    bool showProduct(const QString &code);
    void run(Command command);

private:
    void buildActions();
    void captionColumns();
    void addCommand(QMenu *menu, Command command, const QString &caption,
                    const QKeySequence &shortcut = {});
    void refreshCommands();
    void listRowChanged();
    void loadCurrent();
    void loadParts();
    void setMode(State::Mode mode);
    void startAdding();
    void save();
    std::optional<ProductRecord> recordFromForm();
    void deleteProduct();
    void receiveStock();
    void addComponent();
    void removeComponent();
    void addSerial();
    void removeSerial();
    QStringList shownCodes() const;
    QString selectedKey(const QSqlQueryModel &model, class QTableView *view) const;
    void showError(const QString &text);

    Database &m_shop;
    qint64 m_employeeId;
    Prompts &m_prompts;
    ProductRegisterForm *m_form = nullptr;
    ProductFileCommands *m_files = nullptr;
    CommandActions<Command> m_actions;
    State::Mode m_mode = State::Mode::Browse;
    bool m_changed = false; // a box was changed since Add or Edit
    QSqlQueryModel m_list;
    QSqlQueryModel m_components;
    QSqlQueryModel m_serials;
    QString m_currentCode;
};
