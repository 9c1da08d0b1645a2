/*
 * Computes one step of an LSTM and fills its weights from rows in PyTorch's layout. Each step
 * reads the h and c that the last one left and replaces them, so steps must come in time order,
 * and reset clears this memory before an unrelated signal.
 */
#include "model/LstmLayer.h"

#include "model/Activations.h"

#include <array>

namespace velturamic
{
namespace
{
using Vector = LstmLayer::Vector;

/** W x + U h + b. Summed column by column it stays in five registers, which Eigen's general product does not manage. */
inline Vector weigh (const LstmLayer::InputKernel& W, const Eigen::Vector2f& x, const LstmLayer::RecurrentKernel& U,
                     const Vector& h, const Vector& b)
{
    Vector sum = W.col (0) * x[0] + W.col (1) * x[1] + b;

    for (int j = 0; j < LstmLayer::numUnits; ++j)
        sum += U.col (j) * h[j];

    return sum;
}

template <__m128 (*activation) (__m128)>
inline void activate (Vector& values)
{
    // This needs a unit count divisible by four: 20 units make five packets, while a remainder
    // would read and write past the end.
    for (int k = 0; k < LstmLayer::numUnits; k += activations::packetSize)
        _mm_storeu_ps (&values[k], activation (_mm_loadu_ps (&values[k])));
}

/** Deals one row of 80 values out to the same column of the four gates, given in PyTorch's order. */
template <typename Kernel>
void setColumn (const std::array<Kernel*, 4>& gates, int column, const std::vector<float>& values)
{
    // Gate 0 takes values 0 to 19, gate 1 takes 20 to 39, and so on. The values are copied, so the
    // row need not outlive the call.
    for (size_t gate = 0; gate < gates.size(); ++gate)
        gates[gate]->col (column) = Eigen::Map<const Vector> (&values[gate * LstmLayer::numUnits]);
}
} // namespace

LstmLayer::LstmLayer()
{
    const std::vector<float> zeros (numGateValues);
    setInputWeights (WeightRows (numInputs, zeros));
    setRecurrentWeights (WeightRows (numUnits, zeros));
    setBiases (zeros);
    reset();
}

void LstmLayer::reset()
{
    h.setZero();
    c.setZero();
}

void LstmLayer::forward (const Eigen::Vector2f& input)
{
    // All four sums need the previous step's h, so they are finished before h is overwritten
    // below.
    f = weigh (Wf, input, Uf, h, bf);
    i = weigh (Wi, input, Ui, h, bi);
    g = weigh (Wc, input, Uc, h, bc);
    o = weigh (Wo, input, Uo, h, bo);

    activate<activations::logistic> (f);
    activate<activations::logistic> (i);
    activate<activations::tanh> (g);
    activate<activations::logistic> (o);

    c = f.cwiseProduct (c) + i.cwiseProduct (g);
    // The tanh works in place, so it runs on a copy: c must reach the next step unsquashed.
    h = c;
    activate<activations::tanh> (h);
    h = o.cwiseProduct (h);
}

void LstmLayer::setInputWeights (const WeightRows& transposed)
{
    // The rows are transposed: row j holds the weights of input j for all four gates and becomes
    // column j of each.
    for (int j = 0; j < numInputs; ++j)
        setColumn<InputKernel> ({ &Wi, &Wf, &Wc, &Wo }, j, transposed[(size_t) j]);
}

void LstmLayer::setRecurrentWeights (const WeightRows& transposed)
{
    for (int j = 0; j < numUnits; ++j)
        setColumn<RecurrentKernel> ({ &Ui, &Uf, &Uc, &Uo }, j, transposed[(size_t) j]);
}

void LstmLayer::setBiases (const std::vector<float>& biases)
{
    setColumn<Vector> ({ &bi, &bf, &bc, &bo }, 0, biases);
}
} // namespace velturamic
