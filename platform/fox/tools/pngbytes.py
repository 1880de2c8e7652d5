"""PNG streams from pixel lists, and their bytes as C++ array rows, for the
layer's picture generators (no imaging library needed)."""
import struct, zlib


def png(width, height, pixels):
    """A PNG of 8-bit RGB pixels (3-tuples) or RGBA pixels (4-tuples), row by row."""
    rgba = len(pixels[0]) == 4
    rows = b''.join(b'\0' + bytes(c for p in pixels[y * width:(y + 1) * width] for c in p) for y in range(height))
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6 if rgba else 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def byte_array(name, data):
    """The lines of `const unsigned char name[] = {...};` holding `data`."""
    out = ["const unsigned char %s[] = {" % name]
    for i in range(0, len(data), 16):
        out.append("    " + ", ".join("0x%02x" % b for b in data[i:i + 16]) + ",")
    out.append("};")
    return out
