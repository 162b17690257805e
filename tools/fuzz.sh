#!/usr/bin/env bash
# Builds one libFuzzer target with clang++ and runs it on a copy of its corpus.
#   tools/fuzz.sh TARGET [SECONDS]     TARGET: map tileset content records inputscript bindings stored
#                                     slots datafiles
# Inputs that fail land in build/fuzz/findings/TARGET; once fixed, copy them into
# tests/fuzz/corpus/TARGET so every test run replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS]}
seconds=${2:-60}
command -v clang++ >/dev/null || { echo "clang++ is not installed: no fuzzing here" >&2; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "${JOBS:-4}" --target "fuzz_$target"
work=build/fuzz/work/$target findings=build/fuzz/findings/$target
mkdir -p "$work" "$findings"
cp -n tests/fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
./build/fuzz/tests/fuzz/fuzz_"$target" "$work" -max_total_time="$seconds" -rss_limit_mb=512 \
  -max_len=65536 -timeout=10 -artifact_prefix="$findings/" \
  -dict=tests/fuzz/json.dict -print_final_stats=1
