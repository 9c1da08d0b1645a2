/*
 * Feeds each sample through the LSTM and then the dense layer, which leaves its result in output,
 * and adds that to the sample; the conditioning value is read once per block.
 */
#include "model/LstmModel.h"

#include "model/ParameterHistory.h"

namespace velturamic
{
LstmModel::LstmModel (const ParameterHistory& historyToRead) : history (&historyToRead)
{
    dense.output = &output;
}

void LstmModel::process (const float* in, float* out, int numSamples)
{
    const auto conditioning = history->getCurrentValue (0);

    for (int n = 0; n < numSamples; ++n)
    {
        const auto sample = in[n];
        lstm.forward ({ sample, conditioning });
        dense.forward (lstm.h);
        out[n] = sample + output;
    }
}
} // namespace velturamic
