#!/usr/bin/env bash
# What the package holds and asks for, the desktop validators' verdicts on its menu entry and
# metainfo (not even a hint: one main category, so menus list the game once, and a release entry
# for this version), and lintian's verdict (no error).
#   check-package.sh <package.deb>
set -euo pipefail
package=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$package" Depends)
for needed in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

contents=$(dpkg-deb -c "$package" | awk '{ print $NF }')
for path in ./usr/bin/parumin ./usr/share/applications/parumin.desktop \
            ./usr/share/metainfo/io.github.parumin.parumin.metainfo.xml \
            ./usr/share/icons/hicolor/{32x32,48x48,64x64,128x128,256x256}/apps/parumin.png \
            ./usr/share/man/man6/parumin.6.gz \
            ./usr/share/doc/parumin/copyright ./usr/share/doc/parumin/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || fail "the package holds no $path"
done

# The package's program is on every PATH: the entry names it alone, never a build's staging folder.
exec_line=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/applications/parumin.desktop | grep '^Exec=')
[ "$exec_line" = "Exec=parumin" ] || fail "the menu entry says $exec_line"

# The validators read the files as the package installs them.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$package" "$unpacked"
entry=$unpacked/usr/share/applications/parumin.desktop
metainfo=$unpacked/usr/share/metainfo/io.github.parumin.parumin.metainfo.xml
said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the menu entry: $said"
[ -z "$said" ] || fail "desktop-file-validate says: $said"
# appstreamcli prints one line of success even when it has nothing to say; its findings are the
# lines that start with a level letter (Error, Warning, Info, Pedantic).
said=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli rejects the metainfo: $said"
! grep -E '^[EWIP]: ' <<<"$said" || fail "appstreamcli validate --pedantic has findings"
version=$(dpkg-deb -f "$package" Version)
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
  fail "the metainfo has no release entry for $version"

status=0
report=$(lintian --fail-on error "$package" 2>&1) || status=$?
grep -v 'running with root privileges' <<<"$report" || true
[ "$status" -eq 0 ] || fail "lintian reports an error"
echo "PASS: the package holds the program and its desktop files, the validators and lintian find nothing"
