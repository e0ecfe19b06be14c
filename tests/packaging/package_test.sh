#!/usr/bin/env bash
# The Debian package as a user gets it: `cpack -G DEB` in the Release tree, the files
# it holds and its dependencies, then the package unpacked into a scratch root with
# `dpkg -x` and both programs run from there (the console answers, writes a picture
# through the picture module it finds beside it in the multiarch folder; the desktop
# program finds its help files); lintian, when it is installed, reports no error.
# Usage: package_test.sh TREE SOURCE_DIR
set -euo pipefail
tree=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$tree"/orvanta_*.deb
(cd "$tree" && cpack -G DEB >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB"; }

version=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
deb=$tree/orvanta_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$tree"/*.deb 2>/dev/null)"
echo "package: $deb"

# The control fields: the version of the changelog, dependencies worked out.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6svg6 libedit2 libjpeg62-turbo libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# The metainfo's release is the changelog's newest entry.
released=$(date -u -d "$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Date)" +%Y-%m-%d)
grep -q "<release version=\"$version\" date=\"$released\"/>" \
  "$tree/packaging/io.github.orvanta.Orvanta.metainfo.xml" ||
  fail "the metainfo's release is not $version of $released"

# The files.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for file in /usr/bin/orvanta /usr/bin/orvanta-cli \
    "/usr/lib/$multiarch/orvanta/orvanta-pictures.so" \
    /usr/share/orvanta/Kestrim.txt /usr/share/orvanta/Kestgraf.txt \
    /usr/share/man/man1/orvanta.1.gz /usr/share/man/man1/orvanta-cli.1.gz \
    /usr/share/doc/orvanta/copyright /usr/share/doc/orvanta/changelog.gz \
    /usr/share/applications/io.github.orvanta.Orvanta.desktop \
    /usr/share/metainfo/io.github.orvanta.Orvanta.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/orvanta.svg \
    /usr/share/icons/hicolor/48x48/apps/orvanta.png \
    /usr/share/icons/hicolor/256x256/apps/orvanta.png; do
  grep -qx "$file" "$work/files" || fail "the package lacks $file"
done

root=$work/root
dpkg -x "$deb" "$root"
bin=$root/usr/bin

# The console program from the scratch root.
answer=$("$bin/orvanta-cli" -e '2+3')
[ "$answer" = " ans =      5 " ] || fail "orvanta-cli -e 2+3 answered '$answer'"
answer=$(printf 'x=4\nx*2\n' | "$bin/orvanta-cli" | tail -n 1)
[ "$answer" = " ans =      8 " ] || fail "orvanta-cli on a pipe answered '$answer'"
# The dynamic loader names the picture module it loads (LD_DEBUG): the one of the
# scratch root, not one an installation on this machine could answer with.
LD_DEBUG=files LD_DEBUG_OUTPUT=$work/loader "$bin/orvanta-cli" --plot "$work/g.png" \
  -e 'plot(sin(x),x=-5..5,y=-1..1)' 2>"$work/plot.err" ||
  { cat "$work/plot.err"; fail "orvanta-cli --plot"; }
[ "$(head -c 4 "$work/g.png" | tail -c 3)" = "PNG" ] || fail "--plot wrote no PNG picture"
module=$(sed -n 's/.*file=\(.*orvanta-pictures\.so\) .*/\1/p' "$work"/loader.* | head -n 1)
[ -n "$module" ] || fail "the loader did not load orvanta-pictures.so"
[ "$(realpath "$module")" = "$(realpath "$root")/usr/lib/$multiarch/orvanta/orvanta-pictures.so" ] ||
  fail "the picture module came from $module"
"$bin/orvanta-cli" --help | grep -qx "$root/usr/share/orvanta/Kestrim.txt" ||
  fail "orvanta-cli --help does not name the help file of the scratch root"

# The desktop program without a display: --version, and --help naming the help file it
# finds, the way its Help menu finds it.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/orvanta" --version | grep -q '^orvanta (Orvanta) ' ||
  fail "orvanta --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/orvanta" --help >"$work/help.txt" || fail "orvanta --help"
grep -qx "$root/usr/share/orvanta/Kestrim.txt" "$work/help.txt" ||
  { cat "$work/help.txt"; fail "orvanta --help does not name the help file of the scratch root"; }

# The window opens on the offscreen platform and stays open until it is ended.
status=0
(cd "$work" && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config timeout 3 "$bin/orvanta" \
  </dev/null >"$work/desktop.log" 2>&1) || status=$?
[ "$status" -eq 124 ] || { cat "$work/desktop.log"; fail "orvanta ended at the start ($status)"; }

# The desktop entry, the metainfo and the manual pages as their checkers see them.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/io.github.orvanta.Orvanta.desktop" ||
    fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/io.github.orvanta.Orvanta.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
fi
for page in orvanta orvanta-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

if command -v lintian >/dev/null; then
  lintian --fail-on error --allow-root "$deb" >"$work/lintian.log" 2>&1 || lintian_failed=1
  cat "$work/lintian.log"
  [ -z "${lintian_failed:-}" ] || fail "lintian reports an error"
else
  echo "lintian is not installed: not run"
fi
echo "package test passed"
