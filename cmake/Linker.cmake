# lld links the big sanitized test programs in about half the CPU time of the default linker,
# and every test program links the engine or the whole game. Used when it is installed.
option(ZEPH_LLD "Link with lld when it is installed" ON)
if(ZEPH_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ZEPH_HAVE_LLD)
  if(ZEPH_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
