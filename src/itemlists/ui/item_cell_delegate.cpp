/*
 * Adds a trailing button to the register's line-edit cell editors for columns the model marks with
 * cellButton, but only while a handler is set. Pressing the button commits and closes the editor,
 * so typed text reaches the model first, and then calls the handler with the cell.
 */
#include "itemlists/ui/item_cell_delegate.h"

#include "itemlists/ui/item_rows_model.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyle>

using namespace Qt::StringLiterals;

ItemCellDelegate::ItemCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *ItemCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // The base editor is made first, and every failed check returns it as it is, so other columns,
    // other models and non-line editors stay plain text cells.
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    const auto *model = qobject_cast<const ItemRowsModel *>(index.model());
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!m_handler || !model || !line || !model->columns().value(index.column()).cellButton)
        return editor;
    QAction *button = line->addAction(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon),
                                      QLineEdit::TrailingPosition);
    button->setToolTip(u"เลือกไฟล์..."_s);
    // A persistent index follows the cell if rows move before the click, and becomes invalid if
    // the row is removed or the model is reset.
    const QPersistentModelIndex cell(index);
    // createEditor is const, but connect and the signals emitted below need a non-const receiver.
    auto *self = const_cast<ItemCellDelegate *>(this);
    connect(button, &QAction::triggered, self, [self, cell, editor = QPointer<QWidget>(editor)] {
        // The editor may already be gone, for example closed by losing focus, before the button is
        // pressed.
        if (editor) {
            Q_EMIT self->commitData(editor);
            Q_EMIT self->closeEditor(editor);
        }
        if (cell.isValid())
            self->m_handler(cell);
    });
    return editor;
}
