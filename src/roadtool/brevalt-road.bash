# bash completion for brevalt-road: its commands, each command's options, the sides merge
# may prefer, road files (.bin) where a road is read or written and for merge's --name,
# pictures (.png) for render's output and any file where a road text is read or written
# (build's text, dump's output, merge's output with --text), since texts have no fixed
# extension. Plain compgen only, so it needs nothing from the bash-completion package.

# Adds the folders and the files ending in ".$1" (any file when $1 is empty) that start with
# $2, one reply each.
_brevalt_road_files() {
    local extension=$1 prefix=$2 candidate
    # Only while bash completes: quote spaces and mark folders with a slash.
    compopt -o filenames 2>/dev/null
    while IFS= read -r candidate; do
        if [[ -z $extension || -d $candidate || $candidate == *."$extension" ]]; then
            COMPREPLY+=("$candidate")
        fi
    done < <(compgen -f -- "$prefix")
}

_brevalt_road() {
    COMPREPLY=()
    local cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits "--output=x" into "--output", "=" and "x".
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    if ((COMP_CWORD == 1)); then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "-h --help -v --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "new info check finish render dump build diff merge" -- "$cur")
        fi
        return 0
    fi

    local command=${COMP_WORDS[1]} options="-h --help -v --version" i
    case $command in
    info | check | diff) options+=" --json" ;;
    finish | build) options+=" -o --output" ;;
    dump) options+=" -o --output --textconv" ;;
    render) options+=" -o --output --scale" ;;
    merge) options+=" -o --output --prefer --text --name" ;;
    new) ;;
    *) return 0 ;;
    esac

    case $prev in
    -o | --output)
        case $command in
        render) _brevalt_road_files png "$cur" ;;
        dump) _brevalt_road_files "" "$cur" ;;
        merge)
            # With --text, merge writes a road text.
            if [[ " ${COMP_WORDS[*]:2} " == *" --text "* ]]; then
                _brevalt_road_files "" "$cur"
            else
                _brevalt_road_files bin "$cur"
            fi
            ;;
        *) _brevalt_road_files bin "$cur" ;;
        esac
        return 0
        ;;
    --name)
        # The road's path, as git names it to the merge.
        [[ $command == merge ]] && _brevalt_road_files bin "$cur"
        return 0
        ;;
    --scale)
        return 0
        ;;
    --prefer)
        [[ $command == merge ]] && mapfile -t COMPREPLY < <(compgen -W "ours theirs" -- "$cur")
        return 0
        ;;
    esac

    # After "--" every word is a file.
    for ((i = 2; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && break
    done
    if ((i == COMP_CWORD)) && [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options --" -- "$cur")
        return 0
    fi
    if [[ $command == build ]]; then
        _brevalt_road_files "" "$cur"
    else
        _brevalt_road_files bin "$cur"
    fi
    return 0
}

complete -F _brevalt_road brevalt-road
