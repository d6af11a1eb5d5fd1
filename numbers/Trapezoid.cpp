#include "numbers/Trapezoid.h"

#include "numbers/NumberRules.h"

namespace {
double stepOf(double D) { return Store(Divide(D, 999.0L)); }
}  // namespace

std::vector<double> TrapezoidIntegration::Nodes(double D)
{
    const double h = stepOf(D);
    std::vector<double> nodes(kNodes);
    nodes[0] = 0.0;
    for (int j = 1; j < kNodes; ++j)
        nodes[j] = Store(static_cast<long double>(nodes[j - 1]) + h);
    nodes[kNodes - 1] = D;
    return nodes;
}

std::vector<double> TrapezoidIntegration::Integrals(
    double D, int states, const std::function<void(double t, std::vector<double>& values)>& evaluate)
{
    const double h = stepOf(D);
    const std::vector<double> nodes = Nodes(D);
    std::vector<double> sums(states + 1, 0.0);
    std::vector<double> values(states + 1, 0.0);
    auto addNode = [&](int node, long double weight) {
        evaluate(nodes[node], values);
        for (int s = 1; s <= states; ++s)
            sums[s] = Store(sums[s] + weight * values[s]);
    };
    for (int node = 1; node < kNodes - 1; ++node)
        addNode(node, 1.0L);
    addNode(0, 0.5L);
    addNode(kNodes - 1, 0.5L);

    std::vector<double> integrals(states + 1, 0.0);
    for (int s = 1; s <= states; ++s)
        integrals[s] = RoundTo(static_cast<long double>(h) * sums[s], -4);
    return integrals;
}
