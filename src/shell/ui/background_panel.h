#pragma once

#include <QPixmap>
#include <QWidget>

// The main window's background: a picture scaled to fill the window (ImgScn).
class BackgroundPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundPanel(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
