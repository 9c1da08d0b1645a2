"""The SOAP optimiser (Vyas and others, 2024): Adam, run along the gradient's own principal axes."""

import torch

MOMENTUM_DECAY = 0.95
VARIANCE_DECAY = 0.99
STEPS_BETWEEN_AXES = 10
WEIGHT_DECAY = 0.003
EPSILON = 1e-12


class Soap:
    """Optimises one weight matrix.

    The units of so small a network carry nearly the same signal, and what matters is their small differences. Plain
    Adam crawls along those directions; turned to the principal axes, it gives each of them a step of its own.
    """

    def __init__(self, weights):
        self.weights = weights
        self.steps = 0
        self.momentum = torch.zeros_like(weights, dtype=torch.float64)
        self.variance = torch.zeros_like(self.momentum)
        self.covariances = [torch.zeros(size, size, dtype=torch.float64) for size in weights.shape]
        self.axes = None

    @torch.no_grad()
    def step(self, learning_rate):
        gradient = self.weights.grad.double()
        self.weights.grad = None
        for covariance, side in zip(self.covariances, (gradient, gradient.T)):
            covariance.lerp_(side @ side.T, 1 - VARIANCE_DECAY)
        if self.steps % STEPS_BETWEEN_AXES == 0:
            self.axes = [torch.linalg.eigh(covariance).eigenvectors for covariance in self.covariances]
        self.steps += 1

        rows, columns = self.axes
        self.momentum.lerp_(gradient, 1 - MOMENTUM_DECAY)
        self.variance.lerp_((rows.T @ gradient @ columns).square(), 1 - VARIANCE_DECAY)
        momentum = rows.T @ self.momentum @ columns / (1 - MOMENTUM_DECAY**self.steps)
        deviation = (self.variance / (1 - VARIANCE_DECAY**self.steps)).sqrt()
        direction = rows @ (momentum / (deviation + EPSILON)).clamp(-1, 1) @ columns.T
        self.weights -= learning_rate * (direction.float() + WEIGHT_DECAY * self.weights)
