#include "toolkit/Messages.h"

#include "engine/Language.h"
#include "engine/Opening.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void runBox(QMessageBox::Icon icon, const QString& text)
{
    // The text is shown in the language chosen; the caption is the program's name in both.
    QMessageBox box(icon, ApplicationTitle(), Translated(text), QMessageBox::Ok);
    // The wait cursor of a running handler is not meant for the box the user must answer.
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
}

}  // namespace

QString ApplicationTitle() { return QStringLiteral("velmora"); }

void ShowMessage(const QString& text) { runBox(QMessageBox::NoIcon, text); }

void ShowErrorBox(const QString& text)
{
    runBox(QMessageBox::Critical, ErrorBoxText(text));
}
