"""16-bit PCM mono WAV writing and header reading."""
import struct

RATE = 22050


def encode_wav(samples, rate=RATE):
    """samples: ints already clipped to [-32768, 32767]."""
    data = struct.pack("<%dh" % len(samples), *samples)
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<I", len(fmt)) + fmt +
            b"data" + struct.pack("<I", len(data)) + data)


def read_wav_header(blob):
    """Returns dict(channels, rate, bits, frames); raises ValueError on a malformed file."""
    if blob[:4] != b"RIFF" or blob[8:12] != b"WAVE":
        raise ValueError("not a RIFF/WAVE file")
    (riff_size,) = struct.unpack("<I", blob[4:8])
    if riff_size + 8 != len(blob):
        raise ValueError("RIFF size does not match the file")
    pos, info = 12, {}
    while pos + 8 <= len(blob):
        kind = blob[pos:pos + 4]
        (size,) = struct.unpack("<I", blob[pos + 4:pos + 8])
        body = blob[pos + 8:pos + 8 + size]
        if kind == b"fmt ":
            tag, ch, rate, _, align, bits = struct.unpack("<HHIIHH", body[:16])
            if tag != 1:
                raise ValueError("not PCM")
            info.update(channels=ch, rate=rate, bits=bits, align=align)
        elif kind == b"data":
            if "align" not in info:
                raise ValueError("data before fmt")
            info["frames"] = size // info["align"]
        pos += 8 + size + (size & 1)
    if "frames" not in info:
        raise ValueError("no data chunk")
    return info
