/*
 * Turns edits in the controls a description names into a changed flag and a window title, and asks
 * before such edits are lost. One watcher per window does the work; it is a named child of the
 * window, so the free functions find it there and Qt deletes it with the window.
 * TrackSystemChanges has to come first: without a watcher the others report no changes or do
 * nothing. Edits set the flag, SystemMatchesFile clears it, and MayLoseSystem reads it.
 */
#include "toolkit/SystemChanges.h"

#include "engine/Language.h"
#include "toolkit/Messages.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

class ChangeWatch : public QObject {
public:
    // The caption is taken from the title as it stands now, so tracking has to start before a file
    // name or a mark is put there.
    ChangeWatch(QWidget* window, const SystemDescription& description)
        : QObject(window), window_(window), description_(description), caption_(window->windowTitle())
    {
        setObjectName(QStringLiteral("SystemChanges"));
        window->installEventFilter(this);  // the title follows the language
        const auto changed = [this] { setChanged(true); };
        // A name without a matching control is passed over silently.
        for (const QString& name : description.fields)
            if (auto* field = window->findChild<QLineEdit*>(name))
                connect(field, &QLineEdit::textChanged, this, changed);
        for (const QString& name : description.checks)
            if (auto* box = window->findChild<QCheckBox*>(name))
                connect(box, &QCheckBox::toggled, this, changed);
        for (const QString& name : description.grids)
            if (auto* grid = window->findChild<StringGrid*>(name)) {
                connect(grid->model(), &QAbstractItemModel::dataChanged, this, changed);
                // A model reset comes without dataChanged, so it needs a connection of its own.
                connect(grid->model(), &QAbstractItemModel::modelReset, this, changed);
            }
    }

    const SystemDescription& description() const { return description_; }
    const QString& caption() const { return caption_; }
    const QString& file() const { return file_; }
    bool changed() const { return changed_; }

    // Filling the controls from a file sets the flag through their signals, so this has to be
    // called after the filling.
    void matchFile(const QString& path)
    {
        file_ = path;
        setChanged(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The flag stays as it is; setChanged is called because it translates the caption anew.
        if (watched == window_ && event->type() == QEvent::LanguageChange)
            setChanged(changed_);
        return QObject::eventFilter(watched, event);
    }

private:
    void setChanged(bool changed)
    {
        changed_ = changed;
        const QString caption = Translated(caption_);
        // For a file "/a/b.json" and a caption "X" the title is "b.json – X", and "*b.json – X"
        // once changed.
        QString title = file_.isEmpty() ? caption : QFileInfo(file_).fileName() + SystemChangeTexts::Separator + caption;
        if (changed_)
            title.prepend(SystemChangeTexts::Mark);
        if (window_->windowTitle() != title)
            window_->setWindowTitle(title);
    }

    QWidget* window_;
    // Kept by reference, so the description has to outlive the window.
    const SystemDescription& description_;
    QString caption_;
    QString file_;
    bool changed_ = false;
};

// ChangeWatch has no Q_OBJECT, so the search cannot tell its type from a plain QObject: the object
// name does that, and no other direct child may carry it. Looking at direct children keeps a
// nested window's watcher out.
ChangeWatch* watchOf(const QWidget* window)
{
    return window ? window->findChild<ChangeWatch*>(QStringLiteral("SystemChanges"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

}  // namespace

void TrackSystemChanges(QWidget* window, const SystemDescription& description)
{
    if (!watchOf(window))
        new ChangeWatch(window, description);
}

void SystemMatchesFile(QWidget* window, const QString& path)
{
    if (ChangeWatch* watch = watchOf(window))
        watch->matchFile(path);
}

bool SystemChanged(const QWidget* window)
{
    const ChangeWatch* watch = watchOf(window);
    return watch && watch->changed();
}

QString SystemCaption(const QWidget* window)
{
    const ChangeWatch* watch = watchOf(window);
    return watch ? watch->caption() : window->windowTitle();
}

bool MayLoseSystem(QWidget* window)
{
    ChangeWatch* watch = watchOf(window);
    if (!watch || !watch->changed())
        return true;
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), Translated(SystemChangeTexts::Question).arg(Translated(watch->caption())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.button(QMessageBox::Save)->setText(Translated(SystemChangeTexts::Save));
    box.button(QMessageBox::Discard)->setText(Translated(SystemChangeTexts::Discard));
    box.button(QMessageBox::Cancel)->setText(Translated(DialogTexts::Cancel));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Any other answer (a box closed some other way) keeps the changes and stops what was asked.
    switch (box.exec()) {
    case QMessageBox::Discard:
        return true;
    case QMessageBox::Save:
        // A cancelled dialog or a failed write gives false here, so the changes stay and the
        // caller stops.
        return watch->file().isEmpty() ? SaveSystemAs(window, watch->description())
                                       : SaveSystemFile(window, watch->description(), watch->file());
    default:
        return false;
    }
}
