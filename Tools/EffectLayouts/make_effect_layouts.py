#!/usr/bin/env python3
"""Writes the board's effect layouts (Resources/ccb/Effects and ccb/effect) from the short descriptions
below. Every layout gets the same keys on "Default Timeline" and "mainAnimate"; one-shot effects end,
standing looks loop. Run it after changing a description and commit what it writes."""

import math
import os
import sys

PIC = "Picture/PNG/Effects/"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "Resources", "ccb")


def fmt(value):
    if isinstance(value, tuple):
        return ",".join(fmt(v) for v in value)
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return text if text not in ("", "-0") else "0"
    return str(value)


class Node:
    def __init__(self, kind="Node", **props):
        self.kind = kind
        self.props = props
        self.anims = []
        self.children = []

    def animate(self, prop, *keys):
        self.anims.append((prop, keys))
        return self

    def add(self, *children):
        self.children.extend(children)
        return self

    def xml(self, indent, timelines):
        pad = "  " * indent
        attrs = "".join(f' {k}="{fmt(v)}"' for k, v in self.props.items() if v is not None)
        if not self.anims and not self.children:
            return f"{pad}<{self.kind}{attrs}/>\n"
        out = f"{pad}<{self.kind}{attrs}>\n"
        for timeline in timelines:
            for prop, keys in self.anims:
                out += f'{pad}  <animate timeline="{timeline}" property="{prop}">\n'
                for key in keys:
                    time, value = key[0], key[1]
                    easing = f' easing="{key[2]}"' if len(key) > 2 else ""
                    out += f'{pad}    <key time="{fmt(float(time))}" value="{fmt(value)}"{easing}/>\n'
                out += f"{pad}  </animate>\n"
        for child in self.children:
            out += child.xml(indent + 1, timelines)
        return out + f"{pad}</{self.kind}>\n"


def sprite(picture, **props):
    if "/" not in picture:
        picture = PIC + picture + ".png"
    return Node("Sprite", picture=picture, **props)


def write(name, length, nodes, loop=False, folder="Effects", note=""):
    timelines = ["Default Timeline", "mainAnimate"]
    out = "<layout>\n"
    if note:
        out += f"  <!-- {note} -->\n"
    for timeline in timelines:
        nxt = f' next="{timeline}"' if loop else ""
        out += f'  <timeline name="{timeline}" length="{fmt(float(length))}"{nxt}/>\n'
    root = Node("Node").add(*nodes)
    out += root.xml(1, timelines)
    out += "</layout>\n"
    path = os.path.join(ROOT, folder, name + ".ccbi")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(out)


# Building blocks ------------------------------------------------------------------------------------------

def glow(color, start, end, length, peak=255, at=(0, 0), blend="additive"):
    return sprite("BurstGlow", color=color, blend=blend, position=at, scale=start).animate(
        "scale", (0, start, "out"), (length * 0.4, end)).animate(
        "opacity", (0, peak), (length * 0.3, peak, "in"), (length, 0))


def ring(color, start, end, length, at=(0, 0), delay=0.0):
    return sprite("BurstRing", color=color, position=at, scale=start, opacity=0).animate(
        "scale", (delay, start, "out:2"), (delay + length * 0.8, end)).animate(
        "opacity", (0, 0, "instant"), (delay, 255), (delay + length * 0.4, 230, "in"), (delay + length, 0))


def shards(picture, color, count, reach, length, spin=0.0, scale=1.0, turn=0.0, at=(0, 0), fall=0.0):
    nodes = []
    for i in range(count):
        angle = turn + 360.0 * i / count
        rad = math.radians(angle)
        end = (at[0] + reach * math.sin(rad), at[1] + reach * math.cos(rad) - fall)
        node = sprite(picture, color=color, rotation=angle, position=at, scale=scale)
        node.animate("position", (0, at, "out:2"), (length * 0.8, end))
        node.animate("opacity", (0, 255), (length * 0.5, 255, "in"), (length, 0))
        if spin:
            node.animate("rotation", (0, angle), (length, angle + spin))
        nodes.append(node)
    return nodes


def flicker(picture, color, at, scale, length, rise=6.0, phase=0.0, opacity=230):
    """A looping flicker: the shape breathes and lifts a little, twice a round."""
    a, b = scale, scale * 1.12
    node = sprite(picture, color=color, position=at, scale=a, opacity=opacity)
    t1, t2 = length * (0.25 + phase), length * (0.75 - phase / 2)
    node.animate("scale", (0, (a, a), "inout"), (t1, (b * 0.92, b)), (t2, (a * 1.05, a * 0.95), "inout"),
                 (length, (a, a)))
    node.animate("position", (0, at, "inout"), (t1, (at[0], at[1] + rise)), (length, at))
    return node


def pulse(picture, color, at, low, high, length, opacity=(180, 255), blend=None, rotation=None):
    node = sprite(picture, color=color, position=at, scale=low, blend=blend, rotation=rotation)
    node.animate("scale", (0, low, "inout"), (length / 2, high, "inout"), (length, low))
    node.animate("opacity", (0, opacity[0], "inout"), (length / 2, opacity[1], "inout"), (length, opacity[0]))
    return node


def spin(picture, color, at, scale, length, turns=1.0, opacity=220, blend=None):
    node = sprite(picture, color=color, position=at, scale=scale, opacity=opacity, blend=blend)
    node.animate("rotation", (0, 0), (length, 360 * turns))
    return node


def beam(color, width, length, core="#ffffff"):
    """A beam along y, centred, `length` points long: it snaps open, holds and fades."""
    sy = length / 64.0
    outer = sprite("Beam", color=color, scale=(0.2, sy))
    outer.animate("scale", (0, (0.2, sy), "out"), (0.08, (width / 48.0, sy)), (0.32, (width / 48.0 * 0.8, sy), "in"),
                  (0.45, (0.05, sy)))
    outer.animate("opacity", (0, 255), (0.3, 255, "in"), (0.45, 0))
    inner = sprite("Beam", color=core, blend="additive", scale=(0.1, sy))
    inner.animate("scale", (0, (0.1, sy), "out"), (0.08, (width / 48.0 * 0.3, sy)), (0.45, (0.02, sy)))
    inner.animate("opacity", (0, 255), (0.35, 255, "in"), (0.45, 0))
    return [outer, inner]


def drop_in(picture, height, length, scale=1.0, spin_by=0.0, color=None):
    """Falls from `height` points above its place with a bounce, and stays until the end."""
    node = sprite(picture, position=(0, height), scale=scale, color=color)
    node.animate("position", (0, (0, height), "bounceout"), (length * 0.8, (0, 0)))
    if spin_by:
        node.animate("rotation", (0, 0), (length * 0.8, spin_by))
    return node


# The layouts ----------------------------------------------------------------------------------------------

def tile_looks(folder="Effects"):
    # Standing looks of the special tiles, drawn over a 75-point cell.
    write("pkz_star_effect_a", 1.2, [
        spin("StarBurst", "#ffd23a", (0, 0), 1.25, 1.2, turns=0.25, opacity=110),
        pulse("BurstGlow", "#ffe66a", (0, 0), 0.9, 1.15, 1.2, opacity=(60, 120), blend="additive"),
        pulse("Picture/PNG/UI/Sparkle.png", None, (24, 26), 0.35, 0.6, 0.6),
    ], loop=True, note="The explosion tile: a slowly turning golden star behind the fruit.")
    write("pkz_fire_effect", 0.6, [
        flicker("Flame", "#ff9a2a", (-14, 30), 0.55, 0.6, phase=0.1),
        flicker("Flame", "#ffb83a", (14, 32), 0.5, 0.6, phase=0.2),
        flicker("Flame", "#ffd23a", (0, 38), 0.65, 0.6),
    ], loop=True, note="The fire tile: flames licking along its top.")
    write("pkz_laser_effect", 1.0, [
        pulse("Beam", "#38b8ff", (0, 0), (0.5, 1.2), (0.7, 1.2), 1.0, opacity=(110, 190)),
        pulse("Beam", "#38b8ff", (0, 0), (0.5, 1.2), (0.7, 1.2), 1.0, opacity=(110, 190), rotation=90),
        pulse("Orb", "#d8f6ff", (0, 0), 0.5, 0.7, 1.0, opacity=(50, 120), blend="additive"),
    ], loop=True, note="The cross tile: a blue cross of light through the fruit.")
    write("pkz_eddy_effect", 1.0, [
        spin("Spiral", "#b06aff", (0, 0), 1.0, 1.0, turns=-1, opacity=170),
        pulse("BurstGlow", "#c890ff", (0, 0), 0.8, 1.0, 1.0, opacity=(60, 120), blend="additive"),
    ], loop=True, note="The three-wide cross tile: a purple whirl turning behind the fruit.")
    write("PKZ_Effect_17_3", 1.0, [
        pulse("Gust", "#b8c0d8", (0, 8), 0.4, 0.46, 1.0, opacity=(170, 240)),
    ], loop=True, note="The slow-fall mark: a heavy grey gust over a falling fruit.")
    write("pkz_effect_getfire_new", 0.5, [
        flicker("Flame", "#ff5a1a", (-12, -6), 0.7, 0.5, rise=8, phase=0.15),
        flicker("Flame", "#ff9a2a", (12, -4), 0.65, 0.5, rise=8, phase=0.05),
        flicker("Flame", "#ffd23a", (0, 4), 0.8, 0.5, rise=10),
    ], loop=True, folder=folder, note="An ignited fruit: tall flames rising from it.")
    links = [sprite("ChainLink", color="#ffb070", position=(x, y), rotation=r, scale=0.9)
             for x, y, r in ((-26, -20, 30), (-28, 14, 150), (0, 30, 90), (26, 14, 30), (26, -20, 150), (0, -30, 90))]
    write("pkz_effect_113", 1.0, links + [
        pulse("BurstGlow", "#ff6a2a", (0, 0), 0.9, 1.05, 1.0, opacity=(40, 110), blend="additive"),
    ], loop=True, note="The chain wrap: glowing chain links all round the fruit.")
    embers = [flicker("Orb", "#ff7a2a", (x, y), 0.3, 0.8, rise=10, phase=p)
              for x, y, p in ((-18, -10, 0.0), (16, -14, 0.1), (0, 12, 0.2))]
    write("pkz_chain_skill_effect", 0.8, embers, loop=True, note="Embers drifting up from a chained fruit.")
    write("pkz_fire_chain_skill_effect/pkz_fire_chain_skill_effect", 0.8, embers, loop=True, folder="effect",
          note="Embers drifting up from a chained fruit.")
    leaves = [sprite("VineLeaf", color="#6ad04a", position=(x, y), rotation=r) .animate(
        "rotation", (0, r, "inout"), (0.6, r + 12, "inout"), (1.2, r))
        for x, y, r in ((-28, -24, -40), (28, -22, 40), (-26, 22, -140), (26, 24, 140), (0, 34, 180))]
    write("pkz_effect_71", 1.2, leaves, loop=True, folder=folder, note="The vine wrap: leaves swaying round it.")


def skill_tile_looks():
    write("pkz_effect_141", 0.5, [
        glow("#fff6a8", 0.6, 2.2, 0.5), ring("#ffd23a", 0.4, 1.3, 0.5),
        *shards("Picture/PNG/UI/Sparkle.png", None, 6, 46, 0.5, spin=90, scale=0.6),
    ], note="A skill tile used: a golden flash and sparks.")
    write("pkz_effect_151", 0.5, [
        ring("#7ae0ff", 1.4, 0.6, 0.45), glow("#d8f6ff", 0.3, 1.5, 0.5, peak=200),
        *shards("Picture/PNG/UI/Sparkle.png", None, 4, 30, 0.5, spin=-90, scale=0.5, turn=45),
    ], note="A new skill tile: a ring closing in and a glint.")


def special_effects():
    write("pkz_star_twinkle_effect", 0.6, [
        glow("#fff2a0", 0.8, 4.2, 0.6), ring("#ffd23a", 0.5, 2.6, 0.55), ring("#ff9a2a", 0.3, 2.0, 0.5, delay=0.08),
        *shards("StarBurst", "#ffe66a", 8, 100, 0.6, spin=180, scale=0.55),
    ], note="The explosion: a golden blast over the three by three cells with stars flying out.")
    write("pkz_fire_ball_effect", 0.3, [
        flicker("Flame", "#ff7a1a", (0, 18), (0.9), 0.3, rise=0),
        pulse("Orb", "#ff9a2a", (0, 0), 0.9, 1.1, 0.3, opacity=(230, 255)),
    ], loop=True, note="The fire tile's fireball falling down its column, tail up.")
    write("pkz_fire_boom_effect", 0.5, [
        glow("#ffb83a", 0.6, 2.6, 0.5), ring("#ff5a1a", 0.4, 1.4, 0.45),
        *shards("Flame", "#ff7a1a", 6, 44, 0.5, scale=0.7),
    ], note="Flames bursting where the fire lands or passes.")
    write("pkz_laser_cross_effect_hard", 0.45, beam("#38b8ff", 60, 410),
          note="One beam of the cross: a blue laser along the whole row or column.")
    write("pkz_laser_cross_effect", 0.45, beam("#2ecc71", 48, 410, core="#f0fff4"),
          note="One beam of the three-wide cross, thinner and green-blue.")
    write("pkz_eddy_3cross_effect", 0.5, [
        spin("Spiral", "#b06aff", (0, 0), 1.2, 0.5, turns=-1.5, opacity=230).animate(
            "scale", (0, 0.4, "out"), (0.3, 1.4), (0.5, 0.2)),
        glow("#e0b8ff", 0.5, 2.0, 0.5, peak=220),
    ], note="The three-wide cross's whirl at its centre.")


def board_effects():
    write("pkz_effect_81", 0.5, [
        glow("#c89a5a", 0.5, 1.8, 0.45, peak=200, blend="alpha"),
        *shards("SoilClod", "#ffffff", 7, 50, 0.5, spin=160, fall=12),
    ], note="Soil bursting from the ground.")
    write("pkz_effect_103", 0.5, [
        glow("#d8f6ff", 0.5, 2.0, 0.45), *shards("IceShard", "#ffffff", 8, 48, 0.5, spin=120),
    ], note="A frozen fruit's ice breaking.")
    write("pkz_effect_114", 0.5, [
        glow("#ff8a3a", 0.4, 1.6, 0.4), *shards("ChainLink", "#ffb070", 6, 52, 0.5, spin=240, fall=10),
    ], note="A chain snapping off its fruit.")
    write("pkz_effect_73", 0.5, [
        *shards("VineLeaf", "#6ad04a", 6, 46, 0.5, spin=200, fall=14),
        ring("#9ae06a", 0.3, 0.9, 0.4),
    ], note="A vine wrap torn by a clear next to it.")
    write("pkz_effect_72", 0.6, [
        *shards("VineLeaf", "#8ae05a", 8, 56, 0.6, spin=260, fall=18, turn=20),
        glow("#e8ff9a", 0.4, 1.6, 0.5, peak=180),
    ], note="A vine wrap coming undone by itself, leaves and pollen.")
    write("pkz_effect_142", 0.4, [
        pulse("Orb", "#ffe66a", (0, 0), 1.0, 1.4, 0.4, blend="additive"),
        spin("Picture/PNG/UI/Sparkle.png", None, (0, 0), 1.1, 0.4, turns=0.5, opacity=255, blend=None),
    ], loop=True, note="The glow round a used skill's picture as it flies to the other board.")


def skill_effects():
    write("pkz_fire_ball_skill_effect", 0.3, [
        flicker("Flame", "#ff5a1a", (0, 26), 1.4, 0.3, rise=0, phase=0.1),
        flicker("Flame", "#ffb83a", (0, 18), 1.0, 0.3, rise=0),
        pulse("Orb", "#ffb83a", (0, 0), 1.3, 1.6, 0.3, opacity=(230, 255)),
    ], loop=True, note="The fireball skill's missile, tail up.")
    write("pkz_fire_fall_skill_effect", 0.7, [
        glow("#ffb83a", 0.8, 3.6, 0.7), ring("#ff5a1a", 0.5, 2.2, 0.6), ring("#ffd23a", 0.3, 1.6, 0.5, delay=0.1),
        *shards("Flame", "#ff7a1a", 8, 70, 0.7, scale=0.9),
    ], note="The fireball landing: a great burst of flame.")
    write("pkz_effect_101", 0.4, [
        pulse("Orb", "#9ae6ff", (0, 6), 0.7, 0.9, 0.4, blend="additive"),
        sprite("IceShard", color="#e8fbff", scale=(1.2, 1.8)),
        sprite("IceShard", color="#7ad0ff", position=(0, 22), scale=(0.7, 1.0), opacity=160),
    ], loop=True, note="The ice arrow in flight, point down.")
    write("pkz_effect_102", 0.6, [
        glow("#d8f6ff", 0.6, 3.0, 0.6), ring("#7ad0ff", 0.4, 2.0, 0.55),
        *shards("IceShard", "#e8fbff", 10, 80, 0.6, spin=140),
    ], note="The ice arrow shattering on its target.")
    write("pkz_berryanim", 0.8, [
        drop_in("Strawberry", 260, 0.8, scale=1.2, spin_by=-20),
    ], note="The strawberry bomb dropping in with a bounce.")
    write("PKZ_Effect_122", 0.6, [
        glow("#ff6a7a", 0.4, 1.8, 0.6), ring("#e8304a", 0.3, 1.4, 0.55),
        *shards("Orb", "#e8304a", 8, 50, 0.6, scale=0.5, fall=16),
    ], note="The strawberry bursting into juice.")
    write("pkz_coconutanim", 0.7, [
        drop_in("Coconut", 320, 0.7, scale=1.0, spin_by=200),
    ], note="The curse's coconut crashing onto the board.")
    write("pkz_coconut_crush_effect", 0.6, [
        glow("#8a5a2a", 0.6, 2.4, 0.6, peak=220, blend="alpha"),
        *shards("SoilClod", "#b07a44", 10, 90, 0.6, spin=200, fall=20),
        ring("#5a3418", 0.4, 1.9, 0.55),
    ], note="The coconut cracking open and its curse spreading.")
    write("pkz_effect_shizhong", 1.0, [
        pulse("BurstGlow", "#ffe66a", (0, 0), 2.4, 2.8, 1.0, opacity=(110, 190), blend="additive"),
    ], loop=True, note="The rebirth clock's golden glow.")
    write("pkz_effect_shizhong3", 0.3, [
        pulse("Beam", "#fff2a0", (0, 0), (1.0, 9.0), (1.2, 9.0), 0.3, opacity=(200, 255), blend="additive",
              rotation=90),
    ], loop=True, note="The rebirth sweep running down the board.")
    write("pkz_effect_shizhong2", 0.5, [
        Node("Node", rotation=90).add(*beam("#ffd23a", 70, 560)), glow("#fff2a0", 0.6, 2.4, 0.5),
    ], note="The rebirth line taken: a golden flash along the bottom row.")
    gusts = lambda length, start, end, o0, o1: [
        sprite("Gust", color="#a8b4d0", position=(x, y), scale=start, opacity=o0).animate(
            "scale", (0, start, "out"), (length, end)).animate("opacity", (0, o0), (length, o1)).animate(
            "position", (0, (x + dx, y), "out"), (length, (x, y)))
        for x, y, dx in ((0, 0, -40), (10, 26, 40), (-8, -24, 30))]
    write("PKZ_Effect_17_1", 0.5, gusts(0.5, 0.3, 1.0, 0, 230), note="A heavy wind gathering over the pet.")
    write("PKZ_Effect_17_2", 1.0, [
        pulse("Gust", "#a8b4d0", (0, 0), 1.0, 1.1, 1.0, opacity=(170, 240)),
        pulse("Gust", "#8a96b8", (10, 26), 0.8, 0.9, 1.0, opacity=(140, 220)),
        pulse("Gust", "#c0c8e0", (-8, -24), 0.7, 0.8, 1.0, opacity=(150, 230)),
    ], loop=True, note="The heavy wind hanging over the pet.")
    write("PKZ_Effect_17_4", 0.5, [
        sprite("Gust", color="#a8b4d0", position=(x, y), scale=1.0).animate(
            "position", (0, (x, y), "in"), (0.5, (x + 140, y + 20))).animate("opacity", (0, 230), (0.5, 0))
        for x, y in ((0, 0), (10, 26), (-8, -24))
    ], note="The heavy wind blowing away.")
    write("PKZ_magnet_skill_effect_1", 0.8, [
        ring("#ff6a5a", 1.2, 0.5, 0.8), pulse("Magnet", None, (0, 0), 1.0, 1.1, 0.8, opacity=(230, 255)),
    ], loop=True, note="A magnet on a soil bar, its field pulling inward.")
    write("PKZ_devil_skill_effect_1", 0.5, [
        glow("#c890ff", 0.4, 2.2, 0.5, peak=230),
        sprite("Devil", position=(40, 44), scale=0.1).animate(
            "scale", (0, 0.1, "backout"), (0.25, 1.0), (0.4, 1.0, "in"), (0.5, 0.2)).animate(
            "opacity", (0, 255), (0.4, 255), (0.5, 0)),
        *shards("Orb", "#b06aff", 6, 50, 0.5, scale=0.4, at=(40, 44)),
    ], note="The little devil popping up (or away) in a puff of purple.")
    write("PKZ_devil_skill_effect_2", 1.2, [
        sprite("Devil", position=(40, 44)).animate(
            "position", (0, (40, 44), "inout"), (0.6, (40, 54), "inout"), (1.2, (40, 44))).animate(
            "rotation", (0, -6, "inout"), (0.6, 6, "inout"), (1.2, -6)),
    ], loop=True, note="The little devil bobbing behind the pet.")


def barrier_effects():
    write("PKZ_Effect_18_1", 0.5, [
        sprite("Shield", scale=0.1).animate("scale", (0, 0.1, "backout"), (0.4, 1.0)).animate(
            "opacity", (0, 80), (0.3, 255)),
        glow("#bfefff", 0.4, 2.0, 0.5, peak=200),
    ], note="The own barrier rising before the pet.")
    write("PKZ_Effect_18_3", 1.2, [
        pulse("Shield", None, (0, 0), 1.0, 1.04, 1.2, opacity=(210, 255)),
    ], loop=True, note="The own barrier standing.")
    for name, count in (("PKZ_Effect_18_4", 1), ("PKZ_Effect_18_5", 2), ("PKZ_Effect_18_6", 3)):
        write(name, 1.0, [sprite("Crack", rotation=r, scale=0.9) for r in (0, 120, 240)[:count]], loop=True,
              note=f"The own barrier with {count} crack(s).")
    write("PKZ_Effect_18_7", 0.6, [
        glow("#bfefff", 0.8, 2.6, 0.6), *shards("IceShard", "#bfefff", 10, 90, 0.6, spin=180, scale=1.2),
        sprite("Shield").animate("scale", (0, 1.0, "out"), (0.2, 1.3)).animate("opacity", (0, 255), (0.2, 0)),
    ], note="The barrier shattering.")
    rival_centre = (84, 96)
    write("PKZ_Effect_18_10", 1.2, [
        pulse("Shield", None, rival_centre, (1.45, 1.65), (1.5, 1.7), 1.2, opacity=(170, 230)),
    ], loop=True, note="The opponent's barrier standing over the small board (laid from its corner).")
    for name, count in (("PKZ_Effect_18_12", 1), ("PKZ_Effect_18_13", 2), ("PKZ_Effect_18_14", 3)):
        write(name, 1.0, [sprite("Crack", position=rival_centre, rotation=r, scale=1.4) for r in (0, 120, 240)[:count]],
              loop=True, note=f"The opponent's barrier with {count} crack(s).")
    write("PKZ_Effect_18_11", 0.4, [
        pulse("Shield", None, (0, 0), 0.5, 0.6, 0.4, opacity=(220, 255)), glow("#bfefff", 0.6, 0.9, 0.4, peak=160),
    ], loop=True, note="A barrier flying across to the other side.")
    write("pkz_effect_68", 0.5, [
        glow("#bfefff", 0.5, 2.4, 0.5), ring("#6ccfff", 0.3, 1.8, 0.45),
        *shards("Picture/PNG/UI/Sparkle.png", None, 6, 60, 0.5, spin=120, scale=0.7),
    ], note="The flown barrier arriving.")


def sweep_effects():
    # The head leads towards -x and its tail trails along +x: the board moves the plain copy left (or up,
    # turned) and a mirrored copy the other way, so both tails point back to where the sweep began.
    tail = sprite("SweepTrail", anchor=(0.14, 0.5), scale=(0.4, 0.5)).animate(
        "scale", (0, (0.4, 0.5), "out"), (0.12, (1.0, 1.0)), (0.45, (1.1, 0.9), "in"), (0.6, (0.6, 0.4))).animate(
        "opacity", (0, 255), (0.45, 255, "in"), (0.6, 0))
    head = [
        glow("#fff2a0", 0.8, 1.2, 0.6, peak=160),
        spin("StarBurst", "#ffd23a", (0, 0), 0.9, 0.6, turns=-1, opacity=255).animate(
            "opacity", (0, 255), (0.45, 255, "in"), (0.6, 0)),
    ]
    sparks = [sprite("Picture/PNG/UI/Sparkle.png", position=(x, y), scale=0).animate(
        "scale", (t, 0, "out"), (t + 0.15, 0.55, "in"), (t + 0.3, 0))
        for x, y, t in ((40, 18, 0.05), (78, -16, 0.15), (118, 10, 0.25), (60, -4, 0.3))]
    write("pkz_effect_161", 0.6, [tail, *sparks, *head],
          note="A row or column sweep: a golden star leading a beam of light across the cells it takes.")


def battle_effects():
    write("3_a", 0.5, [
        glow("#fff2c8", 0.2, 0.9, 0.3, peak=230),
        ring("#c8843a", 0.3, 1.2, 0.45),
        *shards("SoilClod", "#ffffff", 6, 40, 0.5, spin=160, scale=0.8, fall=14, turn=30),
        *shards("Picture/PNG/UI/Sparkle.png", None, 3, 26, 0.4, scale=0.45),
    ], note="An attack reaching a soil bar: a crack of light, a ring of dust and clods thrown up.")
    write("pkz_combo_blue", 0.3, [
        pulse("Orb", None, (0, 0), 1.0, 1.25, 0.3, opacity=(220, 255), blend="additive"),
        pulse("BurstGlow", None, (0, 0), 0.7, 0.85, 0.3, opacity=(120, 200), blend="additive"),
    ], loop=True, note="A combo projectile, tinted in its fruit's colour.")
    write("pkz_effect_hit_s", 0.4, [
        glow("#ffffff", 0.3, 1.6, 0.4), ring("#fff2a0", 0.3, 1.0, 0.35),
        *shards("Picture/PNG/UI/Sparkle.png", None, 5, 34, 0.4, scale=0.5),
    ], note="A combo projectile hitting the other board.")
    write("pkz_effect_FEVER", 0.8, [
        pulse("BurstGlow", color, (84 + dx, 96 + dy), 3.4, 3.8, 0.8, opacity=(70, 140), blend="additive")
        for color, dx, dy in (("#ff5a7a", -40, -40), ("#ffd23a", 40, -40), ("#5ad8ff", -40, 40), ("#8ae05a", 40, 40))
    ], loop=True, note="The fever's rainbow glow over the small board (laid from its corner).")


def main():
    tile_looks()
    tile_looks(folder="effect")
    skill_tile_looks()
    special_effects()
    board_effects()
    skill_effects()
    barrier_effects()
    sweep_effects()
    battle_effects()
    return 0


if __name__ == "__main__":
    sys.exit(main())
