#pragma once

#include "model/LstmLayer.h"

namespace velturamic
{
/** The network's output layer: a weighted sum of the 20 hidden values, plus a bias. It starts with all of them zero. */
struct DenseLayer
{
    DenseLayer() = default;

    // A copy would go on writing to the original's result.
    DenseLayer (const DenseLayer&) = delete;
    DenseLayer& operator= (const DenseLayer&) = delete;

    /** Writes the sum through the output pointer. */
    void forward (const LstmLayer::Vector& hidden) const { *output = weights.dot (hidden) + bias; }

    float* output = &result; ///< the layer's own result until its owner points it elsewhere
    float result = 0.0f;
    LstmLayer::Vector weights = LstmLayer::Vector::Zero();
    float bias = 0.0f;
};
} // namespace velturamic
