#!/bin/bash
# Installs the build into a temporary DESTDIR under /usr and checks what a
# desktop needs of it: the exact file list, modes, the icon sizes, that the
# menu entry, the software-centre metadata and the file type agree with each
# other and with what was installed, and the freedesktop validators.
#
# check_install.sh BUILD_DIR SOURCE_DIR HAS_CLI(0|1)
set -u
build=$1
source=$2
has_cli=$3

dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

if ! DESTDIR="$dest" cmake --install "$build" --prefix /usr >"$dest.log" 2>&1; then
    cat "$dest.log"; rm -f "$dest.log"
    echo "FAIL: cmake --install"
    exit 1
fi
rm -f "$dest.log"
usr=$dest/usr

# The exact list: a missing file and a stray one are both faults.
expected=(
    bin/orvet-duna
    share/applications/orvet-duna.desktop
    share/doc/orvet-duna/Readme.txt
    share/doc/orvet-duna/changelog.gz
    share/doc/orvet-duna/copyright
    share/man/man1/orvet-duna.1.gz
    share/metainfo/io.github.orvetduna.OrvetDuna.metainfo.xml
    share/mime/packages/orvet-duna.xml
    share/orvet-duna/orvet-duna.hlp
    share/icons/hicolor/scalable/apps/orvet-duna.svg
)
for n in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${n}x${n}/apps/orvet-duna.png")
done
if [ "$has_cli" = 1 ]; then
    expected+=(bin/orvet-duna-cli share/man/man1/orvet-duna-cli.1.gz)
fi
want=$(printf '%s\n' "${expected[@]}" | sort)
got=$(cd "$usr" && find . \( -type f -o -type l \) -printf '%P\n' | sort)
outside=$(cd "$dest" && find . -mindepth 1 -maxdepth 1 ! -name usr -printf '%P\n')
[ -z "$outside" ] || fail "installed outside /usr: $outside"
if [ "$want" != "$got" ]; then
    fail "installed files differ from the expected list:"
    diff <(echo "$want") <(echo "$got") | sed -n 's/^[<>]/  &/p'
fi

# Programs executable by everyone, everything else readable and not executable.
while read -r f; do
    [ -e "$usr/$f" ] || continue
    mode=$(stat -c %a "$usr/$f")
    case $f in
        bin/*) [ "$mode" = 755 ] || fail "$f has mode $mode, expected 755" ;;
        *)     [ "$mode" = 644 ] || fail "$f has mode $mode, expected 644" ;;
    esac
done <<<"$want"

# Each PNG in the folder of its own size (width and height from the IHDR chunk).
for n in 16 22 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${n}x${n}/apps/orvet-duna.png
    [ -f "$png" ] || continue
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "icon in ${n}x${n} is ${w}x${h}"
done

# Installed copies are the sources, man pages only compressed.
cmp -s "$usr/share/orvet-duna/orvet-duna.hlp" "$source/resources/orvet-duna.hlp" || fail "help file differs from its source"
cmp -s "$usr/share/doc/orvet-duna/Readme.txt" "$source/Readme.txt" || fail "Readme.txt differs from its source"
for page in "$source"/man/*.1; do
    gz=$usr/share/man/man1/$(basename "$page").gz
    [ -f "$gz" ] || continue
    gzip -dc "$gz" | cmp -s - "$page" || fail "$(basename "$gz") does not unpack to its source"
done

# The menu entry, the metadata and the file type name the same things.
desktop=$usr/share/applications/orvet-duna.desktop
metainfo=$usr/share/metainfo/io.github.orvetduna.OrvetDuna.metainfo.xml
mimexml=$usr/share/mime/packages/orvet-duna.xml
key() { sed -n "s/^$1=//p" "$desktop"; }
exec_program=$(key Exec | cut -d' ' -f1)
[ -x "$usr/bin/$exec_program" ] || fail "Exec= names '$exec_program', not an installed program"
case $(key Exec) in *%f*|*%F*|*%u*|*%U*) ;; *) fail "Exec= passes no file to the program" ;; esac
icon=$(key Icon)
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon= names '$icon', not an installed icon"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mimexml")
[ -n "$mime_type" ] || fail "no MIME type in $(basename "$mimexml")"
key MimeType | tr ';' '\n' | grep -qxF "$mime_type" || fail "the menu entry does not open $mime_type"
grep -qF "<mediatype>$mime_type</mediatype>" "$metainfo" || fail "the metadata does not list $mime_type"
grep -qF '<launchable type="desktop-id">orvet-duna.desktop</launchable>' "$metainfo" \
    || fail "the metadata does not launch orvet-duna.desktop"

# Software centres find every installed program through the metadata.
for program in "$usr"/bin/*; do
    [ -e "$program" ] || continue
    grep -qF "<binary>$(basename "$program")</binary>" "$metainfo" \
        || fail "the metadata does not provide $(basename "$program")"
done

# The licence: GPL-3.0-or-later in the Debian copyright (machine-readable,
# pointing to the system's copy of the text), in the metadata, and the full
# text in the source tree.
copyright=$usr/share/doc/orvet-duna/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
    || fail "copyright is not in the machine-readable (DEP-5) format"
files_license=$(awk '/^Files: \*$/ {f=1; next} f && /^License:/ {print $2; exit} /^$/ {f=0}' "$copyright")
[ "$files_license" = "GPL-3+" ] || fail "copyright gives the program's files the licence '$files_license', not GPL-3+"
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright has no GPL-3+ licence paragraph"
grep -qF '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to /usr/share/common-licenses/GPL-3"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
    || fail "the metadata does not say GPL-3.0-or-later"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
    cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the full GPL version 3 text"
else
    grep -q 'Version 3, 29 June 2007' "$source/LICENSE" || fail "LICENSE is not the GPL version 3 text"
fi

# What the program writes into the folder it runs in stays out of a checkout.
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    for name in dunacl.cl orvet-duna-recovery.duna; do
        git -C "$source" check-ignore -q --no-index "$name" || fail ".gitignore does not ignore $name"
    done
fi

# The shared MIME database built from the installed XML maps *.duna to the type.
if command -v update-mime-database >/dev/null; then
    mimedb=$(mktemp -d)
    cp -r "$usr/share/mime/packages" "$mimedb/"
    if update-mime-database "$mimedb" >/dev/null 2>&1; then
        grep -q ":$mime_type:\*\.duna$" "$mimedb/globs2" || fail "globs2 does not map *.duna to $mime_type"
        grep -qx "$mime_type application/json" "$mimedb/subclasses" || fail "$mime_type is not a kind of JSON"
    else
        fail "update-mime-database rejected orvet-duna.xml"
    fi
    rm -rf "$mimedb"
else
    fail "update-mime-database not found (package shared-mime-info)"
fi

# The freedesktop validators.
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    fail "desktop-file-validate not found (package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    # The whole tree: the metadata's menu entry and icon must be installed too.
    appstreamcli validate-tree --no-net "$usr" >/dev/null || fail "appstreamcli validate-tree"
else
    fail "appstreamcli not found (package appstream)"
fi

[ $status = 0 ] && echo "PASS"
exit $status
