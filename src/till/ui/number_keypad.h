#pragma once

#include <QFrame>
#include <QList>

class QPushButton;

// PictNum: the on-screen keypad of the sales screen; each key press hands its key text on.
class NumberKeypad : public QFrame
{
    Q_OBJECT

public:
    static inline const QString DeleteKey = QStringLiteral("Delete");
    static inline const QString EnterKey = QStringLiteral("Enter");

    explicit NumberKeypad(QWidget *parent = nullptr);

    // cmdNum(0..16)
    QPushButton *key(int index) const { return m_keys.value(index); }

    // The code box text after pressing `key` on `code`; Enter leaves it as it is.
    static QString applyKey(const QString &code, const QString &key);

Q_SIGNALS:
    void keyPressed(const QString &key);

private:
    QList<QPushButton *> m_keys;
};
