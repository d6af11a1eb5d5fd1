#include "MessageCatcher.h"

#include <QApplication>
#include <QMessageBox>

MessageCatcher::MessageCatcher()
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &MessageCatcher::answer);
    timer_.start();
}

QStringList MessageCatcher::texts() const
{
    QStringList result;
    for (const Box& box : boxes_)
        result << box.text;
    return result;
}

void MessageCatcher::answer()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    boxes_.append({box->text(), box->windowTitle(), box->icon() == QMessageBox::Critical});
    box->done(QMessageBox::Ok);
}
