#!/usr/bin/env bash
# The manual pages: troff renders them without a warning, and each names every option
# of its program's --help (and the desktop program's command-line words).
# Usage: manual_pages_test.sh BIN_DIR SOURCE_DIR
set -euo pipefail
bin=$1 source=$2
pages=$source/packaging/man
failed=0
for page in "$pages"/*.1; do
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "groff warns about $page: $warnings"; failed=1; }
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "man warns about $page: $warnings"; failed=1; }
done

# The pages name the version the programs name.
version=$("$bin/orvanta-cli" --version | sed 's/^orvanta-cli (Orvanta) //')
for page in "$pages"/*.1; do
  grep -q "^\.TH .* \"Orvanta $version\"" "$page" || { echo "$page is not of version $version"; failed=1; }
done

# Every long option and short option of --help, as the page writes it (\-\-name, \-e).
names_options() {
  local page=$1 help=$2 option
  for option in $(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
      echo "$(basename "$page") does not name $option"; failed=1
    fi
  done
}
names_options "$pages/orvanta-cli.1" "$("$bin/orvanta-cli" --help | sed -n '/^Options:/,/^$/p')"
if [ -x "$bin/orvanta" ]; then
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/orvanta" --help)
  names_options "$pages/orvanta.1" "$help"
  for word in RUN LST MAT M ED EDITOR INDIC DW KOIW ISOW WW AH H; do
    grep -qE "^\.(B|BI|BR) .*\\b$word\\b" "$pages/orvanta.1" || { echo "orvanta.1 does not name $word"; failed=1; }
  done
fi
exit $failed
