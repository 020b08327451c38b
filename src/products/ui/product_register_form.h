#pragma once

#include "products/product_field.h"

#include <QHash>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableView;

// The widgets of the product register: the search box and list, a box for every field the
// sales side reads, and the set components and serial numbers of the current product.
class ProductRegisterForm : public QWidget
{
    Q_OBJECT

public:
    explicit ProductRegisterForm(QWidget *parent = nullptr);

    QLineEdit *searchBox() const { return m_search; }
    QTableView *list() const { return m_list; }
    QTableView *components() const { return m_components; }
    QTableView *serials() const { return m_serials; }

    // A field's text as typed (the VAT kind as "0", "1" or "2").
    QString text(ProductField field) const;
    void setText(ProductField field, const QString &text);
    void clearFields();
    // Locks every box in browse mode; in edit mode the code and the stock stay locked
    // unless the product is new.
    void setEditing(bool editing, bool adding);

Q_SIGNALS:
    // The user changed a field's box.
    void fieldEdited();

private:
    QWidget *buildFields();

    QLineEdit *m_search = nullptr;
    QTableView *m_list = nullptr;
    QTableView *m_components = nullptr;
    QTableView *m_serials = nullptr;
    QHash<ProductField, QLineEdit *> m_boxes;
    QComboBox *m_vat = nullptr;
};
