/*
 * Runs the store-details window around a StoreDetailsForm. load() must be called after
 * construction to upgrade the tables and show the shop row locked. m_shown is the row as loaded or
 * last saved. m_running is the running program's copy, and it is sent out through shopChanged
 * after a save, a path change or a logo import. Each command is checked through allows() against
 * the rules for the current lock and open state, and refresh() reapplies the actions' enabled
 * state after each change to that state.
 */
#include "shopsetup/ui/store_details_window.h"

#include "core/failure_log.h"
#include "data/database.h"
#include "shopsetup/shop_upgrades.h"
#include "shopsetup/store_rules.h"
#include "shopsetup/ui/store_details_form.h"
#include "widgets/prompts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;

using Command = StoreDetailsRules::Command;

namespace {

const QString PictureFilter = u"Picture Files (*.bmp *.jpg *.gif *.wmf *.png)"_s;

} // namespace

StoreDetailsWindow::StoreDetailsWindow(const StoreDetailsContext &context, Prompts &prompts, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_prompts(prompts)
    , m_running(context.runningShop)
{
    setObjectName(u"frmCompany17"_s);
    setWindowTitle(u"ข้อมูลเกี่ยวกับบริษัท หรือ ร้านค้าของท่าน ["_s + QString::number(context.employee.id)
                   + u"] : "_s + context.employee.name);
    m_form = new StoreDetailsForm(this);
    setCentralWidget(m_form);
    buildActions();
    // Path labels are watched so a double-click can clear the path they show.
    for (QLabel *label : m_form->pathLabels)
        label->installEventFilter(this);
    statusBar()->addWidget(new QLabel(context.employee.name, this));
    statusBar()->addWidget(new QLabel(u"ฐานข้อมูลชื่อ : "_s + context.dataFilePath, this), 1);
}

StoreDetailsWindow::~StoreDetailsWindow() = default;

void StoreDetailsWindow::buildActions()
{
    using C = Command;
    // One toolbar or menu command: its rules key, object name, tip or caption, and what it runs.
    struct Item
    {
        C command;
        QString key;
        QString tip;
        std::function<void()> run;
    };
    const QList<Item> tools = {
        {C::AddNew, u"AddNew"_s, u"Add new record"_s, [this] { unlock(); }},
        {C::Edit, u"Edit"_s, u"Edit this record"_s, [this] { unlock(); }},
        {C::Save, u"Save"_s, u"Save data to databases"_s, [this] { save(); }},
        {C::Prints, u"Prints"_s, u"Print Address to printer"_s, {}},
        {C::Logo, u"Logo"_s, u"Insert Logo from an image file"_s, [this] { chooseLogo(); }},
        {C::Close, u"Close"_s, u"Exit from this section."_s, [this] { close(); }},
    };
    for (const Item &item : tools) {
        QAction *action = m_form->toolBar->addAction(item.key);
        action->setObjectName(item.key);
        action->setToolTip(item.tip);
        // Items without a run get no connection; they are still registered, so the rules enable or
        // disable them.
        if (item.run)
            connect(action, &QAction::triggered, this, [this, item] {
                // The rules are checked again when the action fires, so a command runs only if the
                // current state allows it, whatever the action's enabled flag says.
                if (allows(item.command))
                    item.run();
            });
        m_actions.add(item.command, action);
    }
    QMenu *operation = menuBar()->addMenu(u"(1.) Operation"_s);
    const QList<Item> paths = {
        {C::SetMainDatabase, u"mnuMainDatabase"_s, u"1.1  Set Main Database #1 in Server  ระบุฐานข้อมูลหลัก  1"_s,
         [this] { choosePath(StoreDetails::StorePath::MainDatabase); }},
        {C::SetSecondDatabase, u"mnuMyDatabase"_s, u"1.2  Set  My Database #2  in Server  ระบุฐานข้อมูลของฉัน  2"_s,
         [this] { choosePath(StoreDetails::StorePath::SecondDatabase); }},
        {C::SetPictureFolder, u"mnuPicture"_s, u"1.3   Set  Location of Product's Picture"_s,
         [this] { choosePath(StoreDetails::StorePath::PictureFolder); }},
    };
    for (const Item &item : paths) {
        QAction *action = operation->addAction(item.tip);
        action->setObjectName(item.key);
        connect(action, &QAction::triggered, this, [this, item] {
            if (allows(item.command))
                item.run();
        });
        m_actions.add(item.command, action);
    }
    operation->addSeparator();
    // The menu exit is registered under Close as well, so the rules govern it like the toolbar's
    // Close. It calls close() directly, without allows().
    QAction *exit = operation->addAction(u"X.  Exit / Close this Screen"_s);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    m_actions.add(C::Close, exit);
}

void StoreDetailsWindow::load()
{
    // With no shop database nothing is upgraded or read, so m_shown keeps its default values and
    // the form shows them locked. The upgrade returns what it added, which is shown only when the
    // list is not empty.
    if (m_context.shopDb) {
        const QStringList added = ShopUpgrades::upgradeForStoreDetails(*m_context.shopDb);
        if (!added.isEmpty())
            m_prompts.message(Prompts::Icon::Information, u"ตรวจสอบระบบ เท่านั้น"_s, added.join(u'\n'));
        if (const std::optional<ShopDetails> details = StoreDetails::load(*m_context.shopDb))
            m_shown = *details;
        else
            FailureLog::record(u"Reading the shop's details"_s, m_context.shopDb->lastError());
    }
    // Remembers the company number the row was read under, so a save or path change can find the
    // row even after the number box is edited.
    m_loadedNo = m_shown.companyNo;
    m_form->show(m_shown);
    m_form->setLocked(true);
    showLogo();
    refresh();
}

StoreDetailsRules::State StoreDetailsWindow::currentState() const
{
    return {m_locked, m_context.shopDb != nullptr};
}

bool StoreDetailsWindow::allows(Command command) const
{
    return StoreDetailsRules::rules(currentState()).isEnabled(command);
}

void StoreDetailsWindow::refresh()
{
    m_actions.apply(StoreDetailsRules::rules(currentState()));
}

// AddNew and Edit both only unlock the boxes; saving decides what is written.
void StoreDetailsWindow::unlock()
{
    m_locked = false;
    m_form->setLocked(false);
    refresh();
}

void StoreDetailsWindow::save()
{
    const ShopDetails edited = m_form->edited(m_shown);
    // On failure the window stays unlocked with the edits still in the boxes, so the user can
    // correct them and save again.
    if (!StoreDetails::save(*m_context.shopDb, m_loadedNo, edited)) {
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), m_context.shopDb->lastError());
        return;
    }
    m_shown = edited;
    m_loadedNo = edited.companyNo;
    m_locked = true;
    m_form->show(m_shown);
    m_form->setLocked(true);
    // m_running is replaced with the printed heading made from the saved row, not merged with its
    // old values.
    m_running = StoreDetails::printedHeading(m_shown);
    QString error = u"the work database is not open"_s;
    // The default error text covers a missing work database. A failed heading write only warns,
    // because the row itself is already saved, and shopChanged is still emitted.
    if (!m_context.workDb || !StoreDetails::writeHeading(*m_context.workDb, m_context.appPath, m_running, &error))
        m_prompts.message(Prompts::Icon::Warning, windowTitle(), error);
    Q_EMIT shopChanged(m_running);
    refresh();
}

void StoreDetailsWindow::chooseLogo()
{
    // An empty name means the dialog was cancelled.
    const QString source = m_prompts.openFileName(windowTitle(), m_context.appPath, PictureFilter);
    if (source.isEmpty())
        return;
    const PictureFile::Imported outcome =
        StoreDetails::importLogo(*m_context.shopDb, m_context.workDb, m_context.appPath, m_loadedNo, source);
    switch (outcome.check) {
    case PictureFile::Acceptance::TooLarge:
        m_prompts.message(Prompts::Icon::Critical, PictureFile::tooLargeTitle(),
                          PictureFile::tooLargeText(m_context.appTitle));
        return;
    case PictureFile::Acceptance::BadName:
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), PictureFile::badNameText(outcome.name, 125));
        return;
    case PictureFile::Acceptance::CopyFailed:
        m_prompts.message(Prompts::Icon::Warning, windowTitle(), outcome.error);
        return;
    case PictureFile::Acceptance::Accepted:
        break;
    }
    // Only an accepted import changes the logo, in both the shown row and the running copy.
    m_shown.logoFile = outcome.name;
    m_running.logoFile = outcome.name;
    Q_EMIT shopChanged(m_running);
    showLogo();
}

void StoreDetailsWindow::showLogo()
{
    // An empty logo name falls back to SchLogo.jpg in the program folder; for example, logoFile ""
    // gives appPath/SchLogo.jpg. If that file does not exist, the logo is cleared with an empty
    // pixmap.
    const QString file = m_shown.logoFile.isEmpty() ? u"SchLogo.jpg"_s : m_shown.logoFile;
    const QString path = QDir(m_context.appPath).filePath(file);
    m_form->setLogo(QFileInfo(path).isFile() ? QPixmap(path) : QPixmap());
}

void StoreDetailsWindow::choosePath(StoreDetails::StorePath path)
{
    // The picture folder is also picked through a file dialog. The folder is then derived from the
    // chosen file by StoreRules::pictureFolderOf.
    const bool folder = path == StoreDetails::StorePath::PictureFolder;
    const QString title = folder ? u"Select Location of Products' Pictures..."_s : m_context.appTitle;
    const QString filter = folder ? u"ไฟล์รูปภาพ (*.bmp *.jpg *.gif *.wmf *.tif *.png)"_s
                                  : u"Database Files (*.db *.sqlite *.mdb)"_s;
    const QString chosen = m_prompts.openFileName(title, m_context.appPath, filter).trimmed();
    if (chosen.isEmpty())
        return;
    setPath(path, folder ? StoreRules::pictureFolderOf(chosen) : chosen);
}

void StoreDetailsWindow::setPath(StoreDetails::StorePath path, const QString &value)
{
    // The database is written first; if that fails, neither copy in memory changes.
    if (!StoreDetails::savePath(*m_context.shopDb, m_loadedNo, path, value)) {
        m_prompts.message(Prompts::Icon::Critical, windowTitle(), m_context.shopDb->lastError());
        return;
    }
    // Maps each path to the member showPaths shows in the same order: MainDatabase to myDatabase,
    // SecondDatabase to database, PictureFolder to picPath.
    QString ShopDetails::*member = path == StoreDetails::StorePath::MainDatabase     ? &ShopDetails::myDatabase
                                   : path == StoreDetails::StorePath::SecondDatabase ? &ShopDetails::database
                                                                                     : &ShopDetails::picPath;
    m_shown.*member = value;
    m_running.*member = value;
    m_form->showPaths(m_shown);
    Q_EMIT shopChanged(m_running);
}

bool StoreDetailsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The label's index is cast straight to StorePath, so the enum values must follow the label
    // order 0, 1, 2. A double-click clears that path whenever the shop is open, even while the
    // boxes are locked, and the event is consumed.
    const int index = m_form->pathLabels.indexOf(qobject_cast<QLabel *>(watched));
    if (index >= 0 && event->type() == QEvent::MouseButtonDblClick && m_context.shopDb) {
        setPath(static_cast<StoreDetails::StorePath>(index), QString());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void StoreDetailsWindow::closeEvent(QCloseEvent *event)
{
    // Every close is accepted, even with edits still in unlocked boxes, and the owner is told
    // through closed().
    event->accept();
    Q_EMIT closed();
}
