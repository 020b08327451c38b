#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;
class QToolBar;

// The widgets of the item list register: the toolbar, the category drop-down with its label,
// and the grid of the chosen list under its caption.
class ItemListForm : public QWidget
{
    Q_OBJECT

public:
    explicit ItemListForm(QWidget *parent = nullptr);

    QToolBar *toolBar() const { return m_toolBar; }
    QComboBox *titles() const { return m_titles; }
    QLabel *gridCaption() const { return m_caption; }
    QTableView *grid() const { return m_grid; }

    // Grey and locked while browsing, white and open while editing.
    void setGridEditable(bool editable);
    // Lays the grid's columns out as the model's list wants them.
    void applyColumns();

private:
    QToolBar *m_toolBar = nullptr;
    QComboBox *m_titles = nullptr;
    QLabel *m_caption = nullptr;
    QTableView *m_grid = nullptr;
};
