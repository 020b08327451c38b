#pragma once

#include "till/stock_shortage.h"

#include <QDialog>

class QLabel;
class SettingsStore;

// frmStatus: the non-blocking notice that a product runs short; selling goes on. It appears
// where it was last left, kept in twips as gLeft and gTop (shared with the change window).
class StockNoticeWindow : public QDialog
{
    Q_OBJECT

public:
    static inline const QString LeftKey = QStringLiteral("gLeft");
    static inline const QString TopKey = QStringLiteral("gTop");

    // settings must outlive the notice.
    explicit StockNoticeWindow(SettingsStore &settings, QWidget *parent = nullptr);

    void showShortage(const StockShortage &shortage);
    QString heading() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void moveToKeptPlace();

    SettingsStore &m_settings;
    QLabel *m_heading;
    QLabel *m_stock;
    QLabel *m_minimum;
    QLabel *m_quantity;
};
