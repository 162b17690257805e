# The interface font comes from a Debian font package; find it once at configure time.
find_file(ZEPH_FONT_FILE NAMES DotGothic16-Regular.ttf DejaVuSansMono.ttf
  PATHS /usr/share/fonts/truetype/dotgothic16 /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT ZEPH_FONT_FILE)
  message(WARNING "No pixel font found (install fonts-dotgothic16); text will not be drawn")
  set(ZEPH_FONT_FILE "")
endif()
