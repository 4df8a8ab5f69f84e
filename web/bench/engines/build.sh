#!/usr/bin/env bash
# Builds the engine timing program in variants of the core's compile options,
# each a single file build/web/engines/<variant>.js, which run.mjs serves
# to engines.html.
#   bash web/bench/engines/build.sh [variant ...]
# Variants: O2 (the core's options), O3, Os, O2-int128 (the compiler's
# unsigned __int128 instead of 32-bit halves), O3-nolink (compiled at -O3,
# linked without an optimisation level: no wasm-opt pass over the module),
# O3-lto (compiled and linked at -O3 with link-time optimisation, so that
# the hot loops' calls across source files can be inlined).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$root/build/web/engines
# Debian's emcc finds its JavaScript helpers through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
mkdir -p "$out"
variants=("$@")
[ ${#variants[@]} -gt 0 ] || variants=(O2 O3 Os O2-int128)
for v in "${variants[@]}"; do
  opt=-O2
  link=""
  defs=(-DSTERNWIPPE_NO_INT128)
  case $v in
    O2) ;;
    O3) opt=-O3 ;;
    Os) opt=-Os ;;
    O2-int128) defs=() ;;
    O3-nolink) opt=-O3 link=-O0 ;;
    O3-lto) opt="-O3 -flto" ;;
    *) echo "unknown variant $v" >&2; exit 2 ;;
  esac
  if [ -n "$link" ]; then
    objs=()
    for f in web/bench/engines/EngineStep.cpp numeric/*.cpp catalogue/*.cpp model/*.cpp; do
      o=$out/$v.obj/${f//\//_}.o
      mkdir -p "$out/$v.obj"
      (cd "$root" && em++ "$opt" -std=c++20 -ffp-contract=off -fno-fast-math -DSW_SOFT_EXTENDED=1 \
        "${defs[@]}" -I. -c "$f" -o "$o")
      objs+=("$o")
    done
    em++ "$link" -o "$out/$v.js" "${objs[@]}" \
      -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=EngineStep -sENVIRONMENT=web,node \
      -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sEXPORTED_FUNCTIONS=_RunEngineStep
    echo "built $out/$v.js"
    continue
  fi
  # shellcheck disable=SC2086 # opt may hold two options
  (cd "$root" && em++ $opt -std=c++20 -ffp-contract=off -fno-fast-math -DSW_SOFT_EXTENDED=1 \
    "${defs[@]}" -I. -o "$out/$v.js" web/bench/engines/EngineStep.cpp \
    numeric/*.cpp catalogue/*.cpp model/*.cpp \
    -sSINGLE_FILE=1 -sMODULARIZE=1 -sEXPORT_NAME=EngineStep -sENVIRONMENT=web,node \
    -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sEXPORTED_FUNCTIONS=_RunEngineStep)
  echo "built $out/$v.js"
done
