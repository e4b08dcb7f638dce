# Sourced by the scripts that start the real program on a virtual display:
# a fresh working folder (removed on exit) with a colour file in it, so
# start-up shows no message before the window.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '\0\0\377\0\0\200\377\0\0\377\377\0\0\377\0\0\377\377\0\0\377\200\0\0\200\0\0\0' > dunacl.cl
