"""The colours of all pictures. A material is the three tones of one surface."""

from typing import NamedTuple


class Material(NamedTuple):
    light: str
    base: str
    dark: str


INK = "#1f2c3b"
WHITE = "#fff"
GRAVEL = "#b3b8ae"

CONCRETE = Material("#ffffff", "#eef1f4", "#bcc7d3")
STEEL = Material("#dbe4ee", "#aebdce", "#8394a9")
SLATE = Material("#8093ab", "#5d708a", "#45556b")
SOOT = Material("#6f6a6c", "#524d51", "#3a363b")
BRICK = Material("#f7a583", "#e57f5b", "#bb5b40")
SAND = Material("#fdecc4", "#f1d194", "#cda766")
WOOD = Material("#d19a62", "#a9713f", "#7e502b")
RED = Material("#ff9187", "#ef5448", "#bf372f")
ORANGE = Material("#ffbf80", "#ff9438", "#d96d16")
AMBER = Material("#ffe699", "#ffc93f", "#e09b17")
GREEN = Material("#a6f5bd", "#4fd97f", "#27a558")
PINE = Material("#55b56f", "#348f55", "#236d44")
TEAL = Material("#a3f2e6", "#3fcfbf", "#209c94")
SKY = Material("#d2f0ff", "#7fd0fa", "#45a6e6")
BLUE = Material("#8bbcff", "#448af0", "#2b63c0")
VIOLET = Material("#dac4ff", "#a67cf5", "#7a4fd3")
PINK = Material("#ffd6f6", "#ff7ade", "#d846b6")
