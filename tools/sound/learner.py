"""The preamp network in the form in which it is trained."""

import numpy as np
import torch

import reference
from model_document import HIDDEN_SIZE, PreampNetwork

# The sample's weights are learnt in these units, since the tape's knee lies far below full scale.
SAMPLE_SCALE = 3.0

TRAINED_UNITS = HIDDEN_SIZE - 1  # The last unit is the low cut.
INPUT_GATE, FORGET_GATE, CANDIDATE, OUTPUT_GATE = range(4)
SAMPLE, CONTROL, BIAS, FIRST_UNIT = range(4)

LOW_CUT_SCALE = 0.01  # Keeps the low cut's unit on the straight part of tanh.
OPEN_GATE_BIAS = 20.0


class Learner:
    """The trained units, with all their gates' weights in one matrix so that the optimiser sees them together."""

    def __init__(self):
        gates = 0.15 * torch.randn(4, TRAINED_UNITS, FIRST_UNIT + TRAINED_UNITS)
        gates[CANDIDATE, :, SAMPLE] = torch.logspace(-1, 0.5, TRAINED_UNITS)
        gates[FORGET_GATE, :, BIAS] -= 1
        self.gates = gates.flatten(end_dim=1).requires_grad_()
        self.dense = torch.zeros(1, TRAINED_UNITS, requires_grad=True)

        # A candidate that takes no bias and no control is 0 in silence, so silence stays exact at every setting.
        self.mask = torch.ones_like(gates)
        self.mask[CANDIDATE, :, [CONTROL, BIAS]] = 0

    def gate_weights(self):
        return self.gates.view_as(self.mask) * self.mask

    def run(self, samples, controls, state):
        """Takes and returns (time, lane), with the state (hidden, cell) to carry on from."""
        inputs = torch.stack([SAMPLE_SCALE * samples, 2 * controls - 1, torch.ones_like(samples)], dim=-1)
        weights = self.gate_weights().flatten(end_dim=1).tensor_split([FIRST_UNIT], dim=1)
        hidden, *state = torch.lstm(inputs, state, weights, has_biases=False, num_layers=1, dropout=0.0, train=True,
                                    bidirectional=False, batch_first=False)
        return samples + (hidden * self.dense).sum(dim=-1), state

    @torch.no_grad()
    def to_network(self):
        network = PreampNetwork()
        for weights in network.parameters():
            weights.zero_()
        inputs = network.rec.weight_ih_l0.view(4, HIDDEN_SIZE, -1)
        recurrent = network.rec.weight_hh_l0.view(4, HIDDEN_SIZE, -1)
        biases = network.rec.bias_ih_l0.view(4, HIDDEN_SIZE)

        gates = self.gate_weights()
        inputs[:, :-1, SAMPLE] = SAMPLE_SCALE * gates[..., SAMPLE]
        inputs[:, :-1, CONTROL] = 2 * gates[..., CONTROL]
        biases[:, :-1] = gates[..., BIAS] - gates[..., CONTROL]
        recurrent[:, :-1, :-1] = gates[..., FIRST_UNIT:]
        network.lin.weight[:, :-1] = self.dense

        # The low cut remembers for thousands of samples, far beyond the gradient's reach, but one unit can be set to
        # do it outright: it keeps a running mean of the others' output, which the dense layer takes away.
        retention = np.log(reference.LOW_CUT_POLE / (1 - reference.LOW_CUT_POLE))
        biases[INPUT_GATE, -1] = -retention
        biases[FORGET_GATE, -1] = retention
        biases[OUTPUT_GATE, -1] = OPEN_GATE_BIAS
        inputs[CANDIDATE, -1, SAMPLE] = LOW_CUT_SCALE
        recurrent[CANDIDATE, -1, :-1] = LOW_CUT_SCALE * self.dense[0]
        network.lin.weight[0, -1] = -1 / LOW_CUT_SCALE
        return network
