#include "toolkit/Forms.h"
#include "app/TForm1.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
