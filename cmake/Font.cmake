# The interface font comes from a Debian font package; find it once at configure time. It is
# installed beside the content, with its package's licence.
find_file(ZEPH_FONT_FILE NAMES DotGothic16-Regular.ttf DejaVuSansMono.ttf
  PATHS /usr/share/fonts/truetype/dotgothic16 /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT ZEPH_FONT_FILE)
  message(WARNING "No pixel font found (install fonts-dotgothic16); text will not be drawn")
  set(ZEPH_FONT_FILE "")
endif()
set(ZEPH_FONT_LICENSE "")
if(ZEPH_FONT_FILE MATCHES "dotgothic16" AND EXISTS /usr/share/doc/fonts-dotgothic16/copyright)
  set(ZEPH_FONT_LICENSE /usr/share/doc/fonts-dotgothic16/copyright)
elseif(ZEPH_FONT_FILE MATCHES "dejavu" AND EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
  set(ZEPH_FONT_LICENSE /usr/share/doc/fonts-dejavu-core/copyright)
endif()
