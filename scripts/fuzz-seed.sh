# Sourced by scripts/fuzz.sh and bench/fuzz_rate.sh, run from the top of the
# tree. fuzz_seed TARGET CORPUS copies a target's seeds into its corpus: the
# fixtures (never changed there), the seeds the target needs beyond them (the
# working-times block alone), and for the targets that take a folder's months
# in one input (fuzz/FuzzMonths.h) three months, one with working times,
# joined by the separator. The lengths of inputs each target is given:
# max_len TARGET.
fuzz_seed() {
  local target=$1 corpus=$2 f sep
  mkdir -p "$corpus"
  cp tests/data/*.hlx tests/data/noncanonical/*.hlx tests/data/broken/*.hlx tests/data/year/*.hlx "$corpus/"
  for f in tests/data/year_mixed/*.hlx; do cp "$f" "$corpus/mixed-$(basename "$f")"; done
  if [ -d "fuzz/seeds/$target" ]; then cp "fuzz/seeds/$target"/* "$corpus/"; fi
  case $target in
    fuzz_year | fuzz_export | fuzz_arbzg)
      sep=$'\n--HLX--\n'
      { cat fuzz/seeds/fuzz_load/times.hlx; printf '%s' "$sep"; cat tests/data/year/2011-02.hlx
        printf '%s' "$sep"; cat tests/data/year/2011-03.hlx; } > "$corpus/three-months" ;;
  esac
}

# A file needs room for all its texts, a folder's months for three files; a
# single text or name does not.
max_len() { case $1 in fuzz_load) echo 16384 ;; fuzz_year | fuzz_export | fuzz_arbzg) echo 8192 ;; *) echo 4096 ;; esac; }
