#!/usr/bin/env bash
# A framing client of the remote developer console for the host run: reads
# the host's log on standard input until the console's port is logged and
# the developer menu is entered, asks for the node tree, writes the answer to
# the file named first, then drains the rest of the log so the host runs on.
set -uo pipefail
answer=$1
port=""
while IFS= read -r line; do
  echo "$line"
  if [[ $line =~ developer\ console\ listening\ on\ 127\.0\.0\.1:([0-9]+) ]]; then port=${BASH_REMATCH[1]}; fi
  if [[ -n $port && $line == *"scene entered: DummyHomeScene"* ]]; then break; fi
done
if [[ -z $port ]]; then
  echo "client: no console port in the log" >&2
  exit 1
fi
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf '*2\r\n+REQ NODE 1\r\n+LIST\r\n' >&3
timeout 5 cat <&3 >"$answer"
exec 3<&-
cat
