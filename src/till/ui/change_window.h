#pragma once

#include "till/change_notice.h"

#include <QDialog>
#include <QList>

class QLabel;
class SettingsStore;

// frmChange2: "เงินทอน Change", the modeless window that shows the change or the card
// payment after a bill is paid. Closed by OK or F1; where it was left is kept as gLeft and gTop.
class ChangeWindow : public QDialog
{
    Q_OBJECT

public:
    // The settings keys of its place (section "Settings"), in twips.
    static inline const QString LeftKey = QStringLiteral("gLeft");
    static inline const QString TopKey = QStringLiteral("gTop");

    explicit ChangeWindow(SettingsStore &settings, QWidget *parent = nullptr);

    // Shows the notice modeless. Cash is placed at the kept place, or at the bottom right of
    // the screen above the totals panel (totalsHeight pixels) when that place lies too near
    // the top left; card and transfer at the kept place.
    void showNotice(const ChangeNotice &notice, int totalsHeight);

    // Where the window goes: popup is the kept place in twips; screen and window sizes in pixels.
    static QPoint placement(const ChangeNotice &notice, QPoint popupTwips, QSize screen, QSize window,
                            int totalsHeight);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeOnScreen();

    ChangeNotice m_notice;
    int m_totalsHeight = 0;
    SettingsStore &m_settings;
    QLabel *m_total = nullptr;
    QList<QLabel *> m_labels;
    QList<QLabel *> m_amounts;
};
