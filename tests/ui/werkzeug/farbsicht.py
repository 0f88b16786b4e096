#!/usr/bin/python3
"""Shows a picture as learners without full colour vision see it.

    farbsicht.py BILD.png

writes BILD-grau.png (luminance only, as WCAG weighs it) and
BILD-deutan.png (deuteranopia, the commonest deficiency, after the model of
Machado, Oliveira and Fernandes 2009 at full severity, applied in linear
light). For a person to look at: the marks of the drawing must stay apart
in both. Needs python3-pil.
"""
import sys

from PIL import Image

# Machado et al., deuteranomaly at severity 1.0.
DEUTAN = ((0.367322, 0.860646, -0.227968),
          (0.280085, 0.672501, 0.047413),
          (-0.011820, 0.042940, 0.968881))


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def gamma(c):
    c = min(1.0, max(0.0, c))
    c = 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return round(255 * c)


def umrechnen(bild, pixel):
    aus = Image.new("RGB", bild.size)
    tabelle = {}
    daten = []
    for rgb in bild.getdata():
        if rgb not in tabelle:
            tabelle[rgb] = pixel(*(linear(c) for c in rgb))
        daten.append(tabelle[rgb])
    aus.putdata(daten)
    return aus


def grau(r, g, b):
    y = gamma(0.2126 * r + 0.7152 * g + 0.0722 * b)
    return (y, y, y)


def deutan(r, g, b):
    return tuple(gamma(m[0] * r + m[1] * g + m[2] * b) for m in DEUTAN)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    name = sys.argv[1]
    bild = Image.open(name).convert("RGB")
    stamm = name[:-4] if name.endswith(".png") else name
    umrechnen(bild, grau).save(stamm + "-grau.png")
    umrechnen(bild, deutan).save(stamm + "-deutan.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
