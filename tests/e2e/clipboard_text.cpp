// Prints the text on the clipboard of the X display it runs on. The end-to-end run copies a cell
// or a field of the program with Ctrl+C, as a user can, and reads it back with this.
//
// With --hold TEXT it puts TEXT on the clipboard instead, as a spreadsheet that copied it does,
// and keeps it there until another program takes the clipboard or half a minute has passed.
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QString::fromUtf8(argv[2]));
        QObject::connect(clipboard, &QClipboard::changed, &application, [clipboard](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
                QCoreApplication::quit();
        });
        QTimer::singleShot(30000, &application, &QCoreApplication::quit);
        std::puts("held");
        std::fflush(stdout);
        return application.exec();
    }
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
