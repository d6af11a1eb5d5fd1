// Prints the text on the clipboard of the X display it runs on. The end-to-end run copies a cell
// or a field of the program with Ctrl+C, as a user can, and reads it back with this.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
