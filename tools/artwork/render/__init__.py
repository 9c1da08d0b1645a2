"""A small ray tracer for solids given by their distance functions.

Nothing in it is sampled at random, so a pixel depends only on the scene and on its own place: pictures cut from
one scene meet without a seam, and the frames of an animation do not flicker.
"""
