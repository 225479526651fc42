#!/usr/bin/env bash
# The display edition's CPU on a real X screen while one caption line a
# second scrolls in (see README.md, "The caption screen on a real X screen").
#
#   tests/bench/screen_cpu.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR defaults to build-release, SECONDS to 60. Needs root (network
# namespaces), Xvfb, openbox, xdotool, python3 and ../shared/tools/lan (or
# LAN_TOOL). Prints the program's CPU seconds over the run and their share
# of one core.
set -euo pipefail
build="${1:-build-release}"
seconds="${2:-60}"
program="$(cd "$build" && pwd)/bin/mirelo-arvo-scoreboard"
lan="${LAN_TOOL:-$(cd "$(dirname "$0")/../../.." && pwd)/shared/tools/lan}"
[ -x "$lan" ] || lan=/work/shared/tools/lan
export LAN_TAG="${LAN_TAG:-screencpu}"
work="$(mktemp -d)"
xpid="" wmpid="" ppid=""
cleanup() {
  [ -n "$ppid" ] && kill "$ppid" 2>/dev/null || true
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  "$lan" down >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# The screen: Xvfb at full HD, 24 bits, its unix socket only, and openbox.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(tr -d '\n' <"$work/display")"
DISPLAY="$display" openbox >/dev/null 2>&1 &
wmpid=$!

# Two hosts: the program on host 1, the caption sender on host 2.
"$lan" up 2 >/dev/null
ip1="$("$lan" ip 1)"
mkdir -p "$work/data"
env DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data" \
  "$lan" exec 1 "$program" >"$work/program.log" 2>&1 &
ppid=$!

# Past the start-up: the main window mapped, the splash gone, the text port
# bound.
for _ in $(seq 300); do
  if DISPLAY="$display" xdotool search --onlyvisible --name 'Ｍｉｒｅｌｏ' >/dev/null 2>&1 &&
     ! DISPLAY="$display" xdotool search --onlyvisible --name '^splash$' >/dev/null 2>&1 &&
     "$lan" exec 1 ss -uln | grep -q ':6711 '; then
    break
  fi
  sleep 0.2
done
sleep 2

[ "$(cat "/proc/$ppid/comm")" = "$(basename "$program" | cut -c1-15)" ] ||
  { echo "the program did not start: $(cat "$work/program.log")" >&2; exit 1; }
cpu() { awk '{ print $14 + $15 }' "/proc/$ppid/stat"; }
ticks="$(getconf CLK_TCK)"
before="$(cpu)"
# One caption line a second, numbered, in CP932, to the text port.
"$lan" exec 2 python3 - "$ip1" "$seconds" <<'PY'
import socket, sys, time
ip, seconds = sys.argv[1], int(sys.argv[2])
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
start = time.monotonic()
for n in range(seconds):
    time.sleep(max(0.0, start + n - time.monotonic()))
    s.sendto(("字幕の一行がここに入ります。%d番目の行です" % n).encode("cp932"), (ip, 6711))
time.sleep(max(0.0, start + seconds - time.monotonic()))
PY
after="$(cpu)"
awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$seconds" \
  'BEGIN { c = (a - b) / t; printf "%.2f s of CPU in %d s: %.2f %% of one core\n", c, s, 100 * c / s }'
