#pragma once

#include <Eigen/Core>

#include <vector>

namespace velturamic
{
/** A matrix as the model document holds it: a list of rows. */
using WeightRows = std::vector<std::vector<float>>;

/** One LSTM layer with 2 inputs and 20 hidden units. It starts with all weights and its state at zero.

    The setters take PyTorch's layout, transposed: 80 values a row, 20 each for the input gate, the forget gate, the
    cell candidate and the output gate. They trust the sizes they are given.
*/
struct LstmLayer
{
    static constexpr int numInputs = 2;
    static constexpr int numUnits = 20;
    static constexpr int numGateValues = 4 * numUnits;

    using Vector = Eigen::Matrix<float, numUnits, 1>;
    using InputKernel = Eigen::Matrix<float, numUnits, numInputs>;
    using RecurrentKernel = Eigen::Matrix<float, numUnits, numUnits>;

    LstmLayer();

    /** Forgets the past: the hidden state and the cell state become zero. */
    void reset();

    /** One time step; the result is in h. Allocates nothing. */
    void forward (const Eigen::Vector2f& input);

    void setInputWeights (const WeightRows& transposed);
    void setRecurrentWeights (const WeightRows& transposed);
    void setBiases (const std::vector<float>& biases);

    Vector h; ///< the hidden state, which is also the layer's output
    InputKernel Wf, Wi, Wo, Wc;
    RecurrentKernel Uf, Ui, Uo, Uc;
    Vector bf, bi, bo, bc;
    Vector f, i, o, g; ///< this step's forget, input and output gates and its cell candidate
    Vector c;          ///< the cell state
};
} // namespace velturamic
