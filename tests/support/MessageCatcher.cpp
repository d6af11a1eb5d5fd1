/*
 * Zero-interval timers look for an active modal message box on each pass of the event loop, record
 * what it shows and close it. They keep firing inside the box's own nested loop, so the answer
 * arrives while the call that opened the box is still waiting.
 */
#include "MessageCatcher.h"

#include <QApplication>
#include <QAbstractButton>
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

QuestionAnswerer::QuestionAnswerer(const QString& answer)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        text = box->text();
        buttons.clear();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        // The key mark is removed here as well, so a button written "&Ano" matches the answer
        // "Ano".
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == answer) {
                button->click();
                return;
            }
        // Without a matching button the box is still closed, or the caller would wait forever.
        box->done(QMessageBox::Cancel);
    });
    timer_.start();
}
