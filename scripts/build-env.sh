# Sourced by the build scripts: the compiler cache, set up so that a second
# clone of the project in another folder reuses what the first one compiled.
# Everything is set here rather than in a ccache configuration file, which a
# CI machine does not have.
HORALUX_LAUNCHER=()
# Debug information and __FILE__ name the sources relative to the clone.
HORALUX_PREFIX_MAP="-ffile-prefix-map=$PWD=."
if command -v ccache >/dev/null; then
  HORALUX_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths below the clone are hashed relative to it, and the folder a debug
  # object was compiled in does not count: the builds map it away with
  # -ffile-prefix-map, so such objects are the same from any clone.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=true
  # The precompiled headers are made anew in every build tree, so their times
  # and defines must not spoil the cache's check of the files they came from.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi
