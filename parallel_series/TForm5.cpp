#include "parallel_series/TForm5.h"

TForm5::TForm5(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Paralelně - sériový systém systém"));
}
