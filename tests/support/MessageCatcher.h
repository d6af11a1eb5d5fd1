#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers every modal message box that opens while it lives, as a user pressing OK would, and
// keeps what each box said.
class MessageCatcher : public QObject {
    Q_OBJECT
public:
    struct Box {
        QString text;
        QString title;
        bool critical = false;
    };

    MessageCatcher();

    const QList<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    void clear() { boxes_.clear(); }

private:
    void answer();

    QTimer timer_;
    QList<Box> boxes_;
};

// Answers every question box (several buttons) that opens while it lives with the button
// captioned `answer` (its key mark left out), and keeps the text and the button captions of the
// last one.
class QuestionAnswerer : public QObject {
public:
    explicit QuestionAnswerer(const QString& answer);

    QString text;
    QStringList buttons;

private:
    QTimer timer_;
};
