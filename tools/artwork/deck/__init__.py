"""The machine itself: one module for each assembly, put together in machine.py."""
