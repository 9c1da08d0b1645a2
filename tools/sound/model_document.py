"""The JSON document from which the plug-in loads its preamp network."""

import torch

INPUT_SIZE = 2  # The sample and the "Preamp input" value.
HIDDEN_SIZE = 20

MODEL_DATA = {
    "model": "SimpleRNN",
    "input_size": INPUT_SIZE,
    "skip": 1,
    "output_size": 1,
    "unit_type": "LSTM",
    "num_layers": 1,
    "hidden_size": HIDDEN_SIZE,
    "bias_fl": True,
}


class PreampNetwork(torch.nn.Module):
    """The plug-in's network in PyTorch's own layers. The layers' names are the document's keys."""

    def __init__(self):
        super().__init__()
        self.rec = torch.nn.LSTM(INPUT_SIZE, HIDDEN_SIZE, batch_first=True)
        self.lin = torch.nn.Linear(HIDDEN_SIZE, 1)

    def forward(self, samples, controls):
        """Runs clips (clip, time), each with its own control value (clip), from the reset state."""
        hidden, _ = self.rec(torch.stack([samples, controls[:, None].expand_as(samples)], dim=-1))
        return samples + self.lin(hidden)[..., 0]

    def to_document(self):
        weights = {name: values.tolist() for name, values in self.state_dict().items()}
        return {"model_data": MODEL_DATA, "state_dict": weights}
