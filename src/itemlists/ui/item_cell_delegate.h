#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Edits the register's cells; a cell of a column with a cell button gets a button in its
// editor while a handler is set. The handler runs after the typed text is committed.
class ItemCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using ButtonHandler = std::function<void(const QModelIndex &index)>;

    explicit ItemCellDelegate(QObject *parent = nullptr);

    // An empty handler leaves every cell a plain text cell.
    void setButtonHandler(ButtonHandler handler) { m_handler = std::move(handler); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    ButtonHandler m_handler;
};
