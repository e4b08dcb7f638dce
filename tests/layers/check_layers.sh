#!/bin/bash
# The layers hold by their includes: core <- model <- platform <- app, and
# the command-line tool over the model only. Every include of core/, model/,
# platform/, app/ and cli/ is resolved the way the compiler resolves it (the
# including file's folder, then the include folders its layer has) and must
# land in a layer below or beside its own; the subject folders of model/ must
# not include each other in a circle. With a compile_commands.json it also
# checks that nothing in model/ or cli/ is compiled with app/ or platform/ on
# its include path, so a widget include there would not even build.
#
# usage: check_layers.sh SOURCE_DIR [COMPILE_COMMANDS_JSON]
set -u

src=$(realpath "$1")
commands=${2:-}
faults=0

fault() {
    echo "layers: $*" >&2
    faults=$((faults + 1))
}

# The layer of a path under the source folder, or nothing.
layer_of() {
    case "${1#"$src"/}" in
    core/*) echo core ;;
    model/*) echo model ;;
    platform/*) echo platform ;;
    app/*) echo app ;;
    cli/*) echo cli ;;
    esac
}

# The include folders each layer compiles with, in order.
roots_of() {
    case "$1" in
    core) echo core ;;
    model) echo model core ;;
    platform) echo platform model core ;;
    app) echo app platform model core ;;
    cli) echo cli model core ;;
    esac
}

# May a file of layer $1 include a header of layer $2?
allowed() {
    case "$1:$2" in
    core:core | model:core | model:model) return 0 ;;
    platform:core | platform:model | platform:platform) return 0 ;;
    app:core | app:model | app:platform | app:app) return 0 ;;
    cli:core | cli:model | cli:cli) return 0 ;;
    esac
    return 1
}

# The model subject a path belongs to (model/<subject>/...), or nothing for
# the files at model/'s top.
subject_of() {
    local rel=${1#"$src"/model/}
    [[ $1 == "$src"/model/* && $rel == */* ]] && echo "${rel%%/*}"
}

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

while IFS= read -r -d '' file; do
    layer=$(layer_of "$file")
    dir=$(dirname "$file")
    while IFS= read -r line; do
        [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        quote=${BASH_REMATCH[1]}
        name=${BASH_REMATCH[2]}
        found=""
        candidates=()
        [[ $quote == '"' ]] && candidates+=("$dir/$name")
        for root in $(roots_of "$layer"); do candidates+=("$src/$root/$name"); done
        for c in "${candidates[@]}"; do
            if [[ -f $c ]]; then
                found=$(realpath "$c")
                break
            fi
        done
        if [[ -z $found ]]; then
            # Not on the layer's path: name it if it is one of ours anyway.
            for root in app platform cli model core; do
                if [[ -f $src/$root/$name ]]; then
                    fault "${file#"$src"/}: \"$name\" is ${root}/$name, not on the include path of $layer/"
                    break
                fi
            done
            continue
        fi
        target=$(layer_of "$found")
        [[ -z $target ]] && continue
        if ! allowed "$layer" "$target"; then
            fault "${file#"$src"/}: \"$name\" includes ${found#"$src"/} ($layer/ may not include $target/)"
        fi
        from=$(subject_of "$file")
        to=$(subject_of "$found")
        if [[ -n $from && -n $to && $from != "$to" ]]; then
            echo "$to $from" >>"$edges"
        fi
    done <"$file"
done < <(find "$src/core" "$src/model" "$src/platform" "$src/app" "$src/cli" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

# A subject must come before every subject that includes it; tsort names the
# folders of a circle when there is none such order.
if ! sort -u "$edges" | tsort >/dev/null 2>"$edges.loop"; then
    fault "model/ subject folders include each other in a circle: $(grep -v 'input contains a loop' "$edges.loop" | sed 's/^tsort: //' | tr '\n' ' ')"
fi
rm -f "$edges.loop"

if [[ -n $commands ]]; then
    if [[ ! -f $commands ]]; then
        fault "no $commands"
    else
        while IFS=$'\t' read -r file command; do
            if [[ $command =~ (-I|-isystem[[:space:]]*)$src/(app|platform)([/[:space:]]|$) ]]; then
                fault "${file#"$src"/} is compiled with $src/${BASH_REMATCH[2]} on its include path"
            fi
        done < <(jq -r --arg m "$src/model/" --arg c "$src/cli/" \
            '.[] | select((.file | startswith($m)) or (.file | startswith($c))) | [.file, .command] | @tsv' "$commands")
    fi
fi

if ((faults > 0)); then
    echo "layers: $faults fault(s)" >&2
    exit 1
fi
echo "layers: every include runs down or sideways; no circle between model subjects"
