#pragma once

#include "shell/ui/shop_choice.h"

#include <QDialog>

class Prompts;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Chooses the shop database: a shop file, a shop on a PostgreSQL server, or a new empty shop file.
class ShopChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    // `current` presets the fields: a file path or a server address.
    ShopChoiceDialog(Prompts &prompts, const QString &current, const QString &startFolder,
                     QWidget *parent = nullptr);

    // Valid after the dialog was accepted.
    ShopChoice choice() const { return m_choice; }

    void accept() override;

private:
    QWidget *buildFilePage(const QString &current);
    QWidget *buildServerPage(const QString &current);
    QWidget *buildNewShopPage();
    void browseFile();
    void browseNewFile();
    // The choice the fields make, or an explanation of what is missing.
    std::optional<ShopChoice> readChoice(QString *problem) const;

    Prompts &m_prompts;
    QString m_startFolder;
    QRadioButton *m_fileOption = nullptr;
    QRadioButton *m_serverOption = nullptr;
    QRadioButton *m_newOption = nullptr;
    QLineEdit *m_file = nullptr;
    QLineEdit *m_host = nullptr;
    QSpinBox *m_port = nullptr;
    QLineEdit *m_database = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_newFile = nullptr;
    QSpinBox *m_adminId = nullptr;
    QLineEdit *m_adminName = nullptr;
    QLineEdit *m_adminPassword = nullptr;
    QLineEdit *m_adminPasswordAgain = nullptr;
    ShopChoice m_choice;
};
