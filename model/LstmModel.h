#pragma once

#include "model/DenseLayer.h"

#include <nlohmann/json_fwd.hpp>

namespace velturamic
{
struct ParameterHistory;

/** One channel's preamp: an LSTM layer and a dense layer whose result is added to the input sample. Until it is given
    weights it passes audio through unchanged.
*/
struct LstmModel
{
    /** The history supplies the conditioning value and must outlive the model. */
    explicit LstmModel (const ParameterHistory& historyToRead);

    /** Takes the weights of a model document, all or nothing: if an array is missing, too short or not made of finite
        numbers, this throws a std::exception and the model stays as it was.
    */
    void loadWeights (const nlohmann::json& document);

    /** Runs a block, carrying the state on from the last. `out` may be `in`. Audio thread; allocates nothing. */
    void process (const float* in, float* out, int numSamples);

    float output = 0.0f; ///< the dense layer's result for the current sample
    DenseLayer dense;
    LstmLayer lstm;
    const ParameterHistory* history;
};

/** Swaps rows and columns. Throws std::out_of_range if a row is shorter than the first. */
WeightRows transposeWeights (const WeightRows& matrix);
} // namespace velturamic
