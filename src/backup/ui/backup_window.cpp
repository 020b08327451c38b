/*
 * Shows the back-up settings and the back-ups of a folder in a dialog. The constructor, the folder
 * field and the browse button all go through showFolder, which asks the Lister for the folder's
 * back-ups and refills the table; settings() reads back the edited folder and time. Restore stores
 * the selected back-up in m_chosen and accepts the dialog, leaving the restore itself to the
 * caller.
 */
#include "backup/ui/backup_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Column { TakenColumn, BillsColumn, FileColumn, ColumnCount };

QString billsText(const BackupSummary &backup)
{
    // Bills below zero mean the back-up could not be read, shown as a dash.
    return backup.bills < 0 ? u"-"_s : QString::number(backup.bills);
}

} // namespace

BackupWindow::BackupWindow(const BackupSettings &settings, Lister lister, bool mayRestore, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_lister(std::move(lister))
    , m_mayRestore(mayRestore)
{
    setObjectName(u"frmBackups"_s);
    setWindowTitle(u"สำรองและกู้คืนข้อมูล (Back-ups and Restore)"_s);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    auto *folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(settings.folder, this);
    m_folder->setObjectName(u"txtFolder"_s);
    auto *browse = new QPushButton(u"..."_s, this);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    form->addRow(u"ที่เก็บแฟ้มสำรอง (Back-up folder)"_s, folderRow);
    m_time = new QTimeEdit(settings.dailyAt, this);
    m_time->setObjectName(u"txtTime"_s);
    m_time->setDisplayFormat(u"HH:mm"_s);
    form->addRow(u"สำรองทุกวันเวลา (Daily at)"_s, m_time);
    layout->addLayout(form);

    m_list = new QTableWidget(0, ColumnCount, this);
    m_list->setObjectName(u"lstBackups"_s);
    m_list->setHorizontalHeaderLabels({u"วันที่สำรอง (Taken)"_s, u"จำนวนบิล (Bills)"_s, u"แฟ้ม (File)"_s});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_restore = buttons->addButton(u"กู้คืน (Restore)"_s, QDialogButtonBox::ActionRole);
    m_restore->setObjectName(u"cmdRestore"_s);
    layout->addWidget(buttons);
    resize(720, 420);

    connect(browse, &QPushButton::clicked, this, &BackupWindow::chooseFolder);
    // Editing the folder text reloads the list when editing ends, with surrounding spaces trimmed.
    connect(m_folder, &QLineEdit::editingFinished, this, [this] { showFolder(m_folder->text().trimmed()); });
    connect(m_list, &QTableWidget::itemSelectionChanged, this, &BackupWindow::refreshButtons);
    connect(m_restore, &QPushButton::clicked, this, &BackupWindow::restoreChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showFolder(settings.folder);
}

BackupSettings BackupWindow::settings() const
{
    // Starts from the settings given, so the keep counts the dialog does not edit pass through
    // unchanged.
    BackupSettings edited = m_settings;
    edited.folder = m_folder->text().trimmed();
    edited.dailyAt = m_time->time();
    return edited;
}

void BackupWindow::showFolder(const QString &folder)
{
    m_folder->setText(folder);
    m_backups = m_lister(folder);
    // m_backups and the table rows stay index-aligned: row n shows m_backups[n], which
    // refreshButtons and restoreChosen rely on.
    m_list->setRowCount(int(m_backups.size()));
    for (int row = 0; row < m_backups.size(); ++row) {
        const BackupSummary &backup = m_backups.at(row);
        m_list->setItem(row, TakenColumn, new QTableWidgetItem(backup.taken.toString(u"dd/MM/yyyy HH:mm:ss"_s)));
        m_list->setItem(row, BillsColumn, new QTableWidgetItem(billsText(backup)));
        // A back-up with a problem shows the problem in the File column in place of its path.
        m_list->setItem(row, FileColumn, new QTableWidgetItem(backup.problem.isEmpty() ? backup.path : backup.problem));
    }
    m_list->resizeColumnsToContents();
    refreshButtons();
}

void BackupWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, windowTitle(), m_folder->text());
    // An empty result means the folder dialog was cancelled, so the list stays as it was.
    if (!folder.isEmpty())
        showFolder(folder);
}

void BackupWindow::refreshButtons()
{
    const int row = m_list->currentRow();
    // Restore is enabled only for a selected row that read without a problem, and only when
    // mayRestore was granted.
    const bool restorable = row >= 0 && row < m_backups.size() && m_backups.at(row).problem.isEmpty()
                            && m_list->selectionModel()->hasSelection();
    m_restore->setEnabled(m_mayRestore && restorable);
}

void BackupWindow::restoreChosen()
{
    const int row = m_list->currentRow();
    // Repeats the checks of refreshButtons, so a click while the button state is stale does
    // nothing.
    if (!m_mayRestore || row < 0 || row >= m_backups.size() || !m_backups.at(row).problem.isEmpty())
        return;
    m_chosen = m_backups.at(row);
    accept();
}
