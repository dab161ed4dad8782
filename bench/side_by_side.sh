#!/usr/bin/env bash
# Runs a new game of Gridwright beside two other games, each in an X server of its own with software drawing and no
# sound, all at the same time and each with a new home folder, and prints what each one costs: processor time in the
# first ten seconds, its share of a core from 20 to 40 s, and its peak memory. A second Gridwright runs on a portrait
# 1080 x 1920 screen. Our ratios are to the lighter of the two peers.
#
# Usage: bench/side_by_side.sh [GAME]   (GAME defaults to build/gridwright)
# Installs the peers when they are missing, which needs root. Not part of CI.
set -euo pipefail

export PATH=$PATH:/usr/games
game=$(realpath "${1:-build/gridwright}")
[[ -x $game ]] || {
  echo "no game at $game" >&2
  exit 2
}

if ! command -v openttd >/dev/null || ! command -v lincity-ng >/dev/null || ! dpkg -s openttd-opengfx >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y openttd openttd-opengfx lincity-ng >/dev/null
fi
for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing" >&2
    exit 2
  }
done

work=$(mktemp -d)
pids=()
servers=()
cleanup() {
  for pid in "${pids[@]}" "${servers[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  sleep 1
  for pid in "${pids[@]}" "${servers[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A display number that no server holds.
free_display() {
  local n=$1
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
    n=$((n + 1))
  done
  echo "$n"
}

# Starts an X server of the given size and adds its display number to `displays`.
start_server() {
  local display
  display=$(free_display "$1")
  Xvfb ":$display" -screen 0 "$2x24" -nolisten tcp >/dev/null 2>&1 &
  servers+=($!)
  for _ in {1..200}; do
    if DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
      displays+=("$display")
      return
    fi
    sleep 0.05
  done
  echo "the X server on :$display did not start" >&2
  exit 1
}

# Nanoseconds that all the live threads of a process have run.
cpu_ns() {
  local total=0 ran
  for stat in /proc/"$1"/task/*/schedstat; do
    { read -r ran _ <"$stat"; } 2>/dev/null || continue
    total=$((total + ran))
  done
  echo "$total"
}

# Peak resident memory in kB.
peak_kb() {
  awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status 2>/dev/null || echo 0
}

names=(OpenTTD LinCity-NG Gridwright "Gridwright 1080x1920")
# The Gridwright window is 540 x 960 on a screen 1067 high (nine tenths of its height), the size of the peers'.
screens=(1280x1024 1280x1024 1280x1067 1080x1920)
launch() {
  local home=$work/home$1
  mkdir -p "$home"
  export HOME=$home XDG_DATA_HOME=$home/.local/share XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache
  export DISPLAY=:$2 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LANGUAGE=en LANG=C.UTF-8
  case $1 in
    0) exec openttd -g -r 540x960 -s null -m null -v sdl ;;
    1) exec lincity-ng -w -S 540x960 -m ;;
    *) GRIDWRIGHT_DATA_DIR=$home/gridwright exec "$game" ;;
  esac
}

displays=()
for i in "${!names[@]}"; do
  start_server $((40 + i)) "${screens[$i]}"
done
for i in "${!names[@]}"; do
  (launch "$i" "${displays[$i]}") >"$work/out$i" 2>&1 &
  pids+=($!)
done
started=$(date +%s.%N)

# Waits until the given second after the start.
wait_until() {
  local rest
  rest=$(awk -v start="$started" -v now="$(date +%s.%N)" -v at="$1" 'BEGIN { print at - (now - start) }')
  awk -v rest="$rest" 'BEGIN { exit !(rest > 0) }' && sleep "$rest"
  return 0
}

declare -a first at20 at40 peak
wait_until 10
for i in "${!pids[@]}"; do first[i]=$(cpu_ns "${pids[$i]}"); done
wait_until 20
for i in "${!pids[@]}"; do at20[i]=$(cpu_ns "${pids[$i]}"); done
wait_until 40
for i in "${!pids[@]}"; do
  at40[i]=$(cpu_ns "${pids[$i]}")
  peak[i]=$(peak_kb "${pids[$i]}")
done

for i in "${!pids[@]}"; do
  kill -0 "${pids[$i]}" 2>/dev/null || {
    echo "${names[$i]} did not last 40 s:" >&2
    cat "$work/out$i" >&2
    exit 1
  }
done

printf '%-22s %18s %22s %12s\n' "" "processor, 0-10 s" "share of a core, 20-40 s" "peak memory"
for i in "${!names[@]}"; do
  awk -v name="${names[$i]}" -v first="${first[$i]}" -v a="${at20[$i]}" -v b="${at40[$i]}" -v peak="${peak[$i]}" \
    'BEGIN { printf "%-22s %16.3f s %21.2f %% %9.1f MB\n", name, first / 1e9, (b - a) / 20e9 * 100, peak / 1024 }'
done

# Our figure over the lighter peer's, for a figure whose values are given.
ratio() {
  awk -v ours="$1" -v a="$2" -v b="$3" 'BEGIN { lighter = (a < b ? a : b); printf "%.2f", (lighter > 0 ? ours / lighter : 0) }'
}
echo
echo "Gridwright over the lighter peer (done when: at most 0.7, 0.4, below 1; and at most 90 MB on the portrait screen):"
for i in 2 3; do
  printf '%-22s %18s %22s %12s\n' "${names[$i]}" \
    "$(ratio "${first[$i]}" "${first[0]}" "${first[1]}")" \
    "$(ratio $((at40[i] - at20[i])) $((at40[0] - at20[0])) $((at40[1] - at20[1])))" \
    "$(ratio "${peak[$i]}" "${peak[0]}" "${peak[1]}")"
done
