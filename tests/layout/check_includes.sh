#!/bin/bash
# check_includes.sh SOURCE: fails if an include runs upward, or SDL shows outside src/platform.

set -euo pipefail
cd "$1"
failed=0

# forbid PATTERN PATH...: no include below those paths may match.
forbid() {
  if grep -rnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*$1" "${@:2}"; then failed=1; fi
}

above='app|platform|\.\.'
for layer in legacy frontend flow play foundation engine; do
  forbid "[\"<]($above)/" "src/$layer"
  above+="|$layer"
done
forbid '["<](foundation|play|flow|frontend|legacy|app|\.\.)/' src/platform
forbid '["<]SDL' --exclude-dir=platform src tools

exit $failed
