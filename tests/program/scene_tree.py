"""Reading the headless player's tree dumps, for the program checks written in Python.

    import scene_tree                      # the checks put tests/program on PYTHONPATH
    size, nodes = scene_tree.read(path)    # the visible size and every node, parents first
    scene_tree.point(size, node["box"])    # "X Y": the box's centre as a script's fractions
"""
import json


def read(path):
    """The visible size [width, height] and every node of the dump, each before its children."""
    with open(path) as f:
        tree = json.load(f)
    found = []

    def walk(node):
        found.append(node)
        for child in node.get("children", []):
            walk(child)
    walk(tree["root"])
    return tree["visibleSize"], found


def point(size, box):
    """The centre of a world box (from the lower left) as fractions of the screen, for tap and drag."""
    return "%.4f %.4f" % ((box[0] + box[2] / 2) / size[0], (box[1] + box[3] / 2) / size[1])


def text(node):
    """The node's own text, or the first text among its descendants; empty when none."""
    if node.get("text"):
        return node["text"]
    for child in node.get("children", []):
        found = text(child)
        if found:
            return found
    return ""
