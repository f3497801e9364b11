#!/usr/bin/env bash
# Counts what a frame of the zombie horde bench costs per zombie without the host's noise:
# the instructions run and the cache lines read from main memory, under valgrind's cache
# model (32 KB first level, 8 MB last level: the shared cache of the machines we measure
# on), for Box2D and for the rest (engine and game) apart. Only the game's frames are
# counted; the bare world still steps between them and takes its room in the model's cache.
#   bench/horde_cache_model.sh BUILD_DIR [COUNT...]     counts default to 100 1000
# BUILD_DIR holds bench/game_bench (a Release or RelWithDebInfo build). About 20 s for 100
# zombies and 3 min for 1,000.
set -euo pipefail

build="${1:?usage: bench/horde_cache_model.sh BUILD_DIR [COUNT...]}"
shift
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100 1000)
bench="$build/bench/game_bench"
[ -x "$bench" ] || { echo "no $bench: build the game_bench target first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

printf '%8s %8s | %12s %12s | %12s %12s\n' zombies frames "instr game" "instr Box2D" "memory game" "memory Box2D"
for n in "${counts[@]}"; do
	file="$out/horde.$n"
	valgrind --tool=callgrind --cache-sim=yes --D1=32768,8,64 --LL=8388608,16,64 \
		--collect-atstart=no --toggle-collect='engine::Engine::StepFrame(*)' \
		--callgrind-out-file="$file" "$bench" --benchmark_filter="BM_ZombieHorde/$n/" \
		--benchmark_format=json >"$file.json" 2>/dev/null
	# The zombies the bench could place, which a small level may hold fewer of than asked.
	zombies=$(awk -F'[:,]' '/"zombies":/ { printf "%d", $2 + 0 }' "$file.json")
	# Frames: the calls of the scene's update, which runs once in each.
	frames=$(awk '
		# The function is named once, where it first appears (as caller or callee); after
		# that only its number is written.
		/^c?fn=\([0-9]+\) engine::Scene::RunUpdate\(/ { match($0, /\([0-9]+\)/); id = substr($0, RSTART, RLENGTH) }
		/^cfn=\(/ { match($0, /\([0-9]+\)/); want = (id != "" && substr($0, RSTART, RLENGTH) == id); next }
		want && /^calls=/ { split($0, a, /[= ]/); sum += a[2]; want = 0 }
		END { print sum + 0 }' "$file")
	if [ "${frames:-0}" -le 0 ] || [ "${zombies:-0}" -le 0 ]; then
		echo "the run of $n zombies counted no frames or placed no zombies (see $bench --benchmark_filter=BM_ZombieHorde/$n/)" >&2
		exit 1
	fi
	callgrind_annotate --show=Ir,DLmr --threshold=100 --auto=no "$file" 2>/dev/null | awk -v n="$zombies" -v frames="$frames" '
		/file:function/ { started = 1; next }
		started && /^ *[0-9,]+ / {
			ir = $1; gsub(/,/, "", ir)
			# The second figure follows the first one'"'"'s percentage, or is a dot.
			rest = $0; sub(/^ *[0-9,]+ +\([^)]*\) +/, "", rest)
			split(rest, f, / +/); lines = f[1]; gsub(/,/, "", lines); if(lines == ".") lines = 0
			if($0 ~ /libbox2d/) { irBox += ir; memBox += lines } else { irGame += ir; memGame += lines }
		}
		END {
			per = frames * n
			printf "%8d %8d | %12.0f %12.0f | %12.1f %12.1f\n", n, frames, irGame / per, irBox / per, memGame / per, memBox / per
		}'
done
echo "(per zombie and frame: instructions run, and cache lines read from main memory)"
