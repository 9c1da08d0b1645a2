/*
 * Holds the LSTM to the samples PyTorch computed for the same weights and input, then measures the
 * activation functions on their own. A Network test starts with a model that has been given no
 * weights, may alter its own copy of the document, loads it and looks at what run() returns. The
 * model carries state from one process call to the next, so a repeated comparison needs a reset
 * first.
 */
#include "model/LstmModel.h"

#include "model/Activations.h"
#include "model/ParameterHistory.h"
#include "tests/model/LstmFixture.h"

#include <gmock/gmock.h>

#include <cfloat>

namespace velturamic::test
{
namespace
{
struct Network : testing::Test
{
    // This body runs after all members are built, so the document has been read, and the
    // conditioning is in place before a test can call process.
    Network() { history.rows[0][history.index] = fixture["conditioning"]; }

    std::vector<float> run()
    {
        std::vector<float> output (input.size());
        model.process (input.data(), output.data(), (int) input.size());
        return output;
    }

    auto agreesWithPyTorch() const
    {
        return testing::Pointwise (testing::FloatNear (1.0e-5f), fixture["expected"].get<std::vector<float>>());
    }

    // The order of these members matters: input is read from the fixture, and the model is built
    // on the history.
    nlohmann::json fixture = readLstmFixture();
    std::vector<float> input = fixture["input"];
    ParameterHistory history { nullptr };
    LstmModel model { history };
};
} // namespace

TEST_F (Network, AgreesWithPyTorchAndCarriesItsStateUntilReset)
{
    model.loadWeights (fixture);
    EXPECT_THAT (run(), agreesWithPyTorch());
    EXPECT_THAT (run(), testing::Not (agreesWithPyTorch()));

    // Cutting the input into 100, 0 and the remaining samples, processed in place, must match one
    // whole run: state crosses block borders and an empty block leaves it alone.
    model.lstm.reset();
    auto inPlace = input;
    model.process (inPlace.data(), inPlace.data(), 100);
    model.process (inPlace.data(), inPlace.data(), 0);
    model.process (&inPlace[100], &inPlace[100], (int) inPlace.size() - 100);
    EXPECT_THAT (inPlace, agreesWithPyTorch());
}

TEST_F (Network, IgnoresTheDescriptionAndSurplusWeights)
{
    fixture["model_data"]["hidden_size"] = 30;

    // A 2 by 3 matrix would become 3 by 4. The columns grow first, so that the repeated last row
    // is as wide as the others.
    for (auto& array : fixture["state_dict"])
    {
        for (auto& row : array)
            if (row.is_array())
                row.push_back (9.0);

        array.push_back (array.back());
    }

    model.loadWeights (fixture);
    EXPECT_THAT (run(), agreesWithPyTorch());
}

TEST_F (Network, RefusesABrokenDocumentWholeAndPassesAudioThrough)
{
    using Json = nlohmann::json;
    const auto lastNumber = [] (Json& array) -> Json&
    { return array.back().is_array() ? array.back().back() : array.back(); };

    // In turn: no array, one row or element too few, a last row (or flat array) that is one short,
    // text in place of a number, and a number that is not finite.
    const std::vector<std::function<void (Json&)>> damages {
        [] (Json& array) { array = nullptr; },
        [] (Json& array) { array.erase (array.size() - 1); },
        [] (Json& array) { (array.back().is_array() ? array.back() : array).erase (0); },
        [&] (Json& array) { lastNumber (array) = "0.5"; },
        [&] (Json& array) { lastNumber (array) = std::numeric_limits<double>::infinity(); },
    };

    EXPECT_THROW (model.loadWeights (Json::object()), std::exception);

    for (const auto& array : fixture["state_dict"].items())
    {
        for (const auto& damage : damages)
        {
            auto document = fixture;
            damage (document["state_dict"][array.key()]);
            EXPECT_THROW (model.loadWeights (document), std::exception) << array.key();
        }
    }

    // No load has succeeded by now, so the output must equal the input exactly, and the zero
    // matrix shows that no refused document left its weights behind.
    EXPECT_EQ (run(), input);
    EXPECT_TRUE (model.lstm.Uf.isZero (0.0f));
}

TEST (Activations, AreWithinAFewUnitsInTheLastPlaceAndNeverLeaveTheirRange)
{
    const auto logistic = [] (float x) { return _mm_cvtss_f32 (activations::logistic (_mm_set1_ps (x))); };
    const auto tanh = [] (float x) { return _mm_cvtss_f32 (activations::tanh (_mm_set1_ps (x))); };

    // Magnitudes run from exp (-20), about 2e-9, to exp (4.3), about 74, in equal ratios, so tiny
    // inputs are tested as densely as large ones.
    for (int step = -200000; step <= 43000; ++step)
    {
        for (const auto sign : { -1.0, 1.0 })
        {
            const auto x = (float) (sign * std::exp (step * 1.0e-4));
            // The product is 1 for an exact result, which makes the tolerance relative. It still
            // means something at x = -74, where the logistic is only about 1e-32.
            ASSERT_NEAR (logistic (x) * (1.0 + std::exp (-(double) x)), 1.0, 3.0 * FLT_EPSILON) << x;
            ASSERT_NEAR (tanh (x) / std::tanh ((double) x), 1.0, 3.0 * FLT_EPSILON) << x;
            ASSERT_LE (std::max (logistic (x), std::abs (tanh (x))), 1.0f) << x;
        }
    }

    EXPECT_EQ (logistic (FLT_MAX), 1.0f);
    EXPECT_NEAR (logistic (-FLT_MAX), 0.0f, 1.0e-30f);
    EXPECT_EQ (tanh (FLT_MAX), 1.0f);
    EXPECT_EQ (tanh (-FLT_MAX), -1.0f);
    EXPECT_EQ (tanh (0.0f), 0.0f);
}
} // namespace velturamic::test
