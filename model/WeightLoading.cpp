// The model document holds PyTorch's state_dict of an LSTM layer "rec" followed by a linear layer "lin".

#include "model/LstmModel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace velturamic
{
namespace
{
void require (bool condition)
{
    if (! condition)
        throw std::invalid_argument ("an array of the model document is too short or holds a number out of range");
}

// Longer arrays pass, but their surplus values must be finite too. A number such as 1e39 is valid
// JSON and turns infinite as an IEEE float, so it is refused here.
void requireWeights (const std::vector<float>& values, size_t count)
{
    require (values.size() >= count);
    require (std::all_of (values.begin(), values.end(), [] (float value) { return std::isfinite (value); }));
}

// The names hold dots but no slash, so the JSON pointer takes "rec.weight_ih_l0" as one key under
// state_dict. A missing key makes at() throw.
const nlohmann::json& findArray (const nlohmann::json& document, const std::string& name)
{
    return document.at (nlohmann::json::json_pointer ("/state_dict/" + name));
}

std::vector<float> readVector (const nlohmann::json& document, const std::string& name, size_t count)
{
    auto values = findArray (document, name).get<std::vector<float>>();
    requireWeights (values, count);
    return values;
}

WeightRows readMatrix (const nlohmann::json& document, const std::string& name, size_t numRows, size_t numColumns)
{
    auto rows = findArray (document, name).get<WeightRows>();
    require (rows.size() >= numRows);
    // Surplus rows go before the transposition, which would otherwise turn them into surplus
    // columns.
    rows.resize (numRows);

    for (const auto& row : rows)
        requireWeights (row, numColumns);

    return rows;
}
} // namespace

// The first row sets the number of result rows: 80 rows of 2 become 2 rows of 80.
WeightRows transposeWeights (const WeightRows& matrix)
{
    WeightRows result (matrix.empty() ? 0 : matrix.front().size());

    for (size_t column = 0; column < result.size(); ++column)
        for (const auto& row : matrix)
            result[column].push_back (row.at (column));

    return result;
}

void LstmModel::loadWeights (const nlohmann::json& document)
{
    constexpr auto gateValues = LstmLayer::numGateValues;

    // Everything that can throw is read into locals first, so a bad document leaves both layers
    // untouched.
    const auto input = transposeWeights (readMatrix (document, "rec.weight_ih_l0", gateValues, LstmLayer::numInputs));
    const auto recurrent =
        transposeWeights (readMatrix (document, "rec.weight_hh_l0", gateValues, LstmLayer::numUnits));
    auto biases = readVector (document, "rec.bias_ih_l0", gateValues);
    const auto recurrentBiases = readVector (document, "rec.bias_hh_l0", gateValues);
    const auto denseWeights = readMatrix (document, "lin.weight", 1, LstmLayer::numUnits);
    const auto denseBias = readVector (document, "lin.bias", 1);

    // PyTorch keeps two biases per gate value, which enter the gate only as a sum; LstmLayer has
    // room for that one sum.
    for (size_t n = 0; n < gateValues; ++n)
        biases[n] += recurrentBiases[n];

    // Nothing can fail from here on.
    lstm.setInputWeights (input);
    lstm.setRecurrentWeights (recurrent);
    lstm.setBiases (biases);
    // The map reads 20 floats without a size check; readMatrix has made sure that they exist.
    dense.weights = Eigen::Map<const LstmLayer::Vector> (denseWeights.front().data());
    dense.bias = denseBias.front();
}
} // namespace velturamic
