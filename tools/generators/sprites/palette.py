"""The game's colours."""

INK = "#1B2140"
PANEL = "#2E3A72"
RAISED = "#4455A0"
WHITE = "#FFFFFF"
SNOW = "#F2F6FF"
STEEL = "#9FB0D0"
SLATE = "#5B6794"
GREEN = "#4CD964"
MINT = "#5BE37D"
GOLD = "#FFC531"
CREAM = "#FFF0B8"
ORANGE = "#FF9F43"
RED = "#FF5A5F"
BLUE = "#3DB8FF"
ICE = "#A5E8FF"
GEM = "#D66BFF"
VIOLET = "#9268FF"
TOXIC = "#8FE03A"
WOOD = "#C47A3D"
SAND = "#F7D488"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(colour, share=0.35):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Shadows lean to red in warm colours and to indigo in the others, which keeps them from going muddy."""
    warm = int(colour[1:3], 16) > int(colour[5:7], 16) + 70
    return mix(colour, "#9C2410" if warm else "#1C2878", share)
