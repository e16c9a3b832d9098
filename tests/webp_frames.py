"""Every frame of an animated WebP as the whole picture a viewer shows, decoded by
libwebp's demuxer and animation decoder through Pillow: FILE.webp OUT_DIR writes
OUT_DIR/frame-1.png, frame-2.png... and prints the number of frames."""
import sys

from PIL import Image, ImageSequence

with Image.open(sys.argv[1]) as animation:
    count = 0
    for count, frame in enumerate(ImageSequence.Iterator(animation), 1):
        frame.convert("RGB").save(f"{sys.argv[2]}/frame-{count}.png")
print(count)
