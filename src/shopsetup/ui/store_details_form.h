#pragma once

#include "session/shop_details.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolBar;

// The boxes of the store details: the twenty fields of the shop row, the three paths,
// the logo and the lines as the abbreviated tax invoice prints them.
class StoreDetailsForm : public QWidget
{
    Q_OBJECT

public:
    explicit StoreDetailsForm(QWidget *parent = nullptr);

    void show(const ShopDetails &details);
    // `shown` with the boxes' values.
    ShopDetails edited(const ShopDetails &shown) const;
    // Locked boxes are read-only and grey; the branch number box keeps its own colours.
    void setLocked(bool locked);
    void showPaths(const ShopDetails &details);
    void setLogo(const QPixmap &logo);
    // Shows the printed branch and registration lines and the tax id warning.
    void updateNotes();

    QLineEdit *box(int index) const { return m_boxes.at(index); }
    QToolBar *toolBar = nullptr;
    QList<QLabel *> pathLabels;

private:
    void buildBoxes();
    void wireKeys();
    void nameConfirmed();
    QWidget *buildSide();

    QList<QLineEdit *> m_boxes;
    QLabel *m_logo = nullptr;
    QLabel *m_printedBranch = nullptr;
    QLabel *m_printedRegistration = nullptr;
    QLabel *m_taxIdWarning = nullptr;
};
