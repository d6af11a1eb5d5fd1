/*
 * Drives a newly built TForm3 through its widgets: fields are typed, the layout button is pressed,
 * then the table is filled. Results are read back from chart series by name.
 */
#include "ParallelFixture.h"

#include "parallel/TForm3.h"

#include <QPointF>

// Members initialise in declaration order, so form must stay declared before window, which takes
// its pointer.
ParallelWindowTest::ParallelWindowTest() : form(new TForm3()), window(form) { WindowDriver::EnsureChartWindow(); }

ParallelWindowTest::~ParallelWindowTest() { delete form; }

void ParallelWindowTest::typeFields(const Fields& fields)
{
    for (const auto& field : fields)
        window.type(field.first, field.second);
}

void ParallelWindowTest::typeExample(const Fields& changes)
{
    typeFields({{"PocetPrvku", "3"},
                {"PocetDruhu", "2"},
                {"u", "3"},
                {"cas", "2"},
                {"KritStav", "1"},
                {"PovoleneRiziko", "0,01"},
                {"DobaProvozu", "10"},
                {"CasKresli", "5"},
                {"StavKresli", "1"}});
    typeFields(changes);
}

QStringList ParallelWindowTest::layOutExample(const Fields& changes)
{
    typeExample(changes);
    const QStringList boxes = layOut();
    // Each row is one kind: u - 1 = 2 intensities, then its count (2 + 1 = 3 elements). The rows
    // stay fixed whatever changes holds.
    window.typeRows(QStringLiteral("Tab2"), {{"0,1", "0,2", "2"}, {"0,05", "0,3", "1"}});
    return boxes;
}

QList<double> ParallelWindowTest::ys(const QString& series)
{
    QList<double> values;
    for (const QPointF& point : WindowDriver::points(series))
        values << point.y();
    return values;
}

QList<double> ParallelWindowTest::xs(const QString& series)
{
    QList<double> values;
    for (const QPointF& point : WindowDriver::points(series))
        values << point.x();
    return values;
}
