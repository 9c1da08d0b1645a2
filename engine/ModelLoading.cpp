#include "engine/VelturamicAudioProcessor.h"
#include "resources/Catalogue.h"

#include <nlohmann/json.hpp>

namespace velturamic
{
void VelturamicAudioProcessor::loadModels()
{
    loadModels ({ resources::model_tape_json, (size_t) resources::model_tape_jsonSize });
}

void VelturamicAudioProcessor::loadModels (std::string_view documentText)
{
    preampParameter = getHolder (Slot::preamp).floatParam;
    parameterHistory = std::make_unique<ParameterHistory> (&preampParameter);

    for (auto& model : models)
        model = std::make_unique<LstmModel> (*parameterHistory);

    try
    {
        const auto document = nlohmann::json::parse (documentText);

        for (auto& model : models)
            model->loadWeights (document);
    }
    catch (const std::exception&)
    {
        // An exception must not reach the host. The models keep their zero weights and pass audio through.
        return;
    }
}
} // namespace velturamic
