#!/usr/bin/env bash
# The bash completion of brakmoor-cli, run as bash runs it on a tab, against
# the built program: commands, options of a command, and file names by the
# extension of each argument.
#
#   test_bash_completion.sh COMPLETION_FILE BRAKMOOR_CLI
set -uo pipefail
completion=$1
cli_dir=$(dirname "$(realpath "$2")")
source /usr/share/bash-completion/bash_completion
source "$completion"
PATH="$cli_dir:$PATH"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch plain.json rooms.brakmoor.json game.xex room.png notes.txt && mkdir sub

failures=0
# One case a line: the words typed (the last one being completed, "" for
# none yet) and the offers expected, sorted; "|" between them.
while IFS='|' read -r typed expected; do
  [[ -z "$typed" || "$typed" == \#* ]] && continue
  eval "COMP_WORDS=($typed)"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _brakmoor_cli
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
  expected=$(xargs <<<"$expected" | tr ' ' '\n' | sort | xargs)
  if [[ "$got" != "$expected" ]]; then
    echo "FAIL: [$typed] offered '$got', expected '$expected'"
    failures=$((failures + 1))
  fi
done <<'CASES'
brakmoor-cli -                       | --help --version
brakmoor-cli r                       | render
brakmoor-cli e                       | export
brakmoor-cli import ""               | game.xex sub
brakmoor-cli import game.xex -o ""   | plain.json rooms.brakmoor.json sub
brakmoor-cli import game.xex --      | --partial --help
brakmoor-cli render ""               | plain.json rooms.brakmoor.json sub
brakmoor-cli render plain.json ""    |
brakmoor-cli render plain.json 3 -   | -o --level --tile --help
brakmoor-cli render plain.json 3 -o "" | room.png sub
brakmoor-cli render plain.json 3 --level 2 --tile 30 -o "" | room.png sub
brakmoor-cli export plain.json ""    | game.xex sub
brakmoor-cli export plain.json game.xex -o "" | game.xex sub
brakmoor-cli map --level 2 ""        | plain.json rooms.brakmoor.json sub
brakmoor-cli map plain.json --numbers "" |
brakmoor-cli map --tile=10 ""        | plain.json rooms.brakmoor.json sub
brakmoor-cli check plain.json --     | --json --help
brakmoor-cli format - -o ""          | plain.json rooms.brakmoor.json sub
CASES
[[ $failures -eq 0 ]] && echo "bash completion: every case offered what it should"
exit $((failures > 0))
