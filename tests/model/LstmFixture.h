#pragma once

#include <nlohmann/json.hpp>

#include <fstream>

namespace velturamic::test
{
/** A model document with random weights, and what PyTorch makes of its "input". See tools/sound/make_lstm_fixture.py.
 */
inline nlohmann::json readLstmFixture()
{
    return nlohmann::json::parse (std::ifstream (VELTURAMIC_SOURCE_DIR "/tests/model/lstm_fixture.json"));
}
} // namespace velturamic::test
