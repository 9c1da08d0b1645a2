"""The whole machine in any pose: the one scene that every opaque picture is cut from."""

from dataclasses import replace
from functools import cache

from deck import cabinet, console, knobs, reels, switches, transport
from render.camera import Scene


@cache
def still_parts():
    knob_shadows = [replace(solid, visible=False) for knob in knobs.ALL for solid in knob.solids(0.5)]
    return Scene([*cabinet.solids(), *transport.solids(), *console.solids(), *knob_shadows])


def posed(pose):
    """pose gives a frame number or a state for the widgets it names; the others rest at 0."""
    scene = still_parts() + Scene(transport.roller(pose.get("roller", 0))) + switches.lamp(pose.get("luzAcesa", 0))
    for reel in (reels.SUPPLY, reels.TAKE_UP):
        scene += Scene(reels.solids(reel, pose.get(reel.layer, 0)))
    for switch in switches.ALL:
        scene += switch.scene(pose.get(switch.widget, 0))
    return scene
