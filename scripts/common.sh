# Shared by scripts/play and scripts/test: installs what is missing, then configures and builds.
# Sourced, not run.

SQUADFALL_PACKAGES=(
	build-essential cmake ninja-build pkg-config
	libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
	libbox2d-dev nlohmann-json3-dev libtweeny-dev libcurl4-openssl-dev
	libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
	fonts-dejavu-core
	clang-format python3
)

squadfall_root() {
	cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd
}

# Installs the Debian packages that are not installed yet: the project's list plus any
# named as arguments (tools only some runs need). As root it runs apt-get; otherwise it
# prints the exact command to run and stops.
squadfall_install_missing() {
	local missing=()
	local pkg
	for pkg in "${SQUADFALL_PACKAGES[@]}" "$@"; do
		if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
			missing+=("$pkg")
		fi
	done
	[ "${#missing[@]}" -eq 0 ] && return 0
	if [ "$(id -u)" -eq 0 ]; then
		echo "squadfall: installing ${missing[*]}"
		export DEBIAN_FRONTEND=noninteractive
		apt-get update -qq || return 1
		apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
	else
		echo "squadfall: these packages are missing. Install them with:" >&2
		echo "  sudo apt-get install ${missing[*]}" >&2
		exit 1
	fi
}

# Configures (once) and builds the given build folder with the given CMake options.
squadfall_build() {
	local dir="$1"
	shift
	local launcher=()
	if command -v ccache >/dev/null 2>&1; then
		launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	fi
	cmake -S "$(squadfall_root)" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null || return 1
	cmake --build "$dir" --parallel "$(nproc)" || return 1
}
