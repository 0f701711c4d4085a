#!/usr/bin/python3
# Writes the tiny pictures the drawing tests read. Run from this folder.
from PIL import Image

two = Image.new("RGBA", (8, 4), (255, 0, 0, 255))
for x in range(4, 8):
    for y in range(4):
        two.putpixel((x, y), (0, 0, 255, 255))
two.save("pictures/red_blue.png")  # left half red, right half blue

Image.new("RGB", (4, 4), (255, 255, 255)).save("pictures/white_opaque.png")  # no alpha channel
Image.new("RGBA", (6, 10), (0, 255, 0, 255)).save("pictures/green_6x10.png")
Image.new("RGBA", (6, 10), (255, 255, 0, 255)).save("pictures/yellow_6x10.png")
Image.new("RGBA", (32, 16), (255, 255, 255, 255)).save("fonts/tiny.png")

with open("pictures/corrupt.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\nthis is not really a picture")
