import unittest

from tools.common.png import decode_png, encode_png


class PngTest(unittest.TestCase):
    def test_round_trip_keeps_every_pixel(self):
        w, h = 5, 3
        px = bytes(b for y in range(h) for x in range(w)
                   for b in (x * 40, y * 80, (x + y) * 20, 255 if x % 2 else 0))
        self.assertEqual(decode_png(encode_png(w, h, px)), (w, h, px))

    def test_pixel_data_of_the_wrong_size_is_refused(self):
        with self.assertRaises(ValueError):
            encode_png(2, 2, bytes(12))


if __name__ == "__main__":
    unittest.main()
