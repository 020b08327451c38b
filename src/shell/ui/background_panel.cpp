/*
 * Paints the stored pixmap stretched over the whole widget, on top of the normal filled
 * background. setPicture repaints at once, and a null pixmap leaves only the background.
 */
#include "shell/ui/background_panel.h"

#include <QPainter>

BackgroundPanel::BackgroundPanel(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void BackgroundPanel::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void BackgroundPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}
